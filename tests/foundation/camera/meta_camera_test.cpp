/*
 * Drives the map camera with synthetic touches, mouse input and wheel turns, and checks what it
 * reports and where it ends up. Events and calls on clickable objects go into one shared journal,
 * so the expected strings fix their order as well as their presence. Pans are read from the
 * position of the aim, zooms from the orthographic size. Glides and the double-tap window outlast
 * a gesture, so many tests let time run before they measure or begin the next row. Two small
 * fixtures use frame times that are exact in binary, for limits that depend on whole frames.
 */
#include "foundation/camera/meta_camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/time/time.h"
#include "foundation/camera/player_activity.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/map_camera_scene.h"
#include "tests/support/world_options.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::test::Gestures;
using engine::test::Pointer;
using hayloft::testing::AddClickable;
using hayloft::testing::BuildMapCameraRig;
using hayloft::testing::CameraEventsJournal;
using hayloft::testing::Journal;
using hayloft::testing::MapCameraRig;
using hayloft::testing::RecordingClickable;

// A component that offers the camera nothing.
class Scenery final : public engine::Component {};

// The orthographic size is half the height of the view, so 1.3 shows 2.6 units over 1920 pixels,
// about 738 pixels to a unit.
constexpr float kPixelsPerUnit = 1920.0f / 2.6f;  // the harness's screen at the default zoom of 1.3

// The rig on the harness's phone screen, with the object "A" above the centre. An event system is
// in the scene; the pointer is only over the interface where a test puts some.
class MetaCameraTest : public engine::test::UiTest {
  protected:
    void SetUp() override {
        rig_ = BuildMapCameraRig();
        a_ = AddClickable("A", {0.0f, 0.5f, 0.0f}, &journal_);
        Step();
    }

    Zeth::MetaCamera& camera() { return *rig_.metaCamera; }
    Vector3 aim() const { return rig_.aim->transform().position(); }
    // Frames until the camera's glides have settled.
    void Settle() { RunFor(20.0); }

    Journal journal_;
    // Holds a reference to journal_, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    CameraEventsJournal events_{journal_};
    MapCameraRig rig_;
    // Points to the component on "A". A test that destroys the object must also clear this
    // pointer.
    RecordingClickable* a_ = nullptr;
};

