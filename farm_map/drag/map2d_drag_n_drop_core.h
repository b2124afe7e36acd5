#pragma once

#include "engine/core/per_world.h"
#include "engine/events/event.h"
#include "farm_map/drag/drag_size.h"

namespace Map2DragNDrop {

// The switches and constants every draggable of the map shares. The switches belong to the running
// world, which starts them off: not dragging, not locked, no taps outside the draggables.
class Map2dDragNDropCore {
  public:
    static constexpr float DragSpeed = 100.0f;           // follow speed (1/s) at the end of the ramp
    static constexpr float DragCalibratingSpeed = 8.0f;  // follow speed (1/s) when a drag starts
    static constexpr float DragSensitivity = 0.18f;      // world units: a tap from a drag, home from a drop
    static constexpr float AutoDragSpeed = 1.4f;         // curve units per second of fixed steps

    // --- Drag flag; a change raises OnDragCallback. No drag of the map's items sets it.
    [[nodiscard]] static bool IsDragging() { return *isDragging_; }
    static void SetIsDragging(bool value);

    // --- Global drag lock: while set no draggable enters its tap state and no drag step runs.
    [[nodiscard]] static bool IsLock() { return *isLock_; }
    // Locking first clears the drag flag; either way CanTap becomes the opposite of the lock.
    static void SetIsLock(bool value);

    // --- Permission for tap actions outside the draggables (locked cells read it).
    [[nodiscard]] static bool CanTap() { return *canTap_; }
    static void SetCanTap(bool value) { *canTap_ = value; }

    // After every change of the drag flag; no arguments.
    [[nodiscard]] static engine::EventView<> OnDragCallback() { return onDragCallback().View(); }

    // The number of cells of a footprint: 2, 3 or 4 for the wider sizes, 1 for One, None and any
    // value outside the enumeration.
    [[nodiscard]] static int GetDragSizeCount(DragSize size);

  private:
    static engine::Event<>& onDragCallback();

    static inline engine::PerWorld<bool> isDragging_;
    static inline engine::PerWorld<bool> isLock_;
    static inline engine::PerWorld<bool> canTap_;
};

}  // namespace Map2DragNDrop
