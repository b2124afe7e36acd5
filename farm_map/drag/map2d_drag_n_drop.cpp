/*
 * Runs one draggable's touch as a state machine. OnClick records the start and enters Tap, swipes
 * lead through BeforeDrag and CalibratingDrag to Drag, and ReleaseStep returns to Release, where
 * the item glides home or is offered to the release listeners. SetState stores each new state and
 * runs its hook at once. The flag isTapped_ marks a held touch, while canTap_ is false during a
 * glide so that a moving item cannot be picked up.
 */
#include "farm_map/drag/map2d_drag_n_drop.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "foundation/camera/meta_camera.h"
#include "foundation/kit/y_extensions.h"

namespace Map2DragNDrop {

namespace {

// Worked out once: every map item starts with a copy.
const engine::AnimationCurve& DefaultGlide() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return curve;
}

}  // namespace

Map2dDragNDrop::Map2dDragNDrop() : autoMoveCurve_(DefaultGlide()) {}

engine::Event<Map2dDragNDrop&>& Map2dDragNDrop::focus() {
    static engine::PerWorld<engine::Event<Map2dDragNDrop&>> event("Focus");
    return *event;
}

engine::Event<Map2dDragNDrop&, engine::Vector2>& Map2dDragNDrop::release() {
    static engine::PerWorld<engine::Event<Map2dDragNDrop&, engine::Vector2>> event("Release");
    return *event;
}

void Map2dDragNDrop::Awake() {
    (void)MainCamera();
    (void)ContactPoint();
}

void Map2dDragNDrop::OnEnable() {
    // The camera's touch end reaches each enabled draggable, and ReleaseStep ignores it in those
    // not being held.
    onEndTouch_ = Zeth::MetaCamera::OnEndTouch().Subscribe([this](engine::Vector2 p) { OnEndTouch(p); });
}

void Map2dDragNDrop::OnDisable() {
    onEndTouch_.Reset();
}

void Map2dDragNDrop::SetMainCamera(engine::Camera* camera) {
    mainCamera_ = camera;
}

void Map2dDragNDrop::SetMovable(engine::Transform* movable) {
    movable_ = movable == nullptr ? nullptr : &movable->gameObject();
}

engine::Camera* Map2dDragNDrop::MainCamera() const {
    // The camera is looked up again once the cached one is gone.
    if (!mainCamera_) {
        mainCamera_ = engine::Camera::main();
    }
    return mainCamera_.Get();
}

// Falls back to this object's own transform when no separate movable is set or it no longer
// exists.
engine::Transform& Map2dDragNDrop::Movable() const {
    engine::GameObject* movable = movable_.Get();
    return movable == nullptr ? transform() : movable->transform();
}

void Map2dDragNDrop::SetContactPoint(::Map2DragNDrop::ContactPoint* contactPoint) {
    contactPoint_ = contactPoint;
}

ContactPoint* Map2dDragNDrop::ContactPoint() const {
    if (!contactPoint_) {
        contactPoint_ = GetComponentInChildren<::Map2DragNDrop::ContactPoint>(true);
    }
    return contactPoint_.Get();
}

engine::Vector2 Map2dDragNDrop::PointerPosition() const {
    const engine::Camera* camera = MainCamera();
    // Without a camera the pointer reads as the zero vector instead of failing.
    return camera == nullptr ? engine::Vector2::zero() : Zeth::YExtensions::TouchToWorldPoint(*camera);
}

// --- Touch calls

void Map2dDragNDrop::OnClick() {
    OnMouseDownHandler();
}

void Map2dDragNDrop::OnReleaseClick() {
    ReleaseStep();
}

void Map2dDragNDrop::OnDoubleClick() {}

void Map2dDragNDrop::OnEndTouch(engine::Vector2 /*position*/) {
    ReleaseStep();
}

void Map2dDragNDrop::OnMouseDownHandler() {
    if (!canTap_) {
        return;
    }
    tapPosition_ = PointerPosition();
    defaultMovablePosition_ = engine::Vector2(Movable().position());
    // Under the global lock the positions above are recorded, but no touch begins.
    if (Map2dDragNDropCore::IsLock()) {
        return;
    }
    isTapped_ = true;
    SetState(DragState::Tap);
}

