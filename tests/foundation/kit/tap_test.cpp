/*
 * Drives a Tap component that sits on a box collider and counts the single and double taps it
 * reports. The fixture builds the camera, the collider object and the two subscriptions for each
 * test. One test calls OnPointerPressed directly to control the time between presses, the other
 * taps points in the world, so that the press has to find the collider first.
 */
#include "foundation/kit/tap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/testing/world_test.h"

namespace {

class TapTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        (void)cameraObject->AddComponent<engine::Camera>();
        auto* object = engine::GameObject::Create("Well");
        (void)object->AddComponent<engine::BoxCollider2D>();
        tap_ = object->AddComponent<Tap>();
        singles_ = tap_->SingleTapEvent().Subscribe([this] { ++singles; });
        doubles_ = tap_->DoubleTapEvent().Subscribe([this] { ++doubles; });
        Step();
    }

    Tap* tap_ = nullptr;
    int singles = 0;
    int doubles = 0;
    engine::Subscription singles_;
    engine::Subscription doubles_;
};

TEST_F(TapTest, PairsOfPressesAreDoubleTapsOnlyWithinTheDelay) {
    struct Case {
        double secondPressAfter;  // s
        int singlesAtEnd;
        int doublesAtEnd;
    };
    const Case cases[] = {
        {0.30, 0, 1},  // one double tap, no single tap
        {0.40, 2, 0},  // a single tap at about 0.35 s, then the second press pends and reports
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the counts of the previous case have to go.
        singles = 0;
        doubles = 0;
        tap_->OnPointerPressed();
        RunFor(c.secondPressAfter);
        // At 0.40 s the first press has already been reported by itself; at 0.30 s it is still
        // pending, and the second press turns it into a double tap.
        if (c.secondPressAfter > 0.35) {
            EXPECT_EQ(singles, 1);
        }
        tap_->OnPointerPressed();
        RunFor(0.5);
        EXPECT_EQ(singles, c.singlesAtEnd) << c.secondPressAfter;
        EXPECT_EQ(doubles, c.doublesAtEnd) << c.secondPressAfter;
    }
}

TEST_F(TapTest, PressesOnTheColliderCountAndOthersDoNot) {
    // The collider surrounds the origin, so (3, 3) misses it and (0.1, 0.1) hits. Half a second
    // outlasts the delay of a single tap.
    gestures().TapWorld({3.0f, 3.0f});
    RunFor(0.5);
    EXPECT_EQ(singles, 0);
    gestures().TapWorld({0.1f, 0.1f});
    RunFor(0.5);
    EXPECT_EQ(singles, 1);
}

}  // namespace
