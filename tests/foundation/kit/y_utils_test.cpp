/*
 * Checks colour text, the duration of a path and whether the pointer is over the interface. The
 * first two are computed from plain values, apart from one test that takes the path from
 * transforms. The pointer tests need a world: one without an event system, and one with a canvas
 * and an image to touch.
 */
#include "foundation/kit/y_utils.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector3;
using Zeth::YUtils;

TEST(YUtilsTest, ColoursBecomeUpperCaseHexText) {
    EXPECT_EQ(YUtils::ToHtmlStringRgba(engine::Color::red()), "#FF0000FF");
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hex.
    EXPECT_EQ(YUtils::ToHtmlStringRgba({0.5f, 0.0f, 1.0f, 0.0f}), "#8000FF00");
    EXPECT_EQ(YUtils::ToHtmlStringRgba({1.5f, -0.2f, 0.2f, 1.0f}), "#FF0033FF");  // clamped
}

TEST(YUtilsTest, APathTakesItsPlanarLengthTimesTheSpeeds) {
    const std::vector<Vector3> points = {{3, 4, 9}, {3, 10, -2}};  // z plays no part
    struct Case {
        bool run;
        bool jump;
        float expected;
    };
    // From the start (0, 0) it is 5 to (3, 4) and 6 more to (3, 10), 11 in all. Times 2 that is
    // 22; running multiplies by 1.5 and jumping by 4, so both together give 22 * 1.5 * 4 = 132.
    const Case cases[] = {
        {false, false, 22.0f}, {true, false, 33.0f}, {true, true, 132.0f}, {false, true, 88.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(YUtils::CalculatePathDuration(points, {0, 0, 0}, 2.0f, c.run, 1.5f, c.jump, 4.0f),
                        c.expected);
    }
    // Without points there is no distance, even from a start away from the origin.
    EXPECT_EQ(YUtils::CalculatePathDuration(std::vector<Vector3>{}, {1, 1, 0}, 2.0f, false, 1, false, 1),
              0.0f);
}

class YUtilsWorldTest : public engine::test::WorldTest {};

TEST_F(YUtilsWorldTest, TransformsGiveTheirWorldPositionsAndTheirPathLength) {
    auto* parent = engine::GameObject::Create("Farm");
    parent->transform().SetPosition({1, 0, 0});
    auto* gate = engine::GameObject::Create("Gate", parent);
    gate->transform().SetLocalPosition({2, 4, 0});
    auto* barn = engine::GameObject::Create("Barn");
    barn->transform().SetPosition({3, 10, 0});
    // The gate's local (2, 4) under a parent at (1, 0) gives (3, 4) in the world. This makes the
    // same path as above, and so the same 22.
    const std::array<const engine::Transform*, 2> path = {&gate->transform(), &barn->transform()};
    EXPECT_EQ(YUtils::TransformToVectorPath(path), (std::vector<Vector3>{{3, 4, 0}, {3, 10, 0}}));
    EXPECT_FLOAT_EQ(YUtils::CalculatePathDuration(path, {0, 0, 0}, 2.0f, false, 1, false, 1), 22.0f);
}

TEST_F(YUtilsWorldTest, WithoutAnEventSystemThePointerIsNeverOverTheInterface) {
    // A finger is down, so the answer below is not false merely for want of a pointer.
    input().TouchDown(0, {540, 960});
    Step();
    EXPECT_FALSE(YUtils::IsPointerOverUIObject());
    EXPECT_FALSE(YUtils::IsPointerOverGameObject());
}

class YUtilsInterfaceTest : public engine::test::UiTest {};

TEST_F(YUtilsInterfaceTest, ThePointerIsOverTheInterfaceWhereAnElementTakesIt) {
    engine::Canvas* canvas = MakeCanvas("Hud");
    MakeImage("Bar", canvas->gameObject(), {540, 100}, {1080, 200});
    Step();
    input().TouchDown(0, {540, 100});
    Step();
    EXPECT_TRUE(YUtils::IsPointerOverUIObject());
    EXPECT_TRUE(YUtils::IsPointerOverGameObject());
    // The finger stays down and slides off the bar, so the answer has to follow its current
    // position and not where the touch began.
    input().TouchMove(0, {540, 1000});
    Step();
    EXPECT_FALSE(YUtils::IsPointerOverUIObject());
    input().TouchUp(0, {540, 1000});
    Step();
}

}  // namespace