// One row per line of the gesture table in meta_camera.h.
TEST_F(MetaCameraTest, GesturesFireTheirEventsAndCallsFrameByFrame) {
    struct Case {
        const char* name;
        Pointer pointer;
        std::function<void(Gestures&, Vector2 onA, Vector2 ground)> gesture;
        const char* expected;
    };
    const Case cases[] = {
        {"tap on A", Pointer::Touch, [](Gestures& g, Vector2 a, Vector2) { g.Tap(a); },
         "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch"},
        {"double tap within the window", Pointer::Touch,
         [](Gestures& g, Vector2 a, Vector2) { g.DoubleTap(a); },
         "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch "
         "StartTouch A.Click A.Swipe Tap A.DoubleClick EndTouch"},
        {"two taps outside the window", Pointer::Touch,
         [](Gestures& g, Vector2 a, Vector2) { g.DoubleTap(a, Pointer::Touch, 0.5); },
         "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch "
         "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch"},
        {"drag on A short of the threshold", Pointer::Touch,
         [](Gestures& g, Vector2 a, Vector2) {
             // 30 pixels still count as a tap: Tap and ReleaseClick come although the finger
             // moved.
             g.Drag(a, a + Vector2{30.0f, 0.0f}, 0.1);
         },
         "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch Pan"},
        {"drag on A past the threshold", Pointer::Touch,
         [](Gestures& g, Vector2 a, Vector2) {
             // 200 pixels cancel the tap, and with it A's ReleaseClick. Because the touch began on
             // A, Pan appears only after EndTouch.
             g.Drag(a, a + Vector2{200.0f, 0.0f}, 0.2);
         },
         "StartTouch A.Click A.Swipe TapCanceled EndTouch Pan"},
        {"held on A too long", Pointer::Touch,
         [](Gestures& g, Vector2 a, Vector2) { g.Tap(a, Pointer::Touch, 0.5); },
         "StartTouch A.Click A.Swipe TapCanceled EndTouch"},
        {"tap on the ground", Pointer::Touch, [](Gestures& g, Vector2, Vector2 ground) { g.Tap(ground); },
         "StartTouch Tap EndTouch"},
        {"drag on the ground", Pointer::Touch,
         [](Gestures& g, Vector2, Vector2 ground) {
             // On the ground there is no object to call, and Pan already comes while the finger is
             // down, then again after EndTouch.
             g.Drag(ground, ground + Vector2{0.0f, 200.0f}, 0.2);
         },
         "StartTouch Pan TapCanceled EndTouch Pan"},
        {"pinch", Pointer::Touch,
         [](Gestures& g, Vector2, Vector2 ground) { g.Pinch(ground, 300.0f, 400.0f, 0.2); },
         "TwoTouches EndTouch TwoTouchesEnd"},
        {"mouse click on A", Pointer::Mouse,
         [](Gestures& g, Vector2 a, Vector2) { g.Tap(a, Pointer::Mouse); },
         "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch"},
        {"mouse double click on A", Pointer::Mouse,
         [](Gestures& g, Vector2 a, Vector2) { g.DoubleTap(a, Pointer::Mouse); },
         "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch "
         "StartTouch A.Click A.Swipe Tap A.DoubleClick EndTouch"},
        {"mouse drag on A", Pointer::Mouse,
         [](Gestures& g, Vector2 a, Vector2) {
             g.Drag(a, a + Vector2{200.0f, 0.0f}, 0.2, Pointer::Mouse);
         },
         "StartTouch A.Click A.Swipe TapCanceled EndTouch Pan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The input system and the camera must agree on the pointer, so both are set for every row
        // before its gesture begins.
        input().SetMousePresent(c.pointer == Pointer::Mouse);
        camera().useMouse = c.pointer == Pointer::Mouse;
        journal_.Clear();
        // The row's function takes a non-const reference, hence a named object.
        Gestures g = gestures();
        c.gesture(g, Gestures::ToScreen({0.0f, 0.5f, 0.0f}), Gestures::ToScreen({0.0f, -0.6f, 0.0f}));
        // Some events come a frame after the gesture is over, so the journal is read only after
        // one more Step.
        Step();
        EXPECT_EQ(journal_.Text(), c.expected);
        // Besides ending the glides, this outlasts the double-tap window; otherwise a tap on A
        // could count as the second tap of the row before.
        Settle();
    }
}

class MetaCameraTapLimitsTest : public engine::test::WorldTest {
  protected:
    // Frames of an eighth of a second, so that durations are exact.
    MetaCameraTapLimitsTest() : WorldTest(hayloft::testing::WithFrameTime(0.125)) {}
};

TEST_F(MetaCameraTapLimitsTest, BothTapLimitsAreInclusive) {
    MapCameraRig rig = BuildMapCameraRig();
    // Half a second is exactly four frames here, so a drag can last precisely as long as the
    // limit.
    rig.metaCamera->maxDurationForTap = 0.5f;
    Journal journal;
    CameraEventsJournal events(journal);
    Step();
    struct Case {
        double moveSeconds;  // the drag lasts one frame more than this
        float pixels;
        const char* expected;
    };
    // A drag of 0.375 s is three frames, and the extra one makes 4 * 0.125 = 0.5 s, which still
    // taps. One frame more gives 0.625 s and cancels. Likewise 40 pixels pass and 41 do not, so
    // each failing row breaks just one of the two limits.
    const Case cases[] = {
        {0.375, 40.0f, "StartTouch Pan Tap EndTouch Pan"},          // 0.5 s, 40 px
        {0.5, 40.0f, "StartTouch Pan TapCanceled EndTouch Pan"},    // 0.625 s
        {0.375, 41.0f, "StartTouch Pan TapCanceled EndTouch Pan"},  // 41 px
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moveSeconds << " s, " << c.pixels << " px");
        journal.Clear();
        gestures().Drag({540.0f, 500.0f}, {540.0f + c.pixels, 500.0f}, c.moveSeconds);
        EXPECT_EQ(journal.Text(), c.expected);
        RunFor(1.0);
    }
}

