#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/testing/world_test.h"
#include "foundation/kit/specific_area_square.h"
#include "foundation/kit/specific_collider_2d_area.h"

namespace {

using Zeth::SpecificAreaSquare;
using Zeth::SpecificCollider2DArea;

class SpecificAreaTest : public engine::test::WorldTest {
  protected:
    SpecificAreaSquare& MakeSquare(engine::Vector2 size, bool scaleOnStart = false) {
        auto* object = engine::GameObject::Create("Area");
        object->transform().SetPosition({10.0f, 20.0f, 0.0f});
        auto* area = object->AddComponent<SpecificAreaSquare>();
        area->SetAreaSize(size);
        area->SetScaleOnStart(scaleOnStart);
        return *area;
    }
    engine::Camera& MakeCamera(float size) {
        auto* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(size);
        return *camera;
    }
};

TEST_F(SpecificAreaTest, ASquareHoldsOnlyPointsStrictlyInside) {
    const SpecificAreaSquare& area = MakeSquare({2.0f, 1.0f});
    struct Case {
        engine::Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{10.0f, 20.0f, 99.0f}, true},                                 // z does not matter
        {{11.9f, 20.9f, 0.0f}, true},  {{12.0f, 20.0f, 0.0f}, false},  // on the edge
        {{10.0f, 19.0f, 0.0f}, false}, {{7.0f, 20.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(area.IsPointIn(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
    EXPECT_FALSE(MakeSquare({0.0f, 0.0f}).IsPointIn({10.0f, 20.0f, 0.0f}));
}

TEST_F(SpecificAreaTest, ScalingOnStartFollowsTheCameraZoom) {
    struct Case {
        float cameraSize;
        engine::Vector2 size;
        engine::Vector2 expected;
    };
    const Case cases[] = {
        // a = (5 / camera size - 1) / the larger half-extent; a wide area grows by a, any other
        // shrinks by it.
        {5.0f, {2.0f, 1.0f}, {2.0f, 1.0f}},    // nominal zoom: a = 0, unchanged
        {2.5f, {2.0f, 1.0f}, {3.0f, 1.5f}},    // wide, a = 0.5: grows
        {10.0f, {2.0f, 1.0f}, {1.5f, 0.75f}},  // wide, a = -0.25: grows by a negative factor
        {2.5f, {1.0f, 2.0f}, {0.5f, 1.0f}},    // tall, a = 0.5: shrinks
        {10.0f, {1.0f, 2.0f}, {1.25f, 2.5f}},  // tall, a = -0.25: shrinks by a negative factor
        {2.5f, {1.0f, 1.0f}, {0.0f, 0.0f}},    // square counts as tall: a = 1 leaves nothing
        {0.0f, {1.0f, 2.0f}, {1.0f, 2.0f}},    // no view: left alone
        {2.5f, {0.0f, 0.0f}, {0.0f, 0.0f}},    // no area: nothing to scale
    };
    for (const Case& c : cases) {
        engine::Camera& camera = MakeCamera(c.cameraSize);
        SpecificAreaSquare& area = MakeSquare(c.size, true);
        Step();
        EXPECT_FLOAT_EQ(area.areaSize().x, c.expected.x) << c.cameraSize;
        EXPECT_FLOAT_EQ(area.areaSize().y, c.expected.y) << c.cameraSize;
        engine::Destroy(&camera.gameObject());
        Step();
    }
}

TEST_F(SpecificAreaTest, AColliderAreaTellsPointsInAndOut) {
    auto* object = engine::GameObject::Create("Pen");
    (void)object->AddComponent<engine::BoxCollider2D>();  // 1 x 1 around the origin
    auto* area = object->AddComponent<SpecificCollider2DArea>();
    Step();
    const std::array<engine::Vector3, 2> inside{{{0.1f, 0.1f, 0.0f}, {-0.4f, 0.2f, 5.0f}}};
    const std::array<engine::Vector3, 3> oneOut{{{0.1f, 0.1f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}};
    EXPECT_TRUE(area->IsPointIn(inside[1]));
    EXPECT_FALSE(area->IsPointOut(inside));
    EXPECT_TRUE(area->IsPointOut(oneOut));
    EXPECT_FALSE(area->IsPointOut({}));
}

}  // namespace
