/*
 * Checks how transforms combine along a chain of parents: placement, kept world matrices, change
 * counters, reparenting and lookup by path. Several tests reach the same point in two ways,
 * through the matrix and through TransformPoint, and require both to agree. The tests on the kept
 * matrix depend on order, as a stale one can only show if it was asked for before the change.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"

namespace {

class TransformTest : public engine::test::WorldTest {};

// Allows for the rounding that sines, cosines and products along the chain bring in.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, ComposesParentPlacementRotationAndScale) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = engine::GameObject::Create("child", parent);
    child->transform().SetLocalPosition({1, 0, 0});

    // Scale comes first, then rotation, then the move: (1, 0) becomes (2, 0), turns by 90 degrees
    // to (0, 2) and lands on (10, 2).
    ExpectNear(child->transform().position(), {10, 2, 0});
    EXPECT_FLOAT_EQ(child->transform().rotation(), 90);
    ExpectNear(child->transform().lossyScale(), {2, 2, 1});

    // The same steps undone: (10, -4) less the parent's place is (0, -4), turned back by 90
    // degrees it is (-4, 0), and halved it is (-2, 0).
    child->transform().SetPosition({10, -4, 0});
    ExpectNear(child->transform().localPosition(), {-2, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint(parent->transform().TransformPoint({3, 5, 1})),
               {3, 5, 1});
}

TEST_F(TransformTest, TheWorldMatrixPlacesPointsAsTheChainDoesAndAParentChangeIsCounted) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetPosition({-3, 2, 1});
    parent->transform().SetLocalRotation(30);
    // Uneven scale above a turned child skews the result, which no single position, angle and
    // scale can express. The negative scale on the child adds a mirror image, so the matrix is
    // tested beyond plain turns and moves.
    parent->transform().SetLocalScale({2, 0.5f, 3});
    auto* child = engine::GameObject::Create("child", parent);
    child->transform().SetLocalPosition({1, 4, 2});
    child->transform().SetLocalRotation(-75);
    child->transform().SetLocalScale({-1, 2, 1});

    const engine::Affine2D matrix = child->transform().localToWorldMatrix();
    for (const engine::Vector3 p :
         {engine::Vector3{0, 0, 0}, engine::Vector3{1, -2, 5}, engine::Vector3{7, 3, -1}}) {
        ExpectNear(matrix.MultiplyPoint3(p), child->transform().TransformPoint(p));
    }

    // A change of parent always counts (which changes count otherwise: Physics2DTest).
    const auto before = engine::Transform::changeCount();
    ASSERT_TRUE(child->transform().SetParent(nullptr));
    EXPECT_GT(engine::Transform::changeCount(), before);
}

// The kept world matrix follows every change above it: each change is made after the matrices of
// the whole chain were asked for, and the grandchild's matrix must still place points as the chain
// does.
TEST_F(TransformTest, TheKeptWorldMatrixFollowsEveryChangeUpTheChain) {
    auto* root = engine::GameObject::Create("root");
    auto* parent = engine::GameObject::Create("parent", root);
    auto* child = engine::GameObject::Create("child", parent);
    auto* elsewhere = engine::GameObject::Create("elsewhere");
    elsewhere->transform().SetPosition({-5, 7, 0});
    child->transform().SetLocalPosition({1, 2, 0});
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes add up, and their order matters: moving the new root can affect the child only
    // because the parent was hung under it one step earlier.
    const Change changes[] = {
        {"root moved",
         [&] {
             root->transform().SetPosition({3, -1, 0});
         }},
        {"root turned", [&] { root->transform().SetLocalRotation(40); }},
        {"root scaled",
         [&] {
             root->transform().SetLocalScale({2, 3, 1});
         }},
        {"parent moved",
         [&] {
             parent->transform().SetLocalPosition({0.5f, 4, 0});
         }},
        {"child turned", [&] { child->transform().SetLocalRotation(-15); }},
        {"parent moved to another root",
         [&] { (void)parent->transform().SetParent(&elsewhere->transform(), false); }},
        {"the new root moved",
         [&] {
             elsewhere->transform().SetPosition({9, 9, 0});
         }},
        {"parent let go of", [&] { (void)parent->transform().SetParent(nullptr, false); }},
        {"nothing", [] {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        (void)root->transform().localToWorldMatrix();
        (void)elsewhere->transform().localToWorldMatrix();
        (void)child->transform().localToWorldMatrix();
        // Read after the matrices were asked for, so a higher number later can come only from the
        // change or from what follows it.
        const auto serial = child->transform().placementSerial();
        change.make();
        const engine::Vector3 p{1, -2, 0};
        ExpectNear(child->transform().localToWorldMatrix().MultiplyPoint3(p),
                   child->transform().TransformPoint(p));
        // With no change made, asking for the matrix again must leave the serial alone; otherwise
        // it could not be used to tell that nothing moved.
        if (std::string_view(change.what) == "nothing") {
            EXPECT_EQ(child->transform().placementSerial(), serial);
        } else {
            EXPECT_GT(child->transform().placementSerial(), serial);
        }
    }
}

// By default the local position is recomputed: (1, 2) less (5, 5) gives (-4, -3). When the parent
// is let go without keeping the world placement, those local numbers stay and become the world
// position.
TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAsked) {
    auto* a = engine::GameObject::Create("a");
    a->transform().SetPosition({5, 5, 0});
    auto* b = engine::GameObject::Create("b");
    b->transform().SetPosition({1, 2, 0});

    ASSERT_TRUE(b->transform().SetParent(&a->transform()));
    ExpectNear(b->transform().position(), {1, 2, 0});
    ExpectNear(b->transform().localPosition(), {-4, -3, 0});

    ASSERT_TRUE(b->transform().SetParent(nullptr, /*worldPositionStays=*/false));
    ExpectNear(b->transform().position(), {-4, -3, 0});
}

TEST_F(TransformTest, RefusesToMakeAnObjectItsOwnAncestor) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b", a);
    // b is already below a, so this would close a loop, and walking up the parents would never
    // end. The call must return false, leave a without a parent and log an error.
    EXPECT_FALSE(a->transform().SetParent(&b->transform()));
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "its own ancestor"));
}

TEST_F(TransformTest, FindsDescendantsByPathAndKeepsSiblingOrder) {
    auto* root = engine::GameObject::Create("root");
    auto* panel = engine::GameObject::Create("Panel", root);
    auto* button = engine::GameObject::Create("Button", panel);
    auto* label = engine::GameObject::Create("Label", panel);

    EXPECT_EQ(root->transform().Find("Panel/Label"), &label->transform());
    EXPECT_EQ(root->transform().Find("Panel/Missing"), nullptr);
    // Moves the label ahead of the button, which shifts the button from index 0 to 1.
    label->transform().SetAsFirstSibling();
    EXPECT_EQ(panel->transform().GetChild(0), &label->transform());
    EXPECT_EQ(button->transform().GetSiblingIndex(), 1u);
}

}  // namespace