TEST_F(MetaCameraTest, TheObjectLowestOnTheMapWinsAndOnlyTaggedObjectsAreHit) {
    // B overlaps A from below; C lies elsewhere without the tag; D is tagged but offers no calls.
    AddClickable("B", {0.0f, 0.4f, 0.0f}, &journal_);
    AddClickable("C", {0.0f, -0.5f, 0.0f}, &journal_, {0.3f, 0.3f}, /*tagged=*/false);
    AddClickable<Scenery>("D", {0.3f, -0.5f, 0.0f});
    Step();
    struct Case {
        Vector3 at;
        const char* expected;
    };
    // At y 0.45 the finger is over both A (0.5) and B (0.4), and B is called because its y is
    // smaller. At 0.6 only A is under it. C and D give the same events as bare ground.
    const Case cases[] = {
        {{0.0f, 0.45f, 0.0f}, "StartTouch B.Click B.Swipe Tap B.ReleaseClick EndTouch"},
        {{0.0f, 0.6f, 0.0f}, "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch"},
        {{0.0f, -0.5f, 0.0f}, "StartTouch Tap EndTouch"},
        {{0.3f, -0.5f, 0.0f}, "StartTouch Tap EndTouch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        journal_.Clear();
        gestures().TapWorld(c.at);
        EXPECT_EQ(journal_.Text(), c.expected);
        // Half a second between taps is already outside the double-tap window, as the gesture
        // table shows, so a second starts the next row afresh.
        RunFor(1.0);
    }
}

// The second tap uses up the first one. The third is then neither a single nor a double tap: A
// gets Click and Swipe, but no ReleaseClick and no DoubleClick.
TEST_F(MetaCameraTest, AThirdTapInsideTheWindowOfTheFirstCallsOnlyOnClick) {
    const Vector2 onA = Gestures::ToScreen({0.0f, 0.5f, 0.0f});
    gestures().DoubleTap(onA);
    Step();
    gestures().Tap(onA);
    EXPECT_EQ(journal_.Text(),
              "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch "
              "StartTouch A.Click A.Swipe Tap A.DoubleClick EndTouch "
              "StartTouch A.Click A.Swipe Tap EndTouch");
}

TEST_F(MetaCameraTest, ATouchThatBeginsOnTheInterfaceIsNotAcceptedAndForgetsAWaitingTap) {
    engine::Canvas* canvas = MakeCanvas("Hud");
    MakeImage("Bar", canvas->gameObject(), {540.0f, 100.0f}, {1080.0f, 200.0f});
    Step();
    const Vector2 onA = Gestures::ToScreen({0.0f, 0.5f, 0.0f});
    // Leaves a tap on A waiting for a second one, which the touch on the bar then has to wipe out.
    gestures().Tap(onA);
    journal_.Clear();
    gestures().Tap({540.0f, 100.0f});
    // There is no StartTouch, since the touch was not accepted, yet its end is still reported.
    EXPECT_EQ(journal_.Text(), "TapCanceled EndTouch");
    EXPECT_FALSE(camera().CanTap());  // the pointer is still over the bar

    journal_.Clear();
    gestures().Tap(onA);  // within the window of the first tap, which the bar made it forget
    // DoubleClick would show that the first tap was still remembered. ReleaseClick is missing as
    // well, as with a third tap.
    EXPECT_EQ(journal_.Text(), "StartTouch A.Click A.Swipe Tap EndTouch");
    EXPECT_TRUE(camera().CanTap());

    RunFor(1.0);
    // With the interface ignored, the same tap on the bar is accepted and behaves like a tap on
    // the ground.
    camera().ignoreUI = true;
    journal_.Clear();
    gestures().Tap({540.0f, 100.0f});
    EXPECT_EQ(journal_.Text(), "StartTouch Tap EndTouch");
}

TEST_F(MetaCameraTest, APinchZoomsWithinTheExtendedRangeAndEasesBackIntoTheRestRange) {
    struct Case {
        float fromDistance;
        float toDistance;
        float whilePinching;
        float afterwards;
    };
    // The size asked for is the old one times the start distance over the end distance: 1.3 * 200
    // / 400 = 0.65, 1.3 * 400 / 300 = 1.7333 and 1.3 * 150 / 30 = 6.5. While the fingers are down
    // the size keeps to 1.0 to 2.6; afterwards it returns to 1.1 to 2.5.
    const Case cases[] = {
        {200.0f, 400.0f, 1.0f, 1.1f},        // 0.65 asked, held at 1.0, back to 1.1
        {400.0f, 300.0f, 1.7333f, 1.7333f},  // within the rest range: it stays
        {150.0f, 30.0f, 2.6f, 2.5f},         // 6.5 asked, held at 2.6, back to 2.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromDistance << " -> " << c.toDistance);
        // The last argument forces the call through even if a zoom is still running, so each row
        // starts from 1.3.
        camera().ReScale(1.3f, true, true);
        Step();
        gestures().Pinch({540.0f, 960.0f}, c.fromDistance, c.toDistance, 0.25);
        // Read before any more frames run, while the size is still where the fingers left it.
        EXPECT_NEAR(camera().OrthographicSize(), c.whilePinching, 1e-3f);
        RunFor(1.5);
        EXPECT_NEAR(camera().OrthographicSize(), c.afterwards, 1e-3f);
        // The scene's real camera must end at the same size as the one MetaCamera reports.
        EXPECT_NEAR(rig_.camera->orthographicSize(), c.afterwards, 1e-3f);
    }
}

TEST_F(MetaCameraTest, TwoFingersRaiseTheirEventsAndForwardNothingToTheObjectOfTheFirst) {
    const Vector2 onA = Gestures::ToScreen({0.0f, 0.5f, 0.0f});
    input().TouchDown(0, onA);
    Step();
    // Counted before the second finger lands. An unchanged count afterwards proves that no further
    // swipe was forwarded, even though finger 0 stays on A.
    const int swipes = a_->swipes;
    input().TouchDown(1, onA + Vector2{300.0f, 0.0f});
    Step(3);
    input().TouchMove(1, onA + Vector2{350.0f, 0.0f});
    Step();
    EXPECT_EQ(a_->swipes, swipes);
    input().TouchUp(0, onA);
    input().TouchUp(1, onA + Vector2{350.0f, 0.0f});
    Step();
    EXPECT_EQ(journal_.Text(), "StartTouch A.Click A.Swipe TwoTouches");
    // The frame that lifts both fingers does not report the end yet; EndTouch and TwoTouchesEnd
    // follow within the next frames.
    Step(3);
    EXPECT_EQ(journal_.Text(), "StartTouch A.Click A.Swipe TwoTouches EndTouch TwoTouchesEnd");

    // A later pinch, with no finger on A, reaches A neither.
    gestures().Pinch(onA, 200.0f, 300.0f, 0.2);
    Step();
    EXPECT_EQ(a_->swipes, swipes);
}

TEST_F(MetaCameraTest, DraggingTheGroundPansTheMapWithTheFingerWithinTheLimitCircle) {
    struct Case {
        float maxDistance;
        Vector2 dragPixels;
        Vector2 aimEnd;
    };
    const float unit = kPixelsPerUnit;
    // The aim moves against the finger, so that the ground stays under it: 0.3 units to the right
    // take the aim to -0.3. In the last row the aim would go to (-0.3, -0.4), which is 0.5 from
    // the origin; scaled by 0.2 / 0.5 it becomes (-0.12, -0.16).
    const Case cases[] = {
        {12.0f, {0.3f * unit, 0.0f}, {-0.3f, 0.0f}},  // the map follows the finger
        {12.0f, {0.0f, -0.4f * unit}, {0.0f, 0.4f}},
        {0.2f, {0.3f * unit, 0.4f * unit}, {-0.12f, -0.16f}},  // 0.5 away: onto the circle of 0.2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dragPixels.x << ", " << c.dragPixels.y);
        camera().maxIntercectionDistance = c.maxDistance;
        // The expected positions are measured from the origin, so the aim has to be back there,
        // and at rest, before each drag.
        camera().MoveTo({0.0f, 0.0f, 0.0f});
        Settle();
        gestures().Drag({540.0f, 960.0f}, Vector2{540.0f, 960.0f} + c.dragPixels, 0.3);
        Settle();
        EXPECT_NEAR(aim().x, c.aimEnd.x, 2e-3f);
        EXPECT_NEAR(aim().y, c.aimEnd.y, 2e-3f);
    }
}

// Separates the two positions a pan changes: the camera, which the confiner stops at the edge of
// its box, and the aim it follows, which can run further and is then brought back.
TEST_F(MetaCameraTest, TheConfinerStopsAPanAndTheAimIsPulledBackToTheCamera) {
    // The view is 1.4625 x 2.6 wide; in a box of 3 x 3 the camera's centre keeps to |x| <= 0.769.
    rig_.bounds->SetSize({3.0f, 3.0f});
    camera().ReScale(1.3f, true, true);
    // The finger travels 1.5 units, about twice what the box allows, so the pan is sure to meet
    // the edge.
    gestures().Drag({200.0f, 960.0f}, {200.0f + 1.5f * kPixelsPerUnit, 960.0f}, 0.3);
    RunFor(2.0);
    EXPECT_NEAR(rig_.camera->transform().position().x, -0.769f, 1e-3f);
    Settle();
    EXPECT_NEAR(rig_.camera->transform().position().x, -0.769f, 1e-3f);
    // The slack is 0.1, with 0.01 for the glide's remainder, so the aim may rest no further out
    // than about -0.879.
    EXPECT_GT(aim().x, -0.769f - 0.11f);  // pulled back to within the confiner's slack
    EXPECT_LE(rig_.confiner->GetCameraDisplacementDistance(), 0.1f + 1e-3f);
}

TEST_F(MetaCameraTest, ZoomedOutTheMapStillFollowsAFingerThatIsDown) {
    camera().ReScale(2.5f, true, true);
    Step();
    // At size 2.5 the view is 5 units high, so one unit is 384 pixels and the finger moves the map
    // by exactly one unit.
    const float unit = 1920.0f / 5.0f;
    input().TouchDown(0, {540.0f, 960.0f});
    Step();
    input().TouchMove(0, {540.0f + unit, 960.0f});
    RunFor(1.0);
    // The aim must move during the touch itself; a pan applied only on release would still be at 0
    // here.
    EXPECT_LT(aim().x, -0.3f);  // on its way to -1 while the finger is still down
    input().TouchUp(0, {540.0f + unit, 960.0f});
    Settle();
    EXPECT_NEAR(aim().x, -1.0f, 2e-3f);
}

// Sends a tap, a drag and a pinch to a locked camera; events, aim and zoom must all stay as they
// were.
TEST_F(MetaCameraTest, WhileLockedTouchesDoNothingUntilUnlocked) {
    const Vector2 onA = Gestures::ToScreen({0.0f, 0.5f, 0.0f});
    camera().SetCameraControl(false);
    gestures().Tap(onA);
    gestures().Drag({540.0f, 900.0f}, {540.0f, 1300.0f}, 0.2);
    gestures().Pinch({540.0f, 960.0f}, 200.0f, 400.0f, 0.2);
    Step();
    EXPECT_EQ(journal_.Text(), "");
    EXPECT_EQ(aim(), (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(camera().OrthographicSize(), 1.3f, 1e-6f);

    camera().SetCameraControl(true);
    gestures().Tap(onA);
    // ReleaseClick rather than DoubleClick: the tap made under the lock was not kept as a first
    // tap.
    EXPECT_EQ(journal_.Text(), "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch");
}

// Takes the lock while the finger or button is down. Swipes stop at once, but the release still
// produces TapCanceled and EndTouch, so whoever reacted to the start also learns of the end.
TEST_F(MetaCameraTest, ALockTakenDuringATouchStillLetsItEnd) {
    for (Pointer pointer : {Pointer::Touch, Pointer::Mouse}) {
        SCOPED_TRACE(pointer == Pointer::Touch ? "touch" : "mouse");
        input().SetMousePresent(pointer == Pointer::Mouse);
        camera().useMouse = pointer == Pointer::Mouse;
        journal_.Clear();
        const Vector2 onA = Gestures::ToScreen({0.0f, 0.5f, 0.0f});
        if (pointer == Pointer::Touch) {
            input().TouchDown(0, onA);
        } else {
            input().MouseMove(onA);
            input().MouseButtonDown(0);
        }
        Step(2);
        // Compared after two locked frames: with the pointer still on A, an unlocked camera would
        // go on calling Swipe.
        const int swipes = a_->swipes;
        camera().TemporaryLockCamera(true);
        Step(2);
        EXPECT_EQ(a_->swipes, swipes);
        if (pointer == Pointer::Touch) {
            input().TouchUp(0, onA);
        } else {
            input().MouseButtonUp(0);
        }
        Step();
        // The item under the finger hears the end (and ends its drag); nothing is tapped.
        EXPECT_EQ(journal_.Text(), "StartTouch A.Click A.Swipe TapCanceled EndTouch");
        journal_.Clear();
        gestures().Tap(onA, pointer);
        // The release did not lift this lock, unlike one taken inside a tap handler, which the
        // next test covers.
        EXPECT_EQ(journal_.Text(), "");  // the lock stays
        camera().TemporaryLockCamera(false);
        RunFor(1.0);
    }
}

TEST_F(MetaCameraTest, TheEndOfATouchUnlocksALockTakenByItsOwnTapHandlers) {
    // The handler runs between the start and the end of the touch, so the lock is taken while that
    // touch is still being processed.
    auto lockOnTap =
        Zeth::MetaCamera::OnTap().Subscribe([this](Vector2) { camera().SetCameraControl(false); });
    gestures().TapWorld({0.0f, 0.5f, 0.0f});
    // Dropping the subscription keeps the second tap from locking again, so its journal shows only
    // whether the first lock was lifted.
    lockOnTap.Reset();
    journal_.Clear();
    // Long enough for the second tap to be a single one, with ReleaseClick instead of DoubleClick.
    RunFor(1.0);
    gestures().TapWorld({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(journal_.Text(), "StartTouch A.Click A.Swipe Tap A.ReleaseClick EndTouch");
}

TEST_F(MetaCameraTest, AClickableDestroyedDuringItsTouchIsNotCalledAgain) {
    const Vector2 onA = Gestures::ToScreen({0.0f, 0.5f, 0.0f});
    input().TouchDown(0, onA);
    Step();
    engine::Destroy(&a_->gameObject());  // merged away, say
    // The component goes with its object, so the pointer must not be used from here on.
    a_ = nullptr;
    Step();
    // Five moves of 40 pixels add up to 200, well beyond the tap limit, which is why the end
    // brings TapCanceled.
    for (int i = 1; i <= 5; ++i) {
        input().TouchMove(0, onA + Vector2{0.0f, 40.0f * static_cast<float>(i)});
        Step();
    }
    input().TouchUp(0, onA + Vector2{0.0f, 200.0f});
    Step();
    // The swipe of the frame it was destroyed in reached it; nothing after its destruction did.
    EXPECT_EQ(journal_.Text(), "StartTouch A.Click A.Swipe TapCanceled EndTouch Pan");
    Settle();
    EXPECT_NEAR(aim().y, 0.0f, 1e-3f);  // the touch that began on it never panned the map

    // Two fingers after it: nothing to forward to.
    gestures().Pinch(onA, 200.0f, 300.0f, 0.2);
    Step();
}

// A running zoom turns away calls that are not forced, whatever their second argument, while a
// forced one replaces it.
TEST_F(MetaCameraTest, AnAnimatedZoomDropsUnforcedCallsAndSettlesOnItsTarget) {
    camera().ReScale(2.5f, false, false);
    Step(10);
    const float midway = camera().OrthographicSize();
    EXPECT_GT(midway, 1.3f);
    EXPECT_LT(midway, 2.5f);
    camera().ReScale(1.1f, false, false);  // dropped: one runs
    camera().ReScale(2.0f, true, false);   // dropped too
    Step();
    // Had the call for 1.1 been taken, the size would now be falling instead of still rising.
    EXPECT_GT(camera().OrthographicSize(), midway);
    RunFor(1.5);
    // Compared for equality, not nearness: the animation has to finish on the target value itself.
    EXPECT_EQ(camera().OrthographicSize(), 2.5f);

    camera().ReScale(1.1f, false, false);  // the last one has ended: this one runs
    Step(10);
    camera().ReScale(2.0f, true, true);  // forced: the animation stops
    RunFor(1.5);
    // If the zoom to 1.1 had gone on underneath, the size would not have stayed at 2.0.
    EXPECT_EQ(camera().OrthographicSize(), 2.0f);
}

// Starts a second glide during the first, then one while the time scale is 0. The final positions
// are compared exactly, so a glide has to land on its target and not merely come close.
TEST_F(MetaCameraTest, MoveToGlidesOnceAtATimeAndArrivesEvenIfBegunWhileTimeStood) {
    camera().MoveTo({1.0f, 1.0f, 5.0f});
    RunFor(0.5);
    const Vector3 halfway = aim();
    EXPECT_GT(halfway.x, 0.0f);
    EXPECT_LT(halfway.x, 1.0f);
    camera().MoveTo({-1.0f, 0.0f, 0.0f});  // the first glide stops where it is
    Step();
    EXPECT_LT(aim().x, halfway.x);
    // The target's y is 0, so a value above it shows the new glide setting out from where the
    // first stopped instead of jumping.
    EXPECT_GT(aim().y, 0.0f);
    RunFor(1.5);
    EXPECT_EQ(aim(), (Vector3{-1.0f, 0.0f, 0.0f}));

    engine::Time::SetTimeScale(0.0f);
    camera().MoveTo({0.5f, -0.5f, 0.0f});
    // Five frames pass but no scaled time does, so the aim must not move. The glide is kept and
    // runs once the scale is 1 again.
    Step(5);
    EXPECT_EQ(aim(), (Vector3{-1.0f, 0.0f, 0.0f}));
    engine::Time::SetTimeScale(1.0f);
    RunFor(1.5);
    EXPECT_EQ(aim(), (Vector3{0.5f, -0.5f, 0.0f}));
}

TEST_F(MetaCameraTest, TheWheelZoomsAboutThePointerAndTheRightButtonSnapsBack) {
    input().SetMousePresent(true);
    camera().useMouse = true;
    struct Case {
        float wheel;
        float afterWheel;
        float afterRightButton;
    };
    // A turn of 1 halves the size and a turn of -1 doubles it: 1.3 becomes 0.65, held at 1.0, or
    // 2.6, which is just the end of the range.
    const Case cases[] = {
        {1.0f, 1.0f, 1.1f},   // halved to 0.65, held at 1.0
        {-1.0f, 2.6f, 2.5f},  // doubled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wheel);
        camera().ReScale(1.3f, true, true);
        gestures().Scroll({540.0f, 960.0f}, c.wheel);
        RunFor(1.5);
        EXPECT_NEAR(camera().OrthographicSize(), c.afterWheel, 1e-4f);  // no snap-back on the mouse path
        // The right button does what lifting the fingers does after a pinch: it brings the size to
        // the nearer end of the rest range, 1.1 or 2.5.
        input().MouseButtonDown(1);
        Step();
        input().MouseButtonUp(1);
        RunFor(1.5);
        EXPECT_NEAR(camera().OrthographicSize(), c.afterRightButton, 1e-4f);
    }
}

// The desktop's pinch, as its front end feeds it: the left button is finger 0 as well, and Ctrl adds
// finger 1 at the mouse's mirror image through the middle of the screen. Whichever comes first, the
// two fingers zoom, and the zoom eases back into its rest range once both are up.
TEST_F(MetaCameraTest, WithAMousePresentTwoFingersStillPinch) {
    input().SetMousePresent(true);
    camera().useMouse = true;
    const Vector2 middle{540.0f, 960.0f};
    for (const bool ctrlFirst : {false, true}) {
        SCOPED_TRACE(ctrlFirst ? "Ctrl, then the button" : "the button, then Ctrl");
        camera().ReScale(1.3f, true, true);
        Step();
        journal_.Clear();
        // 100 pixels below the middle puts the mirrored finger 100 above it, so the two start 200
        // pixels apart.
        Vector2 mouse = middle - Vector2{0.0f, 100.0f};  // the ground below the middle
        input().MouseMove(mouse);
        input().MouseButtonDown(0);
        // The left button and finger 0 go down together at one point, so the camera sees both
        // inputs for the same press.
        input().TouchDown(0, mouse);
        if (ctrlFirst) {
            input().TouchDown(1, middle * 2.0f - mouse);
        }
        Step();
        // Here the button has had a frame to itself, which is enough for the camera to report
        // StartTouch before the second finger arrives.
        if (!ctrlFirst) {
            input().TouchDown(1, middle * 2.0f - mouse);
            Step();
        }
        for (int i = 1; i <= 10; ++i) {  // the fingers spread from 200 to 400 pixels apart
            // Each round moves both fingers 10 pixels outwards. After ten they are 400 apart,
            // which asks for 1.3 * 200 / 400 = 0.65.
            mouse = middle - Vector2{0.0f, 100.0f + 10.0f * static_cast<float>(i)};
            input().MouseMove(mouse);
            input().TouchMove(0, mouse);
            input().TouchMove(1, middle * 2.0f - mouse);
            Step();
        }
        EXPECT_NEAR(camera().OrthographicSize(), 1.0f, 1e-3f);  // 0.65 asked, held at 1.0
        input().TouchUp(1, middle * 2.0f - mouse);
        input().TouchUp(0, mouse);
        input().MouseButtonUp(0);
        RunFor(1.5);
        EXPECT_NEAR(camera().OrthographicSize(), 1.1f, 1e-3f);
        // When both fingers land in the same frame the touch is a pinch from the start, so no
        // StartTouch precedes TwoTouches.
        EXPECT_EQ(journal_.Text(), ctrlFirst ? "TwoTouches EndTouch TwoTouchesEnd"
                                             : "StartTouch TwoTouches EndTouch TwoTouchesEnd");

        // Afterwards the mouse pans again on its own.
        journal_.Clear();
        // The usual sequence of a ground drag shows that no trace of the two fingers is left to
        // block the mouse.
        gestures().Drag({540.0f, 300.0f}, {540.0f, 500.0f}, 0.2, Pointer::Mouse);
        EXPECT_EQ(journal_.Text(), "StartTouch Pan TapCanceled EndTouch Pan");
        Settle();
    }
}

TEST_F(MetaCameraTest, AnObjectMovedToTheScreenEdgePansTheView) {
    camera().useThickness = true;
    const Vector2 onA = Gestures::ToScreen({0.0f, 0.5f, 0.0f});
    input().TouchDown(0, onA);
    Step();
    // Five pixels below the top of the 1920-pixel screen, where holding the object makes the view
    // move on by itself.
    input().TouchMove(0, {onA.x, 1915.0f});
    RunFor(0.5);
    // The aim rises at panSpeed units a second, so half a second gives half of panSpeed; the
    // tolerance leaves room for a few frames.
    EXPECT_NEAR(aim().y, 0.5f * camera().panSpeed, 0.05f);
    input().TouchUp(0, {onA.x, 1915.0f});
    Step();
}

TEST_F(MetaCameraTest, ATapReportsThePlayerActiveThreeTimes) {
    int active = 0;
    auto counting = Zeth::PlayerActivity::PlayerActive().Subscribe([&active] { ++active; });
    gestures().TapWorld({0.0f, 0.5f, 0.0f});
    // Start and end of the touch count once each, as for the drag below, and the tap itself adds
    // the third.
    EXPECT_EQ(active, 3);
    gestures().Drag({540.0f, 500.0f}, {540.0f, 900.0f}, 0.2);
    EXPECT_EQ(active, 5);  // start and end
}

// A later camera does not replace the first. Nor does it move up when the first is destroyed: the
// instance is then null until another camera is created.
TEST_F(MetaCameraTest, TheFirstLiveCameraIsTheInstance) {
    EXPECT_EQ(Zeth::MetaCamera::Instance(), rig_.metaCamera);
    auto* second = engine::GameObject::Create("Second")->AddComponent<Zeth::MetaCamera>();
    Step();
    EXPECT_EQ(Zeth::MetaCamera::Instance(), rig_.metaCamera);
    engine::Destroy(&rig_.metaCamera->gameObject());
    Step();
    EXPECT_EQ(Zeth::MetaCamera::Instance(), nullptr);
    auto* third = engine::GameObject::Create("Third")->AddComponent<Zeth::MetaCamera>();
    Step();
    EXPECT_EQ(Zeth::MetaCamera::Instance(), third);
    (void)second;
}

class PlayerActivityTest : public engine::test::WorldTest {
  protected:
    // Frames of 1/64 s, so that 2 s is 128 whole frames.
    PlayerActivityTest() : WorldTest(hayloft::testing::WithFrameTime(1.0 / 64.0)) {}
};

// Asks for the signal in every frame and notes the frames in which it is really raised. Only the
// gaps are checked, so the test does not depend on when the first one comes.
TEST_F(PlayerActivityTest, TheThrottledSignalIsRaisedOncePerTwoSecondsOfFrames) {
    std::vector<int> raisedAt;
    int frame = 0;
    auto noted = Zeth::PlayerActivity::PlayerActive().Subscribe([&] { raisedAt.push_back(frame); });
    for (frame = 0; frame < 400; ++frame) {
        Step();
        Zeth::PlayerActivity::OnPlayerActiveLimit();
    }
    // Three signals span 2 * 128 = 256 of the 400 frames; the assert guards the indexing below.
    ASSERT_GE(raisedAt.size(), 3u);
    EXPECT_EQ(raisedAt[1] - raisedAt[0], 128);
    EXPECT_EQ(raisedAt[2] - raisedAt[1], 128);
}

}  // namespace
