/*
 * Turns touches or the mouse into taps, object callbacks, pans and zooms of a map camera. Update
 * picks the input path and feeds TouchStart, TouchMoveProcess and TouchEnd; these set
 * target_position and flag, and MoveByFlag then moves the aim object towards the target.
 * LateUpdate pulls the aim back inside the confiner and settles the zoom. Zoom goes to the virtual
 * camera's lens, at once from Pinch or over several frames in OrthoRoutine. _isTouching,
 * _wasTwoTouches and _clickable carry a gesture from frame to frame, so ending one has to clear
 * them.
 */
#include "foundation/camera/meta_camera.h"

// [SECTION] index: instance and events; locks; frame update and input; touch steps; hit test and
// dispatch; pan and glide; zoom; MoveTo.

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_confiner.h"
#include "engine/render/screen.h"
#include "engine/render/virtual_camera.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "foundation/camera/i_clickable.h"
#include "foundation/camera/player_activity.h"
#include "foundation/kit/y_extensions.h"
#include "foundation/kit/y_utils.h"

namespace Zeth {
namespace {

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
// Compared with a squared length: 1e-10 corresponds to a move of 0.00001 pixels.
constexpr float kStillDelta = 1e-10f;      // squared pixels: a move without movement
constexpr float kArrived = 1e-10f;         // squared world units: the glide has arrived
constexpr float kPullBackDistance = 0.1f;  // world units the confiner may displace before the pull-back

// Held per world, so a new run starts without an instance.
engine::Ref<MetaCamera>& InstanceRef() {
    static engine::PerWorld<engine::Ref<MetaCamera>> instance;
    return *instance;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

bool TwoFingersDown() {
    return engine::Input::touchCount() == 2;
}

}  // namespace

// [SECTION] instance and events

MetaCamera::MetaCamera() = default;

MetaCamera* MetaCamera::Instance() {
    return InstanceRef().Get();
}

// Like the accessors below, keeps one event per world, created on first use, so listeners of one
// run do not hear the next.
engine::Event<float>& MetaCamera::onOrthoUpdate() {
    static engine::PerWorld<engine::Event<float>> event("OnOrthoUpdate");
    return *event;
}
engine::Event<>& MetaCamera::onTwoTouches() {
    static engine::PerWorld<engine::Event<>> event("OnTwoTouches");
    return *event;
}
engine::Event<>& MetaCamera::onTwoTouchesEnd() {
    static engine::PerWorld<engine::Event<>> event("OnTwoTouchesEnd");
    return *event;
}
engine::Event<engine::Vector2>& MetaCamera::onTap() {
    static engine::PerWorld<engine::Event<engine::Vector2>> event("OnTap");
    return *event;
}
engine::Event<>& MetaCamera::onTapCanceled() {
    static engine::PerWorld<engine::Event<>> event("OnTapCanceled");
    return *event;
}
engine::Event<engine::Vector2>& MetaCamera::onStartTouch() {
    static engine::PerWorld<engine::Event<engine::Vector2>> event("OnStartTouch");
    return *event;
}
engine::Event<engine::Vector2>& MetaCamera::onEndTouch() {
    static engine::PerWorld<engine::Event<engine::Vector2>> event("OnEndTouch");
    return *event;
}
engine::Event<engine::Vector2>& MetaCamera::onSwipe() {
    static engine::PerWorld<engine::Event<engine::Vector2>> event("OnSwipe");
    return *event;
}

// Taps, touch starts and touch ends count as player activity; swipes, cancelled taps and
// two-finger touches do not. Listeners run before the activity is noted.
void MetaCamera::OnTapInvocator(engine::Vector2 position) {
    onTap().Raise(position);
    PlayerActivity::OnPlayerActive();
}
void MetaCamera::OnTapCanceledInvocator() {
    onTapCanceled().Raise();
}
void MetaCamera::OnStartTouchInvocator(engine::Vector2 position) {
    onStartTouch().Raise(position);
    PlayerActivity::OnPlayerActive();
}
void MetaCamera::OnEndTouchInvocator(engine::Vector2 position) {
    onEndTouch().Raise(position);
    PlayerActivity::OnPlayerActive();
}
void MetaCamera::OnSwipeInvocator(engine::Vector2 position) {
    onSwipe().Raise(position);
}
void MetaCamera::OnTwoTouchesInvocator() {
    onTwoTouches().Raise();
}
void MetaCamera::OnTwoTouchesEndInvocator() {
    onTwoTouchesEnd().Raise();
}
void MetaCamera::OnOrthoUpdateAction(float size) {
    onOrthoUpdate().Raise(size);
}

void MetaCamera::Awake() {
    // The first camera to awake keeps the place while it lives; a second one does not replace it.
    if (InstanceRef().Get() == nullptr) {
        InstanceRef() = this;
    }
    if (!mainCamera) {
        mainCamera = engine::Camera::main();
    }
    // No tap has been made yet: the first one is a first tap whenever it comes.
    _tapTime = -std::numeric_limits<float>::infinity();
}

void MetaCamera::Start() {
    // Tried again for a main camera that did not exist yet in Awake.
    if (!mainCamera) {
        mainCamera = engine::Camera::main();
    }
    // Without a mouse the touch path is used, whatever the scene data asks for.
    useMouse = useMouse && engine::Input::mousePresent();
    ReScale(defaultOrtho, true, false);
    _cameraControlEnabled = true;
}

// [SECTION] locks

void MetaCamera::SetCameraControl(bool b) {
    _cameraControlEnabled = b;
    // Locking and unlocking both drop the running glide and the pending throw, so the view does
    // not head for an old target once control is back.
    flag = false;
    _intersectionSwipeEnabled = false;
}

void MetaCamera::TemporaryLockCamera(bool toLock) {
    SetCameraControl(!toLock);
}

bool MetaCamera::CanTap() const {
    return ignoreUI || !YUtils::IsPointerOverUIObject();
}

// [SECTION] frame update and input

void MetaCamera::Update() {
    // Two fingers are a pinch even where a mouse is present (the desktop's Ctrl with the left
    // button adds the second); the touch path then runs until a frame without fingers.
    _readsTouches = !useMouse || _wasTwoTouches || TwoFingersDown();
    // _readsTouches is settled before this test because the locked path and LateUpdate read it as
    // well.
    if (!controlCamera || !_cameraControlEnabled) {
        FinishTouchWhileLocked();
        return;
    }
    if (_readsTouches) {
        UpdateWithTouch();
    } else {
        UpdateWithMouse();
    }
}

void MetaCamera::LateUpdate() {
    if (!controlCamera) {
        return;
    }
    CameraInBounds();
    // A pinch may go past the normal zoom limits while it lasts, so the size is settled only when
    // there are not two fingers down.
    if (_readsTouches && !TwoFingersDown()) {
        CheckCameraOrtho();
    }
}

void MetaCamera::UpdateWithTouch() {
    const int count = engine::Input::touchCount();
    if (count == 2) {
        // Raised in every frame with two fingers; the end event comes once, when the gesture is
        // over.
        OnTwoTouchesInvocator();
        _wasTwoTouches = true;
        const engine::Touch t0 = engine::Input::GetTouch(0);
        const engine::Touch t1 = engine::Input::GetTouch(1);
        if (t0.phase == engine::TouchPhase::Ended || t1.phase == engine::TouchPhase::Ended) {
            return;
        }
        _intersectionSwipeEnabled = false;
        // A pinch counts as an open touch: this holds off the pull-back in CameraInBounds and
        // makes sure an end event follows.
        _isTouching = true;
        // Taking each finger's last move away gives the distance of the frame before. Fingers now
        // 200 pixels apart, one of which moved out by 100, give 100 and 200.
        const float previous =
            engine::Vector2::Distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
        const float current = engine::Vector2::Distance(t0.position, t1.position);
        // Equal distances change nothing, and skipping them also keeps 0 / 0 out of Pinch.
        if (previous != current) {
            Pinch((t0.position + t1.position) * 0.5f, previous, current);
        }
    } else if (count == 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Ended:
                TouchEnd(touch.position);
                break;
            case engine::TouchPhase::Moved:
                // Not set for a touch that TouchStart turned away over the UI, which must not pan
                // the map.
                if (_isTouching) {
                    TouchMoveProcess(touch.deltaPosition, touch.position);
                }
                break;
            case engine::TouchPhase::Began:
                TouchStart(touch.position);
                break;
            case engine::TouchPhase::Stationary:
            case engine::TouchPhase::Canceled:
                break;
        }
    } else {
        // No finger (or too many): a touch still open ends without a tap decision.
        if (_isTouching) {
            EndTouchWithoutTap(_touchPosition, false);
        }
        if (_wasTwoTouches) {
            _wasTwoTouches = false;
            OnTwoTouchesEndInvocator();
        }
        _cameraControlEnabled = true;
    }
    MoveByFlag();
}

void MetaCamera::UpdateWithMouse() {
    const engine::Vector2 mouse(engine::Input::mousePosition());
    if (engine::Input::GetMouseButtonDown(kLeftButton)) {
        TouchStart(mouse);
    }
    // In the frame of the press the difference is zero, as TouchStart has just stored this
    // position, so no drag begins yet.
    if (engine::Input::GetMouseButton(kLeftButton) && _isTouching) {
        TouchMoveProcess(mouse - _touchPosition, mouse);
    }
    if (engine::Input::GetMouseButtonUp(kLeftButton) && _isTouching) {
        TouchEnd(mouse);
    }
    const float wheel = engine::Input::mouseScrollDelta().y;
    if (wheel != 0.0f) {
        // Only the wheel's direction counts. With mouseScrollSpeed 1.25, a turn up divides the
        // size by 1.25 and a turn down multiplies it by 1.25, so one of each cancels out within
        // the limits.
        const float k = wheel < 0.0f ? 1.0f / mouseScrollSpeed : mouseScrollSpeed;
        Pinch(mouse, 1.0f, k);
    }
    // LateUpdate settles the zoom on the touch path only; with a mouse, the right button does it.
    if (engine::Input::GetMouseButtonDown(kRightButton)) {
        CheckCameraOrtho();
    }
    MoveByFlag();
}

// Closes a gesture that was open when control was taken away, so listeners still get its end. It
// waits for the button or the fingers to be lifted, and it never reports a tap.
void MetaCamera::FinishTouchWhileLocked() {
    if (!_isTouching && !_wasTwoTouches) {
        return;
    }
    if (!_readsTouches) {
        if (_isTouching && !engine::Input::GetMouseButton(kLeftButton)) {
            EndTouchWithoutTap(engine::Vector2(engine::Input::mousePosition()), true);
        }
        return;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) {
            return;  // a finger is still down
        }
    }
    // With no touch left to ask, the last position seen stands in for the place of lifting.
    const engine::Vector2 position =
        engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : _touchPosition;
    if (_isTouching) {
        EndTouchWithoutTap(position, true);
    }
    if (_wasTwoTouches) {
        _wasTwoTouches = false;
        OnTwoTouchesEndInvocator();
    }
}

