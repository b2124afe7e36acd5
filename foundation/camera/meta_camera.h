#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_confiner.h"
#include "engine/render/virtual_camera.h"
#include "engine/routines/routine_handle.h"
#include "engine/ui/text.h"

namespace Zeth {

class IClickable;

// The farm map's camera and the one place where touches enter the game: it reads the touches (or
// the mouse), pans and zooms the view through a virtual-camera rig, and dispatches taps, double
// taps and drags to the tappable object under the finger through IClickable. It never moves the
// engine camera itself: it moves the camera aim, which the rig's virtual camera follows, and sets
// that virtual camera's lens (the zoom; larger shows more).
//
// Hit test: the colliders under the pointer whose object is tagged "Clickable"; the one lowest in
// world y wins (on a top-down map it is the one in front). It runs when an accepted touch begins and
// when a tap ends, never per frame.
//
// One finger, touch path (the mouse's left button runs the same steps). A frame's events come in
// this order:
//
// | frame            | began on a clickable                       | began on empty ground                 |
// |------------------|--------------------------------------------|---------------------------------------|
// | finger down      | OnStartTouch, PlayerActive, OnClick;       | OnStartTouch, PlayerActive            |
// |                  | the clickable's OnSwipe                    |                                       |
// | finger moves     | the pan target follows, the view stays;    | the pan target follows; the aim glides |
// |                  | the clickable's OnSwipe                    | toward it and OnSwipe (event) fires   |
// | lifts as a tap   | pan dropped; OnTap, PlayerActive, then     | release flick; OnTap, PlayerActive;   |
// |                  | OnReleaseClick (a first tap) or            | the object under the finger, if any,  |
// |                  | OnDoubleClick (within the window); then    | gets OnReleaseClick / OnDoubleClick;  |
// |                  | OnEndTouch, PlayerActive                   | OnEndTouch, PlayerActive              |
// | lifts, no tap    | pan dropped; OnTapCanceled; OnEndTouch,    | release flick; OnTapCanceled;         |
// |                  | PlayerActive                               | OnEndTouch, PlayerActive              |
// | began on the UI  | nothing (a waiting first tap is forgotten) | at the lift: OnTapCanceled, OnEndTouch |
//
// After a touch on a clickable whose finger moved, the glide of the lift frame moves the aim back
// toward the view's place (an OnSwipe event), as the pan gathered meanwhile is dropped.
//
// A tap lasts at most maxDurationForTap and moves at most maxDistanceForTap (both inclusive). The
// double-tap window runs from the release of the first tap; a third tap inside the window of the
// first calls nothing; the second tap may land on another object.
//
// Two fingers (also where a mouse is present: its left button is then one of them):
//
// | frame                | what happens                                                           |
// |----------------------|------------------------------------------------------------------------|
// | both down, moving    | OnTwoTouches every frame; the pinch zooms within the extended range;   |
// |                      | no glide, nothing forwarded to a clickable                             |
// | a frame with an end  | OnTwoTouches, nothing else                                             |
// | the next without any | OnEndTouch (last one-finger position), OnTwoTouchesEnd, once; the zoom |
// |                      | eases back into its rest range                                         |
//
// Locks (SetCameraControl(false), TemporaryLockCamera(true), or controlCamera off): no input is read,
// no events, no calls, no pan, no zoom; the pull-back at the confiner goes on unless controlCamera is
// off. A touch in progress when the lock came still ends: when its finger lifts, OnTapCanceled,
// OnEndTouch and PlayerActive, with no clickable call, and the lock stays. The end of an unlocked
// touch unlocks control again (a handler of that touch's tap or end that locks finds it unlocked
// once the touch has ended).
class MetaCamera final : public engine::Component {
  public:
    static constexpr const char* ClickableTag = "Clickable";

    MetaCamera();

    // The first live map camera; null when none lives.
    [[nodiscard]] static MetaCamera* Instance();

    // --- Locks
    // Input is processed while `b`; either way a pending pan glide stops where it is.
    void SetCameraControl(bool b);
    void TemporaryLockCamera(bool toLock);
    // ignoreUI is set, or the pointer is not over the interface.
    [[nodiscard]] bool CanTap() const;

