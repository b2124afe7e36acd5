#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/routines/routine_handle.h"
#include "farm_map/drag/contact_point.h"
#include "farm_map/drag/drag_size.h"
#include "farm_map/drag/drag_state.h"
#include "foundation/camera/i_clickable.h"

namespace Map2DragNDrop {

// What the player picks up on the map. The map camera calls it through IClickable; it turns those
// calls into a touch's steps (tap, before drag, drag, release), makes its movable follow the finger
// with a speed that ramps up over the first second of game time, and on release sends the object
// home or hands it to the grid's placement through the static Release event.
//
// One touch, frame by frame (the camera's own events in brackets):
//
// | frame               | what runs                                                               |
// |---------------------|-------------------------------------------------------------------------|
// | finger down         | [OnStartTouch] OnClick: Tap, Focus; then OnSwipe: BeforeDrag, Focus     |
// | moves, < 0.18 away  | OnSwipe: BeforeDrag, Focus                                              |
// | moves, >= 0.18 away | OnSwipe: BeforeDrag, Focus, the ramp starts, Drag, follow (same frame)  |
// | later frames        | OnSwipe: Drag, follow                                                   |
// | lifts after a drag  | [OnTapCanceled, OnEndTouch] release: AlfaRelease, ramp stopped, then    |
// |                     | within 0.18 of the touch-down: Cancel(false) and the glide home;        |
// |                     | farther: Release (static), Cancel(true)                                 |
// | lifts as a tap      | [OnTap] OnReleaseClick: the same release; [OnEndTouch] nothing more     |
//
// The distance of the release is from the touch-down point to the contact point's reference
// point, not to the finger. A touch-down is ignored while a glide runs or while the drag lock is set.
class Map2dDragNDrop : public engine::Component, public Zeth::IClickable {
  public:
    Map2dDragNDrop();

    // --- Template data
    void SetMainCamera(engine::Camera* camera);
    // What follows the finger and what the moves place; null: the object itself.
    void SetMovable(engine::Transform* movable);
    // The contact point among the children, given by the template that made it; unset: searched
    // for at the first need.
    void SetContactPoint(::Map2DragNDrop::ContactPoint* contactPoint);
    void SetDragOffset(engine::Vector2 offset) { dragOffset_ = offset; }
    void SetAutoMoveCurve(engine::AnimationCurve curve) { autoMoveCurve_ = std::move(curve); }
    void SetPutOffset(engine::Vector2 offset) { putOffset_ = offset; }
    void SetDragSize(DragSize size) { dragSize_ = size; }

    // --- Touch calls from the map camera
    void OnClick() override;
    void OnReleaseClick() override;
    void OnDoubleClick() override;
    // The drag step, every frame of a touch that began on the object.
    void OnSwipe() final;
    // The camera's end of every touch: releases the object when its touch is the one ending.
    void OnEndTouch(engine::Vector2 position);

    // --- State
    [[nodiscard]] DragState State() const { return state_; }
    // Stores the state, then runs its entry action. A value outside the enumeration throws
    // std::out_of_range.
    void SetState(DragState value);
    // The pointer's world point through the camera.
    [[nodiscard]] engine::Vector2 PointerPosition() const;
    // The camera set in the template, else the scene's main camera, which is then kept.
    [[nodiscard]] engine::Camera* MainCamera() const;
    [[nodiscard]] DragSize Size() const { return dragSize_; }
    [[nodiscard]] engine::Transform& Movable() const;
    // The first contact point among the children; null when the template has none.
    [[nodiscard]] ::Map2DragNDrop::ContactPoint* ContactPoint() const;
    // The registry number the grid gives, from 1 up; 0 before registration.
    [[nodiscard]] int Id() const { return id_; }
    void SetId(int id) { id_ = id; }
    // Marked by the merge while the object is merged away; the placement skips such an object.
    // It hides Component::IsDestroying (whether Destroy was called); ask the object for that.
    [[nodiscard]] bool IsDestroying() const { return isDestroying_; }
    void SetIsDestroying(bool value) { isDestroying_ = value; }
    // Follow speed (1/s) last written by the ramp.
    [[nodiscard]] float DragSpeedNow() const { return dragSpeed_; }
    // False while a glide runs: touch-downs are ignored.
    [[nodiscard]] bool CanTapNow() const { return canTap_; }

