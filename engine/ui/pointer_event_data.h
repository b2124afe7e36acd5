#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

namespace engine {

class GameObject;

// What the pointer hit: the graphic's object, where, and how it ranks. Lives as long as its holder.
struct RaycastResult {
    Ref<GameObject> gameObject;  // null: nothing was hit
    Vector2 screenPosition;
    Vector3 worldPosition;
    int sortingLayer = 0;  // the rank of its canvas's sorting layer
    int sortingOrder = 0;
    int depth = 0;  // drawing order within its canvas
    bool overlay = true;
    Ref<Camera> camera;  // of its canvas; null for an overlay

    [[nodiscard]] bool isValid() const { return static_cast<bool>(gameObject); }
};

// One pointer (the mouse, id -1, or a finger, by its id) as the event system follows it from down
// to up, in screen pixels. Handlers receive it by reference for the call.
struct PointerEventData {
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    Vector2 position;        // screen pixels, origin bottom-left
    Vector2 delta;           // since the last frame
    Vector2 pressPosition;   // where the press began
    Vector2 scrollDelta;     // the wheel this frame; y > 0 scrolled up
    int clickCount = 0;      // 2 for the second press of a double click
    float clickTime = 0.0f;  // unscaled time of the last press

    Ref<GameObject> pointerEnter;     // the object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press (it gets the up and click)
    Ref<GameObject> rawPointerPress;  // the object pressed, whether or not it handles it
    Ref<GameObject> pointerDrag;      // the object being dragged, or that would be
    Ref<GameObject> lastPress;        // the object of the previous press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;  // false once a drag took the press over
    bool dragging = false;
    bool useDragThreshold = true;  // a drag begins only past the event system's threshold
    bool pressed = false;          // the button or finger is down

    [[nodiscard]] bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    [[nodiscard]] bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