// [SECTION] touch steps

void MetaCamera::TouchStart(engine::Vector2 currentTouchPosition) {
    if (!ignoreUI && YUtils::IsPointerOverUIObject()) {
        // A press on the UI breaks a pair of taps, so the next tap cannot complete a double tap
        // begun before it.
        _firstTap = false;
        return;
    }
    // The press point and the aim's place are kept together: LeftMouseDrag measures the whole drag
    // from them, so small errors do not add up from frame to frame.
    hit_position = {currentTouchPosition.x, currentTouchPosition.y, 0.0f};
    const engine::Transform* aim = Aim();
    camera_position = aim != nullptr ? aim->position() : engine::Vector3{};
    // A glide still running is stopped by making the aim's present place its target.
    target_position = camera_position;
    _touch0StartPosition = currentTouchPosition;
    _touch0StartTime = engine::Time::time();
    _touchPosition = currentTouchPosition;
    _isTouching = true;
    OnStartTouchInvocator(currentTouchPosition);
    // Runs after the start event, so listeners hear of the touch before the object does.
    ClicksProcessing();
}

void MetaCamera::TouchMoveProcess(engine::Vector2 deltaPosition, engine::Vector2 currentTouchPosition) {
    _touchPosition = currentTouchPosition;
    if (deltaPosition.sqrMagnitude() < kStillDelta) {
        // A pointer that rests before it is lifted must not throw the view.
        _intersectionSwipeEnabled = false;
        return;
    }
    LeftMouseDrag();
    flag = true;
    _intersectionSwipeEnabled = true;
}

