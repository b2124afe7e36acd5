/*
 * Builds small scenes of colliders and asks the static physics queries what they find at a point,
 * along a ray or within an area. Expected results are lists of object names or the very collider
 * pointers; overlap results are compared in creation order and ray results by distance. Most
 * queries run with no Step between the scene change and the question, so they have to see moved,
 * resized, disabled and newly added colliders at once. The transform change counter is what one
 * test uses to tell whether the queries' cached state would have to be rebuilt.
 */
#include "engine/physics/physics_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/testing/world_test.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::Vector2;

class Physics2DTest : public engine::test::WorldTest {
  protected:
    // Tag and position are set before the component is added, so the collider starts out in its
    // place. The component is returned so that a test can set its shape or reach its object in the
    // same statement.
    template <class T>
    T* Make(const char* name, Vector2 position, const char* tag = "Untagged") {
        auto* object = engine::GameObject::Create(name);
        object->SetTag(tag);
        object->transform().SetPosition(position);
        return object->AddComponent<T>();
    }
};

// Keeps the order of the query's result, so comparing the names checks the order as well as the
// contents.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders) {
        names.push_back(c->gameObject().name());
    }
    return names;
}

std::vector<std::string> Names(const std::vector<engine::RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) {
        names.push_back(hit.collider->gameObject().name());
    }
    return names;
}

// Three shapes overlap near the origin and four others must stay out: one disabled, one on an
// inactive object, one about to be destroyed and one too far away.
TEST_F(Physics2DTest, FindsWhatIsUnderAPointSkippingWhatDoesNotTakePart) {
    Make<BoxCollider2D>("box", {0, 0})->SetSize({2, 2});
    Make<CircleCollider2D>("circle", {0.5f, 0})->SetRadius(1);
    // At y 0 the right side of the triangle is at x 0.5, so the point (0.2, 0) is inside. At y 0.8
    // it is only 0.1 wide on each side, so (1, 0.8) is outside.
    Make<PolygonCollider2D>("triangle", {0, 0})->SetPoints({{-1, -1}, {1, -1}, {0, 1}});
    Make<BoxCollider2D>("disabled", {0, 0})->SetEnabled(false);
    Make<BoxCollider2D>("inactive", {0, 0})->gameObject().SetActive(false);
    // The object lives on until the next Step, yet the queries before that Step must already leave
    // it out.
    engine::Destroy(&Make<BoxCollider2D>("going", {0, 0})->gameObject());
    Make<BoxCollider2D>("far", {10, 0});

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, 0})),
              (std::vector<std::string>{"box", "circle", "triangle"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0})->gameObject().name(), "box");
    // On the box's edge, outside the triangle, inside the circle.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, 0.8f})), (std::vector<std::string>{"box", "circle"}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);

    // A ray along the view axis meets what contains its origin, in the same order, at distance 0.
    const auto hits = Physics2D::RaycastAll({0.2f, 0}, {0, 0});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"box", "circle", "triangle"}));
    EXPECT_EQ(hits[1].distance, 0.0f);
    EXPECT_EQ(hits[1].point, Vector2(0.2f, 0));
    // A ray that meets nothing gives a hit that tests as false, so the result can be checked
    // without looking at its collider.
    EXPECT_FALSE(Physics2D::Raycast({5, 5}, {0, 0}));

    Step();  // "going" is destroyed
    EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0}).size(), 3u);
}

// The colliders keep their default sizes: the box at x 3 has its near face at 2.5, and the circle
// at x 6 begins at 5.5.
TEST_F(Physics2DTest, RaysReportHitsByDistanceWithPointNormalAndFraction) {
    Make<BoxCollider2D>("near", {3, 0});
    Make<CircleCollider2D>("farther", {6, 0});
    Make<BoxCollider2D>("behind", {-3, 0});
    Make<BoxCollider2D>("beyond", {20, 0});

    // The direction has length 2, but distances still come out in world units: 2.5 to the first
    // face, which is a fraction of 2.5 / 10 = 0.25 of the ray's length. The box at x 20 is past
    // the end of the ray and the one at x -3 is behind its start.
    const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "farther"}));
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-4f);
    EXPECT_EQ(hits[0].normal, Vector2(-1, 0));
    EXPECT_NEAR(hits[0].fraction, 0.25f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);

    const auto first = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->gameObject().name(), "near");
    // Starting inside: met at once, the normal against the ray.
    const auto inside = Physics2D::Raycast({3, 0}, {0, 1});
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.normal, Vector2(0, -1));
}