    // --- Moves and zoom
    // Glides the aim to (x, y, positionByZ) along intersectionCurve; a running glide stops first. The
    // caller does not wait, and touch input is not blocked.
    void MoveTo(engine::Vector3 targetPosition);
    // Sets the zoom at once or animated. While an animated zoom runs, a call is dropped unless forced.
    void ReScale(float toOrtho, bool instantly, bool forced);
    [[nodiscard]] float OrthographicSize() const;
    [[nodiscard]] float MinOrtho() const { return minOrtho; }
    [[nodiscard]] float MaxnOrtho() const { return maxOrtho; }
    [[nodiscard]] float OrthoScaleSpeed() const { return orthoScaleSpeed; }
    void SetOrthoScaleSpeed(float value) { orthoScaleSpeed = value; }
    // The world points of the screen corners (0, 0), (width, 0), (0, height), (width, height).
    [[nodiscard]] std::array<engine::Vector3, 4> ScreenCoordinates() const;

    // --- Events, raised synchronously in the camera's own update
    // After every zoom change: the new lens size.
    [[nodiscard]] static engine::EventView<float> OnOrthoUpdate() { return onOrthoUpdate().View(); }
    // Every frame in which exactly two touches are down, before the camera's other work of the frame.
    [[nodiscard]] static engine::EventView<> OnTwoTouches() { return onTwoTouches().View(); }
    // Once, in the first frame without touches after two were down.
    [[nodiscard]] static engine::EventView<> OnTwoTouchesEnd() { return onTwoTouchesEnd().View(); }
    // A touch ended as a tap, before the clickable is called: the screen point of the end.
    [[nodiscard]] static engine::EventView<engine::Vector2> OnTap() { return onTap().View(); }
    // A touch ended without being a tap.
    [[nodiscard]] static engine::EventView<> OnTapCanceled() { return onTapCanceled().View(); }
    // An accepted touch began, before the hit test: its screen point.
    [[nodiscard]] static engine::EventView<engine::Vector2> OnStartTouch() { return onStartTouch().View(); }
    // A touch ended, after the tap decision: the screen point of the end.
    [[nodiscard]] static engine::EventView<engine::Vector2> OnEndTouch() { return onEndTouch().View(); }
    // Every frame in which the pan glide moves the aim: the world x, y it glides to.
    [[nodiscard]] static engine::EventView<engine::Vector2> OnSwipe() { return onSwipe().View(); }

    // --- Input and dispatch settings (scene data)
    bool controlCamera = true;        // master switch: off, neither input nor the late corrections run
    bool useMouse = true;             // read the mouse; kept at start only when a mouse is present
    bool ignoreUI = false;            // off: a touch that begins over the interface is not accepted
    float maxDistanceForTap = 40.0f;  // screen pixels, start to end; default 40
    float maxDurationForTap = 0.4f;   // s, game time: longest tap, and the double-tap window; default 0.4
    engine::Ref<engine::Camera> mainCamera;  // hit test and conversions; the main camera when unset