void MetaCamera::TouchEnd(engine::Vector2 currentTouchPosition) {
    // A drag that belonged to an object ends without a throw of the map.
    if (_isMovingClickable) {
        DropClickablePan();
    } else if (_intersectionSwipeEnabled && _isTouching) {
        _intersectionSwipeEnabled = false;
        // _touchPosition must still hold the previous move here, because the throw is measured
        // from it to the place of lifting.
        MouseIntersectionSwipe(currentTouchPosition);
    }
    // Both limits count from the press: a long hold or a long way makes it no tap, and so does a
    // touch that began over the UI.
    const bool tap =
        _isTouching && engine::Time::time() - _touch0StartTime <= maxDurationForTap &&
        engine::Vector2::Distance(_touch0StartPosition, currentTouchPosition) <= maxDistanceForTap;
    if (tap) {
        OnTapInvocator(currentTouchPosition);
        // Tests for an object again at the lift, so the one under the pointer now gets the
        // callback, even if the press began on another.
        ReleaseClicksProcessing();
    } else {
        OnTapCanceledInvocator();
    }
    OnEndTouchInvocator(currentTouchPosition);
    _isTouching = false;
    // Cleared only after the tap callbacks, which fill it again.
    _clickable.Reset();
    _cameraControlEnabled = true;
}

