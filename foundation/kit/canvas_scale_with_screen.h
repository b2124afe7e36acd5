#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas_scaler.h"

namespace Zeth {

// Adds a per-device amount to canvas reference resolutions when it starts: a larger reference
// resolution makes the interface smaller on screen. Each instance adds its amount once, so a scaler
// shared by two instances receives both.
class CanvasScaleWithScreen final : public engine::Component {
  public:
    [[nodiscard]] engine::Vector2 PhoneAdd() const { return phoneAdd_; }
    [[nodiscard]] engine::Vector2 TabletAdd() const { return tabletAdd_; }
    // The add of the current device type.
    [[nodiscard]] engine::Vector2 GetReferenceResolution() const;

    // --- Scene data, set before it wakes
    void SetPhoneAdd(engine::Vector2 add) { phoneAdd_ = add; }
    void SetTabletAdd(engine::Vector2 add) { tabletAdd_ = add; }
    void SetCanvases(std::vector<engine::Ref<engine::CanvasScaler>> canvases) {
        canvases_ = std::move(canvases);
    }

  private:
    // An empty list takes the scaler on its own object or, failing that, on a parent.
    void Awake() override;
    void Start() override;

    engine::Vector2 phoneAdd_{0.0f, 0.0f};       // reference pixels; default (0, 0)
    engine::Vector2 tabletAdd_{400.0f, 400.0f};  // reference pixels; default (400, 400)
    std::vector<engine::Ref<engine::CanvasScaler>> canvases_;
};

}  // namespace Zeth