    // --- Rig and movement settings (scene data; lengths in world units)
    engine::Ref<engine::VirtualCamera> virtualCamera;  // its lens's orthographic size is the zoom
    engine::Ref<engine::CameraConfiner> confiner;      // reports how far it displaced the camera
    engine::Ref<engine::GameObject> cameraAim;         // the object the virtual camera follows
    float positionByZ = 0.0f;                          // depth of every aim position; default 0
    engine::Ref<engine::GameObject> centerMapPoint;    // centre of the pan limit
    float maxIntercectionDistance = 12.0f;             // farthest pan target from centerMapPoint; default 12
    float speed = 2.0f;              // 1/s follow rate while a finger is down, less the zoom; default 2
    float intersectionSpeed = 1.0f;  // 1/s glide after release, pull-back (x3), MoveTo; default 1
    engine::AnimationCurve intersectionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);  // MoveTo
    float requireSwipePower = 1.0f;    // least flick that moves the camera; default 1
    float intersectionPower = 1.0f;    // flick multiplier; default 1
    bool useThickness = false;         // edge pan while a clickable is moved; default off
    float panSpeed = 2.0f;             // edge pan per second; default 2
    float panBorderThickness = 16.0f;  // screen pixels of border that start the edge pan; default 16
    float mouseScrollSpeed = 2.0f;     // zoom factor of one wheel step; default 2
    float defaultOrtho = 1.3f;         // lens size at start; default 1.3
    float minOrtho = 1.1f;             // rest range; default 1.1 .. 2.5
    float maxOrtho = 2.5f;
    float minExtendOrtho = 1.0f;  // range while pinching; default 1.0 .. 2.6
    float maxExtendOrtho = 2.6f;
    float orthoScaleSpeed = 1.0f;  // 1/s, rate of the animated zoom; default 1
    engine::AnimationCurve orthoCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);  // animated zoom
    engine::Ref<engine::Text> debugText;  // optional label showing the pinch zoom

    // The least follow rate while a finger is down (1/s): the pan never stalls however far out the
    // view is zoomed.
    static constexpr float kMinTouchFollowRate = 0.5f;

  private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // --- Input and dispatch
    void UpdateWithTouch();
    void UpdateWithMouse();
    void TouchStart(engine::Vector2 currentTouchPosition);
    void TouchMoveProcess(engine::Vector2 deltaPosition, engine::Vector2 currentTouchPosition);
    void TouchEnd(engine::Vector2 currentTouchPosition);
    // While locked: ends the touch in progress once its finger has lifted, without a tap.
    void FinishTouchWhileLocked();
    // Ends a touch whose end brings no tap decision.
    void EndTouchWithoutTap(engine::Vector2 position, bool raiseTapCanceled);
    // Drops the pan gathered while a clickable was moved.
    void DropClickablePan();
    void ClicksProcessing();
    void ReleaseClicksProcessing();
    // Every tagged hit under the pointer, lowest world y first. Valid until the end of the call.
    [[nodiscard]] bool GetTouchHits(std::vector<engine::RaycastHit2D>& hits) const;
    [[nodiscard]] bool GetTopTouchClickable(IClickable*& clickable);
    // The clickable of the last hit test, if its object still lives and is not going.
    [[nodiscard]] IClickable* CurrentClickable() const;
    void MoveByFlag();

    // --- Movement and zoom
    void LeftMouseDrag();
    void MouseIntersectionSwipe(engine::Vector2 currentTouchPosition);
    [[nodiscard]] engine::Vector3 GetNextCameraPoint(engine::Vector3 current,
                                                     engine::Vector3 direction) const;
    void Pinch(engine::Vector2 center, float oldDistance, float newDistance);
    void CheckCameraOrtho();
    void CameraInBounds();
    void ThicknessMoveCamera(engine::Vector2 pointer);
    [[nodiscard]] bool IsRescaling() const;
    engine::Routine OrthoRoutine(float toOrtho);
    engine::Routine MoveGlide(engine::Vector3 targetPosition);
    void SetLensSize(float size);

    // --- Helpers
    [[nodiscard]] engine::Transform* Aim() const;
    [[nodiscard]] engine::Vector3 ScreenToWorld(engine::Vector2 screen) const;

    // --- Event invokers
    static void OnTapInvocator(engine::Vector2 position);
    static void OnTapCanceledInvocator();
    static void OnStartTouchInvocator(engine::Vector2 position);
    static void OnEndTouchInvocator(engine::Vector2 position);
    static void OnSwipeInvocator(engine::Vector2 position);
    static void OnTwoTouchesInvocator();
    static void OnTwoTouchesEndInvocator();
    static void OnOrthoUpdateAction(float size);

    static engine::Event<float>& onOrthoUpdate();
    static engine::Event<>& onTwoTouches();
    static engine::Event<>& onTwoTouchesEnd();
    static engine::Event<engine::Vector2>& onTap();
    static engine::Event<>& onTapCanceled();
    static engine::Event<engine::Vector2>& onStartTouch();
    static engine::Event<engine::Vector2>& onEndTouch();
    static engine::Event<engine::Vector2>& onSwipe();

    // --- Touch state
    bool _isTouching = false;                   // an accepted (or two-finger) touch is in progress
    engine::Vector2 _touch0StartPosition;       // screen pixels
    float _touch0StartTime = 0.0f;              // s, game time
    engine::Vector2 _touchPosition;             // screen pixels, last known
    bool _wasTwoTouches = false;                // two fingers were down since the last frame without touches
    bool _readsTouches = true;                  // this frame runs the touch path (no mouse, or a pinch)
    bool _cameraControlEnabled = true;          // input is processed
    bool _intersectionSwipeEnabled = true;      // the last move had a delta: its release may flick
    bool _isMovingClickable = false;            // the touch is forwarded to a clickable instead of panning
    engine::Ref<engine::Component> _clickable;  // the IClickable of the last hit test, held weakly
    float _tapTime = 0.0f;                      // s, game time of the last first tap
    bool _firstTap = false;                     // a first tap waits for its second

    // --- Pan state
    engine::Vector3 hit_position;     // screen point where the touch began, z 0
    engine::Vector3 camera_position;  // the aim's position when it began
    engine::Vector3 target_position;  // where the aim glides
    bool flag = false;                // a glide toward target_position is pending

    // --- Routines
    engine::RoutineHandle _orthoRoutine;  // the animated zoom
    engine::RoutineHandle _autoMoveAway;  // the MoveTo glide
};

}  // namespace Zeth
