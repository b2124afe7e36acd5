/*
 * Sends touches and mouse input through the event system and checks which element is hit, pressed,
 * selected and clicked. Input goes to the fixture's simulated devices, and a Step() lets the event
 * system handle it; a press and a release over the same button then raise its onClick.
 * ClickCounter records these clicks, while WorldTapProbe records the touches that are left to the
 * scene. Canvas order and sibling order decide which element is on top, and masks, groups and
 * disabled components take candidates out.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Counts the clicks of a button.
struct ClickCounter {
    // The listener captures this, so a counter must stay at its address while it is subscribed.
    // Being declared before subscription, clicks is set to 0 before a click can arrive.
    explicit ClickCounter(Button& button) : subscription(button.onClick().Subscribe([this] { ++clicks; })) {}
    int clicks = 0;
    Subscription subscription;
};

// World code in the manner of the map's camera: a finger that goes down over the interface is left
// to it; any other hits the colliders under it.
class WorldTapProbe final : public Component {
  public:
    std::vector<std::string> hits;

  private:
    // A finger is judged in the frame in which it goes down, so the event system must already know
    // what lies under it when this runs. Otherwise a tap on a button would also hit the collider
    // behind it.
    void Update() override {
        for (const Touch& touch : Input::touches()) {
            // Later phases are skipped, so a finger that is held counts once.
            if (touch.phase != TouchPhase::Began) {
                continue;
            }
            const EventSystem* events = EventSystem::current();
            // Without an event system nothing can claim the finger, so it goes to the world.
            if (events != nullptr && events->IsPointerOverGameObject(touch.fingerId)) {
                continue;
            }
            const Vector3 world = Camera::main()->ScreenToWorldPoint(Vector3(touch.position));
            if (const Collider2D* collider = Physics2D::OverlapPoint(Vector2(world))) {
                hits.push_back(collider->gameObject().name());
            }
        }
    }
};

class EventSystemTest : public test::UiTest {};

TEST_F(EventSystemTest, ATouchOnAButtonClicksItAndDoesNotReachTheColliderBehind) {
    auto* cameraObject = GameObject::Create("Main Camera");
    // The probe asks for Camera::main(), which finds its camera by this tag.
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<Camera>();  // 192 pixels to the unit
    // At 192 pixels to the unit the barn covers 768 x 768 pixels around the screen centre, so the
    // button at the centre lies in front of it.
    GameObject::Create("Barn")->AddComponent<BoxCollider2D>()->SetSize({4.0f, 4.0f});
    auto* probe = GameObject::Create("Probe")->AddComponent<WorldTapProbe>();
    Canvas* canvas = MakeCanvas("Canvas");
    Button* shop = MakeButton("Shop", canvas->gameObject(), {540.0f, 960.0f});
    ClickCounter counter(*shop);
    Step();

    gestures().Tap({540.0f, 960.0f});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_TRUE(probe->hits.empty());

    // 240 pixels above the centre are 1.25 units, still inside the barn's half height of 2.
    gestures().Tap({540.0f, 1200.0f});  // the barn, beside the button
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(probe->hits, (std::vector<std::string>{"Barn"}));
}

TEST_F(EventSystemTest, ATapOnAButtonClicksIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Play", canvas->gameObject(), {540.0f, 300.0f});
    ClickCounter counter(*button);
    Step();

    input().TouchDown(0, {560.0f, 320.0f});
    Step();
    // Pressing and selecting happen when the finger goes down; the click waits for the release.
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(eventSystem_->IsPointerOverGameObject(0));
    EXPECT_EQ(eventSystem_->currentSelectedGameObject(), &button->gameObject());
    EXPECT_EQ(counter.clicks, 0);

    input().TouchUp(0, {560.0f, 320.0f});
    Step();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_FALSE(button->isPressed());
    // The ended finger still answers in its last frame, and is gone in the next.
    EXPECT_TRUE(eventSystem_->IsPointerOverGameObject(0));
    Step();
    EXPECT_FALSE(eventSystem_->IsPointerOverGameObject(0));

    gestures().Tap({900.0f, 1500.0f});  // beside it
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(eventSystem_->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, TheMouseClicksWithItsLeftButtonAndHoversOnlyWhenPresent) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Play", canvas->gameObject(), {540.0f, 300.0f});
    ClickCounter counter(*button);
    Step();

    gestures().Tap({540.0f, 300.0f}, test::Pointer::Mouse);
    EXPECT_EQ(counter.clicks, 1);
    // Button 1 is the right one: a full press and release over the button must leave the count
    // alone.
    input().MouseButtonDown(1);
    Step();
    input().MouseButtonUp(1);
    Step();
    EXPECT_EQ(counter.clicks, 1);

    // Hovering needs a mouse: without one the pointer is only where the last touch was.
    EXPECT_FALSE(eventSystem_->IsPointerOverGameObject());
    // No move is needed for the hover: the pointer still stands where the mouse tap left it, over
    // the button.
    input().SetMousePresent(true);
    Step();
    EXPECT_TRUE(eventSystem_->IsPointerOverGameObject());
    input().MouseMove({10.0f, 10.0f});
    Step();
    EXPECT_FALSE(eventSystem_->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TheTopmostElementTakesTheTouch) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Button* under = MakeButton("Under", high->gameObject(), {540.0f, 300.0f});
    Button* over = MakeButton("Over", high->gameObject(), {540.0f, 300.0f});  // later sibling: on top
    Button* lowCanvas = MakeButton("LowCanvas", low->gameObject(), {540.0f, 300.0f});
    ClickCounter underClicks(*under), overClicks(*over), lowClicks(*lowCanvas);
    Step();

    gestures().Tap({540.0f, 300.0f});
    EXPECT_EQ(overClicks.clicks, 1);
    EXPECT_EQ(underClicks.clicks + lowClicks.clicks, 0);

    const auto hits = eventSystem_->RaycastAll({540.0f, 300.0f});
    ASSERT_EQ(hits.size(), 3u);
    // Canvas sorting order decides first and sibling order only within a canvas, so both buttons
    // of High come before the one of Low.
    EXPECT_EQ(hits[0].gameObject.Get(), &over->gameObject());
    EXPECT_EQ(hits[1].gameObject.Get(), &under->gameObject());
    EXPECT_EQ(hits[2].gameObject.Get(), &lowCanvas->gameObject());

    // With over gone, under would take the tap, but an order of -1 also puts its whole canvas
    // beneath Low at 0.
    over->gameObject().SetActive(false);
    high->SetSortingOrder(-1);
    gestures().Tap({540.0f, 300.0f});
    EXPECT_EQ(lowClicks.clicks, 1);
}

TEST_F(EventSystemTest, WhatTakesNoRaycastsLetsTheTouchThrough) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 1);
    Button* target = MakeButton("Target", back->gameObject(), {540.0f, 300.0f});
    Image* cover = MakeImage("Cover", front->gameObject(), {540.0f, 300.0f}, {1080.0f, 600.0f});
    ClickCounter counter(*target);
    Step();

    gestures().Tap({540.0f, 300.0f});
    EXPECT_EQ(counter.clicks, 0);  // the cover takes it

    // Four ways of letting a touch through follow, each undone before the next is tried, so none
    // can lean on another. The final count of 4 needs every one of them to work.
    cover->SetRaycastTarget(false);
    gestures().Tap({540.0f, 300.0f});
    cover->SetRaycastTarget(true);
    auto* group = front->gameObject().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    gestures().Tap({540.0f, 300.0f});
    group->SetBlocksRaycasts(true);
    front->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    gestures().Tap({540.0f, 300.0f});
    front->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    front->SetEnabled(false);
    gestures().Tap({540.0f, 300.0f});
    EXPECT_EQ(counter.clicks, 4);
}

TEST_F(EventSystemTest, AButtonThatIsNotInteractableTakesTheTouchWithoutClicking) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Locked", canvas->gameObject(), {540.0f, 300.0f});
    ClickCounter counter(*button);
    Step();

    // The button's own flag and then a group above it are switched off in turn, so either must be
    // enough to stop the click.
    button->SetInteractable(false);
    gestures().Tap({540.0f, 300.0f});
    button->SetInteractable(true);
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    gestures().Tap({540.0f, 300.0f});
    EXPECT_EQ(counter.clicks, 0);
    group->SetInteractable(true);
    gestures().Tap({540.0f, 300.0f});
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(EventSystemTest, ReleasingAwayFromTheButtonOrCancellingDoesNotClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Play", canvas->gameObject(), {540.0f, 300.0f});
    ClickCounter counter(*button);
    Step();

    // The finger goes down on the button but comes up 600 pixels higher, which must not count as a
    // click.
    gestures().Drag({540.0f, 300.0f}, {540.0f, 900.0f}, kShortDrag);
    EXPECT_EQ(counter.clicks, 0);

    input().TouchDown(1, {540.0f, 300.0f});
    Step();
    // Cancelling ends the press as a release would, but raises no click.
    input().TouchCancel(1);
    Step();
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(EventSystemTest, AMaskClipsTheHitsOfWhatIsBelowIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport = MakeRect("Viewport", canvas->gameObject(), {540.0f, 500.0f}, {400.0f, 400.0f});
    viewport->gameObject().AddComponent<RectMask2D>();
    // Half inside the viewport, half below it.
    Button* item = MakeButton("Item", viewport->gameObject(), {200.0f, 0.0f}, {200.0f, 200.0f});
    ClickCounter counter(*item);
    Step();

    // The viewport spans y 300 to 700 and the item y 200 to 400. At 250 the item is there but
    // clipped; at 350 it lies inside the mask.
    gestures().Tap({540.0f, 250.0f});  // outside the mask
    EXPECT_EQ(counter.clicks, 0);
    gestures().Tap({540.0f, 350.0f});
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* left = MakeButton("Left", canvas->gameObject(), {200.0f, 300.0f});
    Button* right = MakeButton("Right", canvas->gameObject(), {800.0f, 300.0f});
    ClickCounter leftClicks(*left), rightClicks(*right);
    Step();

    input().TouchDown(0, {200.0f, 300.0f});
    input().TouchDown(1, {800.0f, 300.0f});
    Step();
    EXPECT_TRUE(left->isPressed());
    EXPECT_TRUE(right->isPressed());
    // The second finger is lifted first and in a frame of its own, so each press has to be
    // remembered by its finger.
    input().TouchUp(1, {800.0f, 300.0f});
    Step();
    input().TouchUp(0, {200.0f, 300.0f});
    Step();

    EXPECT_EQ(leftClicks.clicks, 1);
    EXPECT_EQ(rightClicks.clicks, 1);
}

TEST_F(EventSystemTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Play", canvas->gameObject(), {540.0f, 300.0f});
    // Subscribed ahead of the counter: with listeners called in that order, an exception that
    // ended the round would leave the count at 0.
    auto failing = button->onClick().Subscribe([] { throw std::runtime_error("no coins"); });
    ClickCounter counter(*button);
    Step();

    gestures().Tap({540.0f, 300.0f});

    EXPECT_EQ(counter.clicks, 1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no coins"));
}

TEST_F(EventSystemTest, ClickingDestroysOrDisablesWhatWasClickedSafely) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* close = MakeButton("Close", canvas->gameObject(), {540.0f, 300.0f});
    // The listener takes away both the clicked canvas and the event system that is still
    // delivering the click. Destroy() waits for the end of the frame, so the button outlives its
    // own callback.
    auto closes = close->onClick().Subscribe([canvas, this] {
        Destroy(&canvas->gameObject());
        eventSystem_->gameObject().SetActive(false);
    });
    Step();

    gestures().Tap({540.0f, 300.0f});
    Step();

    EXPECT_EQ(EventSystem::current(), nullptr);
    // The event system is back but the canvas is gone, so this tap must find nothing, not the
    // button pressed before.
    eventSystem_->gameObject().SetActive(true);
    gestures().Tap({540.0f, 300.0f});
    EXPECT_FALSE(eventSystem_->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, WithoutAnEventSystemNothingIsOverTheInterface) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Play", canvas->gameObject(), {540.0f, 300.0f});
    ClickCounter counter(*button);
    // Canvas and button stay in place, so the absent event system is the one reason for the
    // missing click. The Step() carries out the destruction.
    Destroy(&eventSystem_->gameObject());
    Step();

    gestures().Tap({540.0f, 300.0f});

    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_EQ(counter.clicks, 0);
}

}  // namespace
}  // namespace engine