void Map2dDragNDrop::OnSwipe() {
    if (!isTapped_ || Map2dDragNDropCore::IsLock()) {
        return;
    }
    // Until the pointer has moved far enough, each swipe enters BeforeDrag again and raises its
    // events again. The swipe that reaches the threshold goes through CalibratingDrag to Drag in
    // the same call; a distance exactly equal to DragSensitivity is enough.
    if (state_ != DragState::Drag && state_ != DragState::CalibratingDrag) {
        SetState(DragState::BeforeDrag);
        if (engine::Vector2::Distance(tapPosition_, PointerPosition()) <
            Map2dDragNDropCore::DragSensitivity) {
            return;
        }
        SetState(DragState::CalibratingDrag);
    }
    // Set on every dragging swipe, not just the first, so that the drag event is raised each time.
    SetState(DragState::Drag);
    Follow();
}

void Map2dDragNDrop::Follow() {
    engine::Transform& movable = Movable();
    const engine::Vector2 p(movable.position());
    const engine::Vector2 target = PointerPosition() + dragOffset_;
    // The share of the remaining gap closed by this call. A delta of 0.02 s at speed 10 gives 0.2,
    // so a gap of 5 units shrinks by 1; the upper limit keeps a long frame from overshooting the
    // pointer.
    const float k = std::clamp(engine::Time::deltaTime() * dragSpeed_, 0.0f, 1.0f);
    PlaceMovable(p + (target - p) * k);
}

void Map2dDragNDrop::ReleaseStep() {
    if (!isTapped_) {
        return;
    }
    // Cleared before the state changes, because listeners run inside SetState. When both
    // OnReleaseClick and OnEndTouch report the same release, the second finds nothing held.
    isTapped_ = false;
    if (state_ != DragState::Release) {
        SetState(DragState::Release);
    }
}

// --- States

void Map2dDragNDrop::SetState(DragState value) {
    // The state is stored before its hook runs, so listeners already see the new one. Tap and
    // BeforeDrag also raise the focus event, after their own.
    switch (value) {
        case DragState::Release:
            state_ = value;
            OnRelease();
            return;
        case DragState::Tap:
            state_ = value;
            OnTap();
            OnFocus();
            return;
        case DragState::BeforeDrag:
            state_ = value;
            OnBeforeDrag();
            OnFocus();
            return;
        case DragState::Drag:
            state_ = value;
            OnDrag();
            return;
        case DragState::CalibratingDrag:
            state_ = value;
            OnCalibratingDrag();
            return;
    }
    throw std::out_of_range("DragState " + std::to_string(static_cast<int>(value)));
}

void Map2dDragNDrop::OnFocus() {
    focus().Raise(*this);
}

void Map2dDragNDrop::OnTap() {
    tap_.Raise(PointerPosition());
}

void Map2dDragNDrop::OnBeforeDrag() {
    beforeDrag_.Raise(PointerPosition());
}

void Map2dDragNDrop::OnDrag() {
    drag_.Raise(PointerPosition());
}

void Map2dDragNDrop::OnCalibratingDrag() {
    // Ends a ramp left from an earlier drag, which would otherwise write dragSpeed_ alongside the
    // new one.
    StopRoutine(calibratingRoutine_);
    calibratingRoutine_ = StartRoutine(CalibratingSpeed());
}

void Map2dDragNDrop::OnRelease() {
    alfaRelease_.Raise(*this);
    StopRoutine(calibratingRoutine_);
    // Merged away inside AlfaRelease: the object goes at the end of the frame, nothing more to do.
    if (gameObject().IsDestroying()) {
        return;
    }
    const ::Map2DragNDrop::ContactPoint* contact = ContactPoint();
    const engine::Vector2 reference =
        contact != nullptr ? contact->PointV2() : engine::Vector2(Movable().position());
    // Measures from where the touch began to where the item's reference point is now, not to the
    // pointer. Within the sensitivity the release counts as no move: cancel_ carries false and the
    // item glides back to its recorded position. Beyond it the release listeners decide the item's
    // place, and cancel_ then carries true.
    if (engine::Vector2::Distance(tapPosition_, reference) <= Map2dDragNDropCore::DragSensitivity) {
        cancel_.Raise(false);
        AutoMove({defaultMovablePosition_.x, defaultMovablePosition_.y, 0.0f}, false);
        return;
    }
    release().Raise(*this, PointerPosition());
    cancel_.Raise(true);
}