void MetaCamera::EndTouchWithoutTap(engine::Vector2 position, bool raiseTapCanceled) {
    if (_isMovingClickable) {
        DropClickablePan();
    }
    if (raiseTapCanceled) {
        OnTapCanceledInvocator();
    }
    OnEndTouchInvocator(position);
    _isTouching = false;
    _clickable.Reset();
}

void MetaCamera::DropClickablePan() {
    _isMovingClickable = false;
    if (const engine::Camera* camera = mainCamera.Get()) {
        // During the object's drag TouchMoveProcess kept setting pan targets. Taking the camera's
        // own place instead keeps the view from running to the last of them after the lift.
        const engine::Vector3 place = camera->transform().position();
        target_position = {place.x, place.y, positionByZ};
    }
}

// [SECTION] hit test and dispatch

void MetaCamera::ClicksProcessing() {
    IClickable* found = nullptr;
    if (GetTopTouchClickable(found) && found != nullptr) {
        if (IClickable* clickable = CurrentClickable()) {
            clickable->OnClick();
        }
    }
}

// One duration limits both the hold of a tap and the gap of a double tap. With 0.3 s, taps at 1.0,
// 1.2 and 1.25 s give a release, a double click and nothing; a tap at 1.4 s is a first tap again,
// since the gap is counted from 1.0.
void MetaCamera::ReleaseClicksProcessing() {
    const float now = engine::Time::time();
    const float sinceTap = now - _tapTime;
    IClickable* found = nullptr;
    if (sinceTap >= maxDurationForTap) {
        _firstTap = true;
        _tapTime = now;
        if (GetTopTouchClickable(found) && found != nullptr) {
            if (IClickable* clickable = CurrentClickable()) {
                clickable->OnReleaseClick();
            }
        }
    } else if (_firstTap) {
        _firstTap = false;
        if (GetTopTouchClickable(found) && found != nullptr) {
            if (IClickable* clickable = CurrentClickable()) {
                clickable->OnDoubleClick();
            }
        }
    }
}

