/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position combine into its place
 * and size, and how they follow changes above it. The fixture's parent has its pivot at the
 * origin, so for a direct child local and world positions are the same numbers. The later tests
 * cover the link to the parent: resizing it, moving the plain transform, and finding a parent
 * rectangle that appears late or is replaced.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// A component without a rectangle, to fill a place on an object that must not count as a parent
// rectangle.
class Plain final : public Component {};

class RectTransformTest : public test::WorldTest {
  protected:
    // A 400 x 200 parent, its pivot at its lower-left corner, at the origin.
    RectTransformTest() {
        parent_ = GameObject::Create("Panel")->AddComponent<RectTransform>();
        parent_->SetPivot(Vector2::zero());
        parent_->SetSizeDelta({400.0f, 200.0f});
        parent_->SetAnchoredPosition(Vector2::zero());
    }

    // Sets the anchors and nothing else, so a child keeps the default centred pivot and 100 x 100
    // size delta until a test changes them.
    RectTransform* Child(Vector2 anchorMin, Vector2 anchorMax) {
        auto* rt = GameObject::Create("Child", &parent_->gameObject())->AddComponent<RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        return rt;
    }

    RectTransform* parent_ = nullptr;
};

TEST_F(RectTransformTest, AnchoredPositionIsThePivotsOffsetFromTheAnchorReference) {
    RectTransform* child = Child({1.0f, 1.0f}, {1.0f, 1.0f});  // the parent's upper-right corner
    child->SetSizeDelta({40.0f, 20.0f});
    child->SetPivot({1.0f, 1.0f});
    child->SetAnchoredPosition({-10.0f, -5.0f});

    // The anchors sit at (400, 200), and the offset (-10, -5) brings the pivot to (390, 195).
    EXPECT_EQ(child->transform().localPosition(), Vector3(390.0f, 195.0f, 0.0f));
    EXPECT_EQ(child->rect(), Rect(-40.0f, -20.0f, 40.0f, 20.0f));
    const auto corners = child->GetWorldCorners();
    // Corner 0 is the lower left, 40 x 20 away from the pivot; corner 2 is the upper right, where
    // this pivot lies.
    EXPECT_EQ(corners[0], Vector3(350.0f, 175.0f, 0.0f));
    EXPECT_EQ(corners[2], Vector3(390.0f, 195.0f, 0.0f));
}

TEST_F(RectTransformTest, StretchedAnchorsSizeTheRectangleFromTheParentPlusSizeDelta) {
    RectTransform* child = Child({0.0f, 0.0f}, {1.0f, 0.5f});
    child->SetSizeDelta({-20.0f, 0.0f});
    child->SetAnchoredPosition(Vector2::zero());

    // The anchors span 400 x 100 of the parent, and the size delta of -20 narrows that to 380.
    // With a centred pivot the 20 is shared by both sides, hence the offsets 10 and -10.
    EXPECT_EQ(child->rect().size(), Vector2(380.0f, 100.0f));
    EXPECT_EQ(child->offsetMin(), Vector2(10.0f, 0.0f));
    EXPECT_EQ(child->offsetMax(), Vector2(-10.0f, 0.0f));

    // The size delta becomes the difference of the offsets, (-30 - 10, -10 - 0) = (-40, -10),
    // which gives 360 x 90.
    child->SetOffsetMax({-30.0f, -10.0f});  // the lower-left corner stays
    EXPECT_EQ(child->offsetMin(), Vector2(10.0f, 0.0f));
    EXPECT_EQ(child->rect().size(), Vector2(360.0f, 90.0f));
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    EXPECT_EQ(child->rect().width, 100.0f);
}

