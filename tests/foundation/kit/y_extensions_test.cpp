/*
 * Exercises a set of loosely related helpers: random picks and shuffles, lists of enum members,
 * ray hits under a screen or world point, placing one rectangle over another, and clip lengths.
 * The picks need no scene and are checked by their values alone. The others build the few objects
 * they need, step once and compare the helper's answer with positions or lengths known beforehand.
 */
#include "foundation/kit/y_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/testing/world_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

// None is zero and therefore also the value-initialised Season, which is what a pick returns when
// nothing is left.
enum class Season { None = 0, Spring = 1, Summer = 2, Autumn = 3 };

}  // namespace

// A specialisation has to stand in a namespace that encloses Zeth, hence the break in the unnamed
// one, and has to come before the first use that would instantiate the template for Season.
template <>
struct Zeth::EnumMembers<Season> {
    // The list is written by hand: a new Season has to be added here too, or the helpers will not
    // know it.
    static constexpr std::array values{Season::None, Season::Spring, Season::Summer, Season::Autumn};
};

namespace {

using Zeth::YExtensions;

class YExtensionsTest : public engine::test::WorldTest {};

TEST_F(YExtensionsTest, RandomPicksGiveTheDefaultWhenNothingIsLeft) {
    EXPECT_EQ(YExtensions::RandomOne(std::vector<std::string>{}), "");
    EXPECT_EQ(YExtensions::RandomOne(std::vector<int>{7}), 7);
    EXPECT_EQ(YExtensions::RandomOne(std::list<int>{4}), 4);  // any sequence
    const std::array<Season, 4> all = {Season::None, Season::Spring, Season::Summer, Season::Autumn};
    // The argument lists the values to leave out. With all four excluded nothing remains, and the
    // result is the default.
    EXPECT_EQ(YExtensions::RandomOne<Season>(all), Season::None);
    // Each excluded value takes one occurrence: Summer is the only member left.
    const std::array<Season, 4> allButSummer = {Season::Autumn, Season::None, Season::Spring, Season::Spring};
    // Spring is excluded twice although it occurs once; the surplus entry must not take Summer
    // away. Repeating the draw keeps a lucky pick from passing.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(YExtensions::RandomOne<Season>(allButSummer), Season::Summer);
    }
}

TEST_F(YExtensionsTest, RandomPicksReachEveryMember) {
    std::map<Season, int> seen;
    // With even chances, 400 draws miss a given member with probability 0.75^400, which is
    // practically zero.
    for (int i = 0; i < 400; ++i) {
        ++seen[YExtensions::RandomOne<Season>()];
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(YExtensions::EnumToEnumerable<Season>(),
              (std::vector<Season>{Season::None, Season::Spring, Season::Summer, Season::Autumn}));
}

TEST_F(YExtensionsTest, AShuffleIsDrawnOnceAndKeepsEveryElement) {
    const std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> shuffled = YExtensions::Shuffle(items);
    // The result is a plain list: reading it twice gives one order.
    std::vector<int> sorted = shuffled;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, items);
    // A shuffle may by chance return the order it was given, so this check relies on the fixed
    // seed. A change in how many random numbers are drawn beforehand could alter the outcome.
    EXPECT_NE(shuffled, items);  // the seeded draw moves them
    EXPECT_TRUE(YExtensions::Shuffle(std::vector<int>{}).empty());
}

TEST_F(YExtensionsTest, RayHitsKeepOnlyTheTaggedObjectsUnderThePoint) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* tagged = engine::GameObject::Create("Tagged");
    tagged->SetTag("Clickable");
    tagged->AddComponent<engine::BoxCollider2D>();
    // Both boxes lie at the origin, so one ray passes through both and only the tag tells them
    // apart.
    engine::GameObject::Create("Plain")->AddComponent<engine::BoxCollider2D>();
    Step();

    // The screen point is computed from the camera, so the test does not depend on the screen's
    // size.
    const engine::Vector3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(YExtensions::TouchToRaycastHits(*camera, centre, "Clickable").size(), 1u);
    EXPECT_EQ(YExtensions::TouchToRaycastHits(*camera, centre, "").size(), 2u);
    EXPECT_EQ(&YExtensions::TouchToRaycastHit(*camera, centre, "Clickable").collider->gameObject(), tagged);
    EXPECT_EQ(&YExtensions::WorldToRaycastHit(*camera, {0.2f, 0.2f}, "Clickable").collider->gameObject(),
              tagged);
    // (3, 3) lies outside both boxes. The hit then converts to false, and its collider must not be
    // used.
    EXPECT_FALSE(YExtensions::WorldToRaycastHit(*camera, {3.0f, 3.0f}, ""));
    const engine::Vector2 world =
        YExtensions::TouchToWorldPoint(*camera, {centre.x + 192.0f, centre.y, 0.0f});
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);  // the default lens shows 192 pixels to the unit
    EXPECT_NEAR(world.y, 0.0f, 1e-4f);
}

TEST_F(YExtensionsTest, RectanglesAreCentredOverEachOtherOnScreen) {
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* from = engine::GameObject::Create("From", canvasObject)->AddComponent<engine::RectTransform>();
    from->SetAnchors({0, 0}, {0, 0});
    from->SetPivot({0, 0});
    from->SetSizeDelta({100, 40});
    from->SetAnchoredPosition({200, 300});  // centre at (250, 320)
    auto* to = engine::GameObject::Create("To", canvasObject)->AddComponent<engine::RectTransform>();
    to->SetAnchors({0, 0}, {0, 0});
    // This rectangle keeps its default pivot while the other's is at its corner, so copying the
    // anchored position would not bring the centres together.
    to->SetSizeDelta({20, 20});
    to->SetAnchoredPosition({10, 10});
    Step();

    // The result is the centre, not the pivot at (200, 300): 200 + 100 / 2 = 250 and 300 + 40 / 2
    // = 320.
    const engine::Vector3 centre = YExtensions::WorldPosition(*from);
    EXPECT_NEAR(centre.x, 250.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 320.0f, 1e-3f);
    // The result is meant as the anchored position of the second rectangle, so it is assigned as
    // it is.
    to->SetAnchoredPosition(YExtensions::RelativeToRectTransform(*from, *to));
    const engine::Vector3 moved = YExtensions::WorldPosition(*to);
    EXPECT_NEAR(moved.x, 250.0f, 1e-3f);
    EXPECT_NEAR(moved.y, 320.0f, 1e-3f);
}

TEST_F(YExtensionsTest, AClipWithoutThatNameLastsNothing) {
    auto* animator = engine::GameObject::Create("Card")->AddComponent<engine::Animator>();
    ASSERT_TRUE(animator->SetController("SampleCard"));
    const auto& clips = animator->controller()->clips();
    // This has to be an assertion that ends the test, since front() on an empty list is undefined.
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(YExtensions::GetAnimationClipLenght(*animator, clips.front().name), clips.front().length);
    EXPECT_EQ(YExtensions::GetAnimationClipLenght(*animator, "NoSuchClip"), 0.0f);
}

}  // namespace