    // --- Moves
    // Puts the movable at the target at once (all three coordinates, then local z 0), or glides it
    // there on fixed steps (x and y plus the put offset, 1 / AutoDragSpeed s along the curve) and
    // lands it exactly. A new move stops the glide still running, whose completion is then never
    // called. Logs a warning when the object is not released, and moves it anyway. Always true.
    bool AutoMove(engine::Vector3 targetPosition, bool quick, std::function<void()> onComplete = {});
    // Local z of the movable to 0.
    void ResetZPos();

    // --- Events
    // Entering Tap and every BeforeDrag step: the draggable.
    [[nodiscard]] static engine::EventView<Map2dDragNDrop&> Focus() { return focus().View(); }
    // A release whose reference point is farther than DragSensitivity from the touch-down point:
    // the draggable and the pointer's world point. The grid places the object.
    [[nodiscard]] static engine::EventView<Map2dDragNDrop&, engine::Vector2> Release() {
        return release().View();
    }
    // First thing on every release, before the distance test: the draggable. The merge runs here.
    [[nodiscard]] engine::EventView<Map2dDragNDrop&> AlfaRelease() { return alfaRelease_.View(); }
    // Last thing on every release: false when the object went home, true after Release.
    [[nodiscard]] engine::EventView<bool> Cancel() { return cancel_.View(); }
    // Entering Tap, BeforeDrag steps and Drag steps: the pointer's world point.
    [[nodiscard]] engine::EventView<engine::Vector2> Tap() { return tap_.View(); }
    [[nodiscard]] engine::EventView<engine::Vector2> BeforeDrag() { return beforeDrag_.View(); }
    [[nodiscard]] engine::EventView<engine::Vector2> Drag() { return drag_.View(); }

  protected:
    // Entry actions of the states.
    virtual void OnFocus();
    virtual void OnRelease();
    virtual void OnTap();
    virtual void OnBeforeDrag();
    virtual void OnDrag();
    virtual void OnCalibratingDrag();

    // The touch-down.
    void OnMouseDownHandler();
    // Shared by the tap release and the end of touch.
    void ReleaseStep();
    // The touch-down entered Tap and has not been released.
    [[nodiscard]] bool IsTapped() const { return isTapped_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static engine::Event<Map2dDragNDrop&>& focus();
    static engine::Event<Map2dDragNDrop&, engine::Vector2>& release();

    engine::Routine CalibratingSpeed();
    engine::Routine AutoMoveRoutine(engine::Vector3 targetPosition, std::function<void()> onComplete);
    void PlaceMovable(engine::Vector2 position);
    void Follow();

    // Template data.
    mutable engine::Ref<engine::Camera> mainCamera_;  // the scene's main camera when unset
    engine::Ref<engine::GameObject> movable_;         // null: this object
    engine::Vector2 dragOffset_{-0.25f, 0.25f};  // world units added to the pointer; default (-0.25, 0.25)
    engine::AnimationCurve autoMoveCurve_;       // the glide; ease in and out (0,0)-(1,1) by default
    engine::Vector2 putOffset_;                  // world units added to a glide's target; default 0
    DragSize dragSize_ = DragSize::One;

    // Run time.
    DragState state_ = DragState::Release;
    bool canTap_ = true;
    engine::Vector2 tapPosition_;             // world point of the last accepted touch-down
    engine::Vector2 defaultMovablePosition_;  // world x, y of the movable then: the drag's home
    bool isTapped_ = false;
    float dragSpeed_ = 0.0f;  // 1/s
    int id_ = 0;
    bool isDestroying_ = false;
    mutable engine::Ref<::Map2DragNDrop::ContactPoint> contactPoint_;

    engine::RoutineHandle calibratingRoutine_;
    engine::RoutineHandle autoMoveRoutine_;
    engine::Subscription onEndTouch_;
    engine::Event<Map2dDragNDrop&> alfaRelease_{"AlfaRelease"};
    engine::Event<bool> cancel_{"Cancel"};
    engine::Event<engine::Vector2> tap_{"Tap"};
    engine::Event<engine::Vector2> beforeDrag_{"BeforeDrag"};
    engine::Event<engine::Vector2> drag_{"Drag"};
};

}  // namespace Map2DragNDrop