// The queries between the changes matter: each one leaves the search built for the old placement,
// so the next shows whether a move or resize was noticed.
TEST_F(Physics2DTest, FollowsTheTransformsWhenTheyChange) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetPosition({10, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = engine::GameObject::Create("child", parent);
    child->transform().SetLocalPosition({1, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    box->SetSize({1, 0.5f});
    box->SetOffset({0.5f, 0});

    // Local x runs along world y, scaled twice: the box spans x 9.5..10.5, y 2..4.
    EXPECT_EQ(Physics2D::OverlapPoint({10, 3.5f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({11, 3}), nullptr);
    EXPECT_TRUE(box->OverlapPoint({10.4f, 2.1f}));

    // Only the grandparent of the shape moves here; the box now spans x -0.5..0.5 and the same y
    // 2..4.
    parent->transform().SetPosition({0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 3.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3.5f}), box);
    // A new size must count too, though no transform changes. Local y -2..2 is doubled and turned
    // onto world x, giving -4..4, which takes in x 3.5.
    box->SetSize({1, 4});
    EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 3}), box);
}

// Rebuilding the search for every animated picture would be wasteful, so a transform counts as
// changed only if a collider sits on it or somewhere below it.
TEST_F(Physics2DTest, OnlyTransformsThatPlaceAColliderCountAsChanges) {
    auto* map = engine::GameObject::Create("map");
    auto* item = engine::GameObject::Create("item", map);
    auto* box = item->AddComponent<BoxCollider2D>();
    box->SetSize({1, 1});
    auto* picture = engine::GameObject::Create("picture", item);
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    // Taken after a query, so whatever the first search sets up is already behind this number.
    const auto built = engine::Transform::changeCount();

    // The picture breathes under the collider's object: the queries' cache stays as it is.
    picture->transform().SetLocalScale({1.1f, 0.9f, 1});
    picture->transform().SetLocalRotation(10);
    picture->transform().SetLocalPosition({0, 0.1f, 0});
    // Setting what a collider's transform already holds is no change either.
    item->transform().SetLocalPosition(item->transform().localPosition());
    EXPECT_EQ(engine::Transform::changeCount(), built);

    // The map it stands on and its own object move it.
    map->transform().SetPosition({5, 0});
    EXPECT_GT(engine::Transform::changeCount(), built);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // The map's 5 and the item's own 1 add up to x 6, so both levels of the hierarchy have to be
    // applied.
    item->transform().SetLocalPosition({1, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);

    // A collider on the picture makes its moves count from then on.
    picture->transform().SetLocalPosition({0, 0, 0});
    // Puts the picture back to a plain placement, so the circle's offset alone decides where it
    // is: (6, 0) plus (0, 2).
    picture->transform().SetLocalRotation(0);
    picture->transform().SetLocalScale({1, 1, 1});
    auto* inner = picture->AddComponent<CircleCollider2D>();
    inner->SetRadius(0.2f);
    inner->SetOffset({0, 2});
    EXPECT_EQ(Physics2D::OverlapPoint({6, 2.1f}), inner);
    picture->transform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({6, 3.0f}), inner);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 2.0f}), nullptr);
    // So does a picture put under the collider's object by a change of parent.
    auto* other = engine::GameObject::Create("other");
    auto* far = other->AddComponent<BoxCollider2D>();
    // False keeps the local placement instead of the world one: with the new parent at the origin,
    // local (0, 1) plus the offset (0, 2) puts the circle at (0, 3).
    ASSERT_TRUE(picture->transform().SetParent(&other->transform(), false));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3.0f}), inner);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), far);
}