bool MetaCamera::GetTouchHits(std::vector<engine::RaycastHit2D>& hits) const {
    hits.clear();
    const engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr) {
        return false;
    }
    hits = YExtensions::TouchToRaycastHits(*camera, ClickableTag);
    // The object lowest on the map comes first and counts as the top one; the stable sort keeps
    // the hit order of objects at equal height.
    std::ranges::stable_sort(hits, std::less<>{}, [](const engine::RaycastHit2D& hit) {
        return hit.collider->transform().position().y;
    });
    return !hits.empty();
}

// True means that something was hit, not that it is clickable, so callers test the pointer too.
// Only the top object is looked at: one without an IClickable hides those behind it.
bool MetaCamera::GetTopTouchClickable(IClickable*& clickable) {
    clickable = nullptr;
    _clickable.Reset();
    std::vector<engine::RaycastHit2D> hits;
    if (!GetTouchHits(hits)) {
        return false;
    }
    for (engine::Component* component :
         hits.front().collider->gameObject().GetComponents<engine::Component>()) {
        if (auto* candidate = dynamic_cast<IClickable*>(component)) {
            clickable = candidate;
            // The component is what gets stored, because its Ref can tell later whether the object
            // still exists.
            _clickable = component;
            break;
        }
    }
    return true;
}

// Asked again before each callback, since a listener or an earlier callback may have destroyed the
// object meanwhile. The dynamic_cast goes across from the component to its interface.
IClickable* MetaCamera::CurrentClickable() const {
    engine::Component* component = _clickable.Get();
    if (component == nullptr || component->IsDestroying()) {
        return nullptr;
    }
    return dynamic_cast<IClickable*>(component);
}

void MetaCamera::MoveByFlag() {
    if (_isTouching && (_isMovingClickable || _clickable)) {
        // The view stays while a touch that began on a clickable lasts. A second finger makes it a
        // pinch, which is no drag of the object.
        if (!TwoFingersDown()) {
            _isMovingClickable = true;
            if (IClickable* clickable = CurrentClickable()) {
                clickable->OnSwipe();
            }
        }
        return;
    }
    // After a pinch the finger that remains does not pan; panning waits until a frame without
    // fingers clears _wasTwoTouches.
    if (!flag || _wasTwoTouches) {
        return;
    }
    engine::Transform* aim = Aim();
    if (aim == nullptr) {
        return;
    }
    // The larger the view, the slower the aim follows the finger: speed 20 at size 5 gives a rate
    // of 15, at size 10 a rate of 10. The lower bound keeps the rate from reaching zero or turning
    // negative at large sizes.
    const float rate =
        _isTouching ? std::max(speed - OrthographicSize(), kMinTouchFollowRate) : intersectionSpeed;
    // Listeners get the pan target in world units, not the finger's place on the screen, and they
    // get it during the glide after the lift too.
    OnSwipeInvocator({target_position.x, target_position.y});
    const engine::Vector3 from = aim->position();
    // Covers a share of the remaining way, so the motion slows towards the target: rate 15 and a
    // frame of 0.02 s cover 30% of it. The clamp stops a long frame from overshooting.
    aim->SetPosition(from + (target_position - from) * Clamp01(rate * engine::Time::deltaTime()));
    if ((target_position - aim->position()).sqrMagnitude() < kArrived) {
        flag = false;
    }
}