TEST_F(RectTransformTest, ResizingTheParentKeepsTheAnchoredPositionsBelowIt) {
    RectTransform* corner = Child({1.0f, 1.0f}, {1.0f, 1.0f});
    corner->SetAnchoredPosition({-10.0f, -10.0f});
    RectTransform* stretched = Child({0.0f, 0.0f}, {1.0f, 1.0f});
    stretched->SetSizeDelta(Vector2::zero());
    stretched->SetAnchoredPosition(Vector2::zero());
    // A second level, so the resize has to travel through the stretched rectangle to reach this
    // one.
    auto* inner = GameObject::Create("Inner", &stretched->gameObject())->AddComponent<RectTransform>();
    inner->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    inner->SetAnchoredPosition({-5.0f, 5.0f});

    parent_->SetSizeDelta({800.0f, 400.0f});

    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10.0f, -10.0f));
    EXPECT_EQ(corner->transform().position(), Vector3(790.0f, 390.0f, 0.0f));
    EXPECT_EQ(stretched->rect().size(), Vector2(800.0f, 400.0f));
    // The stretched rectangle now ends at x 800, and 5 to the left of that is 795.
    EXPECT_EQ(inner->transform().position(), Vector3(795.0f, 5.0f, 0.0f));
}

TEST_F(RectTransformTest, APlainTransformMovedByHandShowsInTheAnchoredPosition) {
    RectTransform* child = Child({0.5f, 0.5f}, {0.5f, 0.5f});
    child->transform().SetPosition({250.0f, 150.0f, 0.0f});

    // The anchors meet at the parent's centre, (200, 100), so the anchored position is worked back
    // as (250 - 200, 150 - 100).
    EXPECT_EQ(child->anchoredPosition(), Vector2(50.0f, 50.0f));
}

TEST_F(RectTransformTest, APivotChangeKeepsTheAnchoredPositionAndMovesTheRectangle) {
    RectTransform* child = Child({0.0f, 0.0f}, {0.0f, 0.0f});
    child->SetSizeDelta({100.0f, 100.0f});
    child->SetAnchoredPosition({100.0f, 100.0f});

    // With the centred pivot the lower-left corner was at (50, 50); now the pivot is that corner,
    // and it moves to (100, 100).
    child->SetPivot({0.0f, 0.0f});

    EXPECT_EQ(child->anchoredPosition(), Vector2(100.0f, 100.0f));
    EXPECT_EQ(child->GetWorldCorners()[0], Vector3(100.0f, 100.0f, 0.0f));
}

TEST_F(RectTransformTest, AChildOfAnInterfaceComponentNotYetAwakeIsLaidOutAgainstItsRectangle) {
    auto* image = GameObject::Create("Image", &parent_->gameObject())->AddComponent<Image>();
    auto* child = GameObject::Create("Child", &image->gameObject())->AddComponent<RectTransform>();
    child->SetAnchors(Vector2::zero(), Vector2::zero());
    child->SetAnchoredPosition(Vector2::zero());
    Step();

    // The image's default 100 x 100 rectangle, centred on the panel's corner.
    EXPECT_EQ(child->transform().position(), Vector3(-50.0f, -50.0f, 0.0f));
}

// A parent without a rectangle is remembered as such only while its components stay the same.
TEST_F(RectTransformTest, APlainParentThatGainsARectangleLaterIsFoundThen) {
    GameObject* holder = GameObject::Create("Holder");
    auto* child = GameObject::Create("Child", holder)->AddComponent<RectTransform>();
    // Asking now matters: it gives the child a chance to remember that there is no parent
    // rectangle.
    EXPECT_EQ(child->parentRect(), nullptr);
    Step();

    // One component taken off and another put on in its place keeps the count: still noticed.
    auto* plain = holder->AddComponent<Plain>();
    EXPECT_EQ(child->parentRect(), nullptr);
    Destroy(plain);
    Step();
    auto* rect = holder->AddComponent<RectTransform>();
    // Guards the case itself: the count must equal the one at the last null answer, or a mere
    // comparison of counts would pass too.
    ASSERT_EQ(holder->componentCount(), 1U);
    EXPECT_EQ(child->parentRect(), rect);

    RectTransform* other = GameObject::Create("Other")->AddComponent<RectTransform>();
    child->transform().SetParent(&other->transform());
    EXPECT_EQ(child->parentRect(), other);
}

}  // namespace
}  // namespace engine