TEST_F(Physics2DTest, AreaQueriesFindWhatTheyTouch) {
    Make<BoxCollider2D>("a", {0, 0});
    Make<CircleCollider2D>("b", {3, 0});
    Make<PolygonCollider2D>("c", {0, 3});

    // The circle runs from x 0.5 to 2.5, exactly the edges of "a" and "b", so touching counts as
    // overlapping. With radius 0.9 it stops 0.1 short of both.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 1.0f)), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 0.9f), nullptr);
    EXPECT_EQ(Names(Physics2D::OverlapAreaAll({-1, -1}, {1, 4})), (std::vector<std::string>{"a", "c"}));
    // A long box turned by 45 degrees reaches the corner of "a"; unturned it touches nothing.
    EXPECT_EQ(Physics2D::OverlapBox({1.5f, 1.5f}, {3.2f, 0.5f}, 0.0f), nullptr);
    // The corner of "a" at (0.5, 0.5) is about 1.41 from the box's centre, within its half length
    // of 1.6 once that runs along the diagonal.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 1.5f}, {3.2f, 0.5f}, 45.0f)),
              (std::vector<std::string>{"a"}));
    // The searched area lies wholly inside the circle and crosses no part of its outline, so
    // containment has to count as well as crossing.
    EXPECT_EQ(Physics2D::OverlapArea({2.6f, -0.2f}, {2.7f, 0.2f})->gameObject().name(), "b");
}

TEST_F(Physics2DTest, LayerMasksChooseWhichLayersAreSearched) {
    Make<BoxCollider2D>("default", {0, 0});
    Make<BoxCollider2D>("ui", {0, 0})->gameObject().SetLayer(5);
    // The mask has one bit for each layer; with bit 5 alone, the object left on its default layer
    // is passed over.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, 1u << 5)), (std::vector<std::string>{"ui"}));
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
}

// Two thousand small boxes and one shape covering them all: a search that sorts colliders by place
// must handle both sizes together and still answer in creation order.
TEST_F(Physics2DTest, AGridOfManyCollidersAndOneLargeShapeAreAllFound) {
    std::vector<BoxCollider2D*> cells;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            cells.push_back(
                Make<BoxCollider2D>("cell", {static_cast<float>(x), static_cast<float>(y)}, "MatrixItem"));
            // Cells stand 1 apart and are 0.9 wide, which leaves gaps of 0.1 between them.
            cells.back()->SetSize({0.9f, 0.9f});
        }
    }
    auto* map = Make<PolygonCollider2D>("map", {25, 20});
    // A diamond reaching 60 from (25, 20) along each axis. The cell at (0, 0) is 25 + 20 = 45 away
    // by that measure, so the whole grid is covered.
    map->SetPoints({{-60, 0}, {0, -60}, {60, 0}, {0, 60}});

    for (const Vector2 p : {Vector2{0, 0}, Vector2{12.3f, 7.8f}, Vector2{49.2f, 39.1f}, Vector2{25, 20}}) {
        const auto found = Physics2D::OverlapPointAll(p);
        ASSERT_EQ(found.size(), 2u) << p.x << "," << p.y;
        // Adding a half and cutting off the fraction rounds to the nearest cell centre: (12.3,
        // 7.8) gives column 12, row 8, and so index 8 * 50 + 12 = 412.
        const int x = static_cast<int>(p.x + 0.5f);
        const int y = static_cast<int>(p.y + 0.5f);
        EXPECT_EQ(found[0], cells[static_cast<size_t>(y * 50 + x)]);
        EXPECT_EQ(found[1], map);
    }
    // Column 12 ends at x 12.45 and column 13 begins at 12.55, so this point is in a gap both
    // ways.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({12.5f, 7.5f})), (std::vector<std::string>{"map"}));
    // The box spans x 8.75..11.25 and y 9.75..10.25, which meets columns 9, 10 and 11 of row 10
    // alone.
    EXPECT_EQ(Physics2D::OverlapBoxAll({10, 10}, {2.5f, 0.5f}, 0).size(), 4u);  // three cells and the map
}

}  // namespace