// [SECTION] pan and glide

engine::Transform* MetaCamera::Aim() const {
    engine::GameObject* aim = cameraAim.Get();
    return aim != nullptr ? &aim->transform() : nullptr;
}

engine::Vector3 MetaCamera::ScreenToWorld(engine::Vector2 screen) const {
    const engine::Camera* camera = mainCamera.Get();
    return camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : engine::Vector3{};
}

// Limits the target to a circle around the map's centre. With the centre at (0, 0) and a limit of
// 10, the point (30, 40) lies 50 away and is scaled by 0.2 to (6, 8). Without a centre there is no
// limit. The depth is always positionByZ.
engine::Vector3 MetaCamera::GetNextCameraPoint(engine::Vector3 current, engine::Vector3 direction) const {
    engine::Vector2 p{current.x + direction.x, current.y + direction.y};
    if (const engine::GameObject* centre = centerMapPoint.Get()) {
        const engine::Vector2 c(centre->transform().position());
        const float d = engine::Vector2::Distance(p, c);
        if (d > maxIntercectionDistance) {
            p = c + (p - c) * (maxIntercectionDistance / d);
        }
    }
    return {p.x, p.y, positionByZ};
}

void MetaCamera::LeftMouseDrag() {
    // Start minus present, so the view moves against the finger and the map follows it: a drag
    // from world x 2 to x 5 moves the target 3 to the left. Both points use the same camera state,
    // so an orthographic camera's own movement cancels out.
    const engine::Vector3 moved =
        ScreenToWorld(engine::Vector2(hit_position)) - ScreenToWorld(_touchPosition);
    target_position = GetNextCameraPoint(camera_position, moved);
}

// Turns the last bit of finger movement into a throw. A length of 0.5 with intersectionPower 8
// puts the target 4 units from the aim. A throw weaker than requireSwipePower leaves the drag's
// target in place.
void MetaCamera::MouseIntersectionSwipe(engine::Vector2 currentTouchPosition) {
    const engine::Vector2 v(ScreenToWorld(_touchPosition) - ScreenToWorld(currentTouchPosition));
    const float length = v.magnitude();
    // Guards the division when the pointer has hardly moved.
    const engine::Vector2 direction = length > 1e-5f ? v / length : engine::Vector2::zero();
    const float power = length * intersectionPower;
    const engine::Transform* aim = Aim();
    if (power < requireSwipePower || aim == nullptr) {
        return;
    }
    target_position = GetNextCameraPoint(aim->position(), direction * power);
}

void MetaCamera::CameraInBounds() {
    engine::Transform* aim = Aim();
    const engine::CameraConfiner* bounds = confiner.Get();
    const engine::Camera* camera = mainCamera.Get();
    // A large displacement means that the aim has left the area the confiner lets the camera show.
    // The aim returns to where the camera really stands, but not under a finger, where it would
    // fight the drag.
    if (!_isTouching && aim != nullptr && bounds != nullptr && camera != nullptr &&
        bounds->GetCameraDisplacementDistance() > kPullBackDistance) {
        // A glide left on would push the aim out again.
        flag = false;
        const engine::Vector3 place = camera->transform().position();
        const engine::Vector3 goal{place.x, place.y, positionByZ};
        const engine::Vector3 from = aim->position();
        aim->SetPosition(from +
                         (goal - from) * Clamp01(engine::Time::deltaTime() * intersectionSpeed * 3.0f));
    }
    // While an object is dragged the view stays still except near the screen's edge, where it
    // scrolls.
    if (_isMovingClickable) {
        if (!_readsTouches) {
            ThicknessMoveCamera(engine::Vector2(engine::Input::mousePosition()));
        } else if (engine::Input::touchCount() > 0) {
            ThicknessMoveCamera(engine::Input::GetTouch(0).position);
        }
    }
}

