/*
 * Turns presses into single and double taps. Update first checks whether a new press hit the
 * enabled collider and hands it to OnPointerPressed, then reports a pending tap whose time has run
 * out.
 */
#include "foundation/kit/tap.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

void Tap::OnPointerPressed() {
    const float now = engine::Time::time();
    if (click_ && now <= clickTime_ + clickDelta_) {
        // With the default 0.35 s, a tap at 1.0 s and a press at 1.3 s make a double tap. Clearing
        // the flag keeps Update from also reporting a single tap.
        click_ = false;
        doubleTap_.Raise();
    } else {
        click_ = true;
        clickTime_ = now;
    }
}

void Tap::Update() {
    // The mouse, or the first finger touching down (the pointer follows it).
    const bool pressed =
        engine::Input::GetMouseButtonDown(0) ||
        (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
    if (pressed) {
        const engine::Camera* camera = engine::Camera::main();
        const engine::Collider2D* collider = GetComponent<engine::Collider2D>();
        if (camera != nullptr && collider != nullptr && collider->enabled()) {
            const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
            if (collider->OverlapPoint({world.x, world.y})) {
                OnPointerPressed();
            }
        }
    }
    if (click_ && engine::Time::time() > clickTime_ + clickDelta_) {
        click_ = false;
        singleTap_.Raise();
    }
}