// Follow speed from DragCalibratingSpeed to DragSpeed over one second of fixed steps, then one above.
engine::Routine Map2dDragNDrop::CalibratingSpeed() {
    dragSpeed_ = Map2dDragNDropCore::DragCalibratingSpeed;
    float t = 0.0f;
    for (;;) {
        co_await engine::WaitFixedStep();
        t += engine::Time::fixedDeltaTime();
        if (t >= 1.0f) {
            dragSpeed_ = Map2dDragNDropCore::DragSpeed + 1.0f;
            co_return;
        }
        // A linear ramp: between speeds 2 and 10, for example, a quarter of a second gives 2 + 8 *
        // 0.25 = 4.
        dragSpeed_ = Map2dDragNDropCore::DragCalibratingSpeed +
                     (Map2dDragNDropCore::DragSpeed - Map2dDragNDropCore::DragCalibratingSpeed) *
                         std::clamp(t, 0.0f, 1.0f);
    }
}

// --- Moves

bool Map2dDragNDrop::AutoMove(engine::Vector3 targetPosition, bool quick, std::function<void()> onComplete) {
    // Only a warning; the move goes ahead in any state.
    if (state_ != DragState::Release) {
        engine::Log::Warning("YOU NOT RELEASED " + gameObject().name() +
                             ". STATE: " + std::string(ToString(state_)));
    }
    // Two glides would fight over the position, and the first to end would accept taps too early.
    StopRoutine(autoMoveRoutine_);
    autoMoveRoutine_ = {};
    if (quick) {
        // A glide stopped just above may have left this false, and it will no longer set it back.
        canTap_ = true;
        Movable().SetPosition(targetPosition);
        ResetZPos();
        // On the quick path the callback runs before AutoMove returns; after a glide it runs from
        // the routine.
        if (onComplete) {
            onComplete();
        }
        return true;
    }
    autoMoveRoutine_ = StartRoutine(AutoMoveRoutine(targetPosition, std::move(onComplete)));
    return true;
}

engine::Routine Map2dDragNDrop::AutoMoveRoutine(engine::Vector3 targetPosition,
                                                std::function<void()> onComplete) {
    canTap_ = false;
    const engine::Vector2 start(Movable().position());
    // The offset shifts the landing point of a glide only; a quick move uses the target as given.
    const engine::Vector2 end{targetPosition.x + putOffset_.x, targetPosition.y + putOffset_.y};
    // Progress along the curve per fixed step: 0.02 s at speed 5 gives 0.1, so the glide takes
    // about ten steps whatever its length.
    const float step = engine::Time::fixedDeltaTime() * Map2dDragNDropCore::AutoDragSpeed;
    for (float i = 0.0f; i < 1.0f; i += step) {
        PlaceMovable(start + (end - start) * std::clamp(autoMoveCurve_.Evaluate(i), 0.0f, 1.0f));
        co_await engine::WaitFixedStep();
    }
    // The last step of the curve lies a little short of the end: land exactly.
    PlaceMovable(end);
    ResetZPos();
    // Taps are accepted again before the callback, so its code finds the item free.
    canTap_ = true;
    if (onComplete) {
        onComplete();
    }
}

void Map2dDragNDrop::PlaceMovable(engine::Vector2 position) {
    Movable().SetPosition({position.x, position.y, 0.0f});
}

// PlaceMovable zeroes the world z, which under a parent at z 3 leaves a local z of -3 at unit
// scale. This clears the local one at the end of a move.
void Map2dDragNDrop::ResetZPos() {
    engine::Transform& movable = Movable();
    const engine::Vector3 local = movable.localPosition();
    movable.SetLocalPosition({local.x, local.y, 0.0f});
}

}  // namespace Map2DragNDrop