void MetaCamera::ThicknessMoveCamera(engine::Vector2 pointer) {
    engine::Transform* aim = Aim();
    if (!useThickness || aim == nullptr) {
        return;
    }
    // Scaled by the frame time, so the speed does not depend on the frame rate: panSpeed 10 over
    // 0.02 s moves 0.2 units.
    const float step = panSpeed * engine::Time::deltaTime();
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    engine::Vector3 p = aim->position();
    // With a height of 1000 and a border of 50, a pointer above 950 moves the view up and one
    // below 50 moves it down. The axes are tested apart, so a corner moves it diagonally.
    if (pointer.y > height - panBorderThickness) {
        p.y += step;
    } else if (pointer.y < panBorderThickness) {
        p.y -= step;
    }
    if (pointer.x > width - panBorderThickness) {
        p.x += step;
    } else if (pointer.x < panBorderThickness) {
        p.x -= step;
    }
    aim->SetPosition(p);
}

std::array<engine::Vector3, 4> MetaCamera::ScreenCoordinates() const {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // The order is lower left, lower right, upper left, upper right.
    return {ScreenToWorld({0.0f, 0.0f}), ScreenToWorld({width, 0.0f}), ScreenToWorld({0.0f, height}),
            ScreenToWorld({width, height})};
}

// [SECTION] zoom

float MetaCamera::OrthographicSize() const {
    // The lens comes first because it already holds a new size that the camera takes over only at
    // rendering.
    if (const engine::VirtualCamera* rig = virtualCamera.Get()) {
        return rig->lens().orthographicSize;
    }
    const engine::Camera* camera = mainCamera.Get();
    return camera != nullptr ? camera->orthographicSize() : defaultOrtho;
}

void MetaCamera::SetLensSize(float size) {
    if (engine::VirtualCamera* rig = virtualCamera.Get()) {
        rig->lens().orthographicSize = size;
    }
}

bool MetaCamera::IsRescaling() const {
    return IsRoutineRunning(_orthoRoutine);
}

void MetaCamera::Pinch(engine::Vector2 center, float oldDistance, float newDistance) {
    // The fingers win over a running zoom animation. It has to be stopped first, because the
    // unforced ReScale below does nothing while one runs.
    if (IsRescaling()) {
        StopRoutine(_orthoRoutine);
        _orthoRoutine = {};
    }
    engine::Camera* camera = mainCamera.Get();
    if (!controlCamera || !_cameraControlEnabled || camera == nullptr) {
        return;
    }
    // Fingers moving apart give less than 1 and zoom in: from 100 to 200 pixels the size halves.
    const float ratio = oldDistance / newDistance;
    if (!camera->orthographic()) {
        // The rig gives the camera its lens every frame, so the lens is what zooms.
        const float fieldOfView = std::clamp(camera->fieldOfView() * ratio, 0.1f, 179.9f);
        if (engine::VirtualCamera* rig = virtualCamera.Get()) {
            rig->lens().fieldOfView = fieldOfView;
        }
        camera->SetFieldOfView(fieldOfView);
        return;
    }
    const engine::Vector3 before = ScreenToWorld(center);
    // The extended limits are the wider ones a gesture may reach; CheckCameraOrtho brings the size
    // back to the normal ones.
    const float size = std::clamp(OrthographicSize() * ratio, minExtendOrtho, maxExtendOrtho);
    ReScale(size, true, false);
    if (engine::Text* label = debugText.Get()) {
        char text[32];
        std::snprintf(text, sizeof text, "scale: %.2f", static_cast<double>(size));
        label->SetText(text);
    }
    // The camera takes the new size at the rendering step; the point under the fingers, seen at that
    // size, must stay where it was.
    const float shown = camera->orthographicSize();
    if (shown > 0.0f) {
        const engine::Vector2 place(camera->transform().position());
        // With the camera at x 0, the point at 4 and the size going from 10 to 5, the point would
        // be seen at 2, so the target shifts by 2 towards it. The test above avoids a division by
        // zero.
        const engine::Vector2 after = place + (engine::Vector2(before) - place) * (size / shown);
        target_position = {target_position.x - (after.x - before.x), target_position.y - (after.y - before.y),
                           positionByZ};
    }
}

// May run every frame: while the animation it started is under way, the unforced ReScale returns
// at once and does not restart it.
void MetaCamera::CheckCameraOrtho() {
    const float size = OrthographicSize();
    if (size < minOrtho) {
        ReScale(minOrtho, false, false);
    } else if (size > maxOrtho) {
        ReScale(maxOrtho, false, false);
    }
}

void MetaCamera::ReScale(float toOrtho, bool instantly, bool forced) {
    if (IsRescaling()) {
        // An unforced request gives way to the running animation; a forced one replaces it.
        if (!forced) {
            return;
        }
        StopRoutine(_orthoRoutine);
        _orthoRoutine = {};
    }
    if (instantly) {
        SetLensSize(toOrtho);
        OnOrthoUpdateAction(toOrtho);
        return;
    }
    _orthoRoutine = StartRoutine(OrthoRoutine(toOrtho));
}

engine::Routine MetaCamera::OrthoRoutine(float toOrtho) {
    const float from = OrthographicSize();
    float i = 0.0f;
    while (true) {
        // The curve gives the share of the way from start to goal: a value of 0.5 between 4 and 5
        // gives 4.5. The clamp keeps a curve that overshoots within the two sizes.
        const float size = from + (toOrtho - from) * Clamp01(orthoCurve.Evaluate(i));
        SetLensSize(size);
        OnOrthoUpdateAction(size);
        co_await engine::NextFrame();
        // The animation lasts 1 / orthoScaleSpeed seconds whatever the difference in size; a speed
        // of 2 takes 0.5 s.
        i += orthoScaleSpeed * engine::Time::deltaTime();
        if (i >= 1.0f) {
            break;
        }
    }
    // The end of the curve is applied, so the zoom settles where it was sent.
    const float size = from + (toOrtho - from) * Clamp01(orthoCurve.Evaluate(1.0f));
    SetLensSize(size);
    OnOrthoUpdateAction(size);
}

// [SECTION] MoveTo

void MetaCamera::MoveTo(engine::Vector3 targetPosition) {
    // Two glides at once would both write the aim's position.
    StopRoutine(_autoMoveAway);
    _autoMoveAway = StartRoutine(MoveGlide(targetPosition));
}

engine::Routine MetaCamera::MoveGlide(engine::Vector3 targetPosition) {
    // Ends a pan glide, which would otherwise pull the aim towards its own target.
    flag = false;
    const engine::Vector3 goal{targetPosition.x, targetPosition.y, positionByZ};
    const engine::Transform* start = Aim();
    if (start == nullptr) {
        co_return;
    }
    // Fixed for the whole glide, so the curve alone shapes the motion, unlike in MoveByFlag, which
    // starts from the present place each frame.
    const engine::Vector3 from = start->position();
    float i = 0.0f;
    while (true) {
        // Looked up again after every wait, as the aim may be destroyed while the routine sleeps.
        if (engine::Transform* aim = Aim()) {
            aim->SetPosition(from + (goal - from) * Clamp01(intersectionCurve.Evaluate(i)));
        }
        co_await engine::WaitEndOfFrame();
        // Each frame's own time: a glide begun in a frame of no length still goes once time runs.
        i += intersectionSpeed * engine::Time::deltaTime();
        if (i >= 1.0f) {
            break;
        }
    }
    if (engine::Transform* aim = Aim()) {
        aim->SetPosition(from + (goal - from) * Clamp01(intersectionCurve.Evaluate(1.0f)));
    }
}

}  // namespace Zeth
