/*
 * Checks how a camera turns world points into screen and viewport points and back, how it casts
 * rays from the screen, and which camera counts as the main one. Exact values are tested for one
 * simple view, and round trips then cover turned cameras, partial viewports, other resolutions and
 * perspective. Screen points carry the distance from the camera as their z, which the way back
 * needs to find the world point again.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/testing/world_test.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

class CameraTest : public engine::test::WorldTest {
  protected:
    // The camera stands at z -10, so a point on the plane z 0 has a screen depth of 10.
    Camera* MakeCamera(const char* name = "Main Camera", bool tagged = true) {
        auto* object = engine::GameObject::Create(name);
        if (tagged) {
            object->SetTag(Camera::kMainCameraTag);
        }
        object->transform().SetPosition({0, 0, -10});
        return object->AddComponent<Camera>();
    }
};

// The allowed error can be widened, because rounding grows with the size of the view and with
// pixel coordinates.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, MapsTheViewOntoTheScreenAtItsSize) {
    Camera* camera = MakeCamera();
    camera->transform().SetPosition({3, 4, -10});
    camera->SetOrthographicSize(2);
    // 1080 x 1920: half height 2 world units over 960 pixels, half width 2 * 0.5625.
    ExpectNear(camera->WorldToScreenPoint({3, 4, 0}), {540, 960, 10});
    ExpectNear(camera->WorldToScreenPoint({3, 6, 0}), {540, 1920, 10});
    // The left bottom corner of the view is pixel (0, 0): screen y grows upwards.
    ExpectNear(camera->WorldToScreenPoint({3 - 1.125f, 2, 0}), {0, 0, 10});
    // Depth 0 means the plane of the camera itself, so the world z is -10, not 0.
    ExpectNear(camera->ScreenToWorldPoint({1080, 1920, 0}), {3 + 1.125f, 6, -10});
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    EXPECT_EQ(camera->WorldViewBounds(), engine::Rect::MinMaxRect(3 - 1.125f, 2, 3 + 1.125f, 6));
}

TEST_F(CameraTest, ConversionsRoundTripAtSeveralSizesTurnsAndViewports) {
    struct Case {
        bool orthographic;
        float size;  // orthographic size or field of view
        float rotation;
        engine::Rect viewport;
        int width, height;
    };
    // Between them the cases cover wide and tall screens, views that fill only part of the screen,
    // turns in both directions and both projections.
    const Case cases[] = {
        {true, 1.0f, 0.0f, {0, 0, 1, 1}, 1080, 1920},
        {true, 1.3f, 0.0f, {0, 0, 1, 1}, 1920, 1080},
        {true, 2.6f, 30.0f, {0, 0, 1, 1}, 800, 600},
        {true, 5.0f, -90.0f, {0.5f, 0, 0.5f, 1}, 1080, 1920},
        {true, 100.0f, 0.0f, {0.1f, 0.2f, 0.3f, 0.4f}, 640, 480},
        {false, 60.0f, 0.0f, {0, 0, 1, 1}, 1080, 1920},
        {false, 35.0f, 45.0f, {0, 0, 1, 1}, 1920, 1080},
    };
    Camera* camera = MakeCamera();
    camera->transform().SetPosition({-7, 12, -10});
    // The last point is at a different depth, which matters in perspective, where the scale
    // depends on the distance.
    const Vector3 points[] = {{0, 0, 0}, {-7, 12, 0}, {-6.5f, 11.25f, 0}, {-8, 13, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " rotation " << c.rotation);
        engine::Screen::SetResolution(c.width, c.height);
        camera->SetOrthographic(c.orthographic);
        // The one number goes to both settings; the projection chosen above decides which of them
        // has an effect.
        camera->SetOrthographicSize(c.size);
        camera->SetFieldOfView(c.size);
        camera->transform().SetRotation(c.rotation);
        camera->SetRect(c.viewport);
        for (const Vector3 world : points) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            // The tolerance follows the view's size: 0.0011 at size 1, but 0.011 at size 100,
            // where a pixel covers much more of the world.
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f * (1 + c.size / 10));
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world,
                       1e-3f * (1 + c.size / 10));
        }
        // The depths are above 0 because in perspective all pixels at depth 0 fall together on the
        // camera's position and could not be told apart on the way back.
        for (const Vector3 screen : {Vector3{0, 0, 10}, Vector3{123, 456, 10}, Vector3{640, 480, 5}}) {
            ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 1e-2f);
        }
    }
}

TEST_F(CameraTest, ScreenRaysRunAlongTheViewAxisWhenOrthographic) {
    Camera* camera = MakeCamera();
    camera->SetOrthographicSize(5);
    // The middle of the top edge of the 1080 x 1920 screen. With a half height of 5 the ray starts
    // at y 5, on the near plane.
    const engine::Ray ray = camera->ScreenPointToRay({540, 1920, 0});
    ExpectNear(ray.origin, {0, 5, -10 + camera->nearClipPlane()});
    ExpectNear(ray.direction, {0, 0, 1});

    camera->SetOrthographic(false);
    // In perspective the rays spread out from the camera, so one through the top edge has to lean
    // upwards.
    const engine::Ray slanted = camera->ScreenPointToRay({540, 1920, 0});
    EXPECT_GT(slanted.direction.y, 0.0f);
    // Through the top edge of the view, at any distance.
    ExpectNear(camera->WorldToViewportPoint(slanted.GetPoint(20)), {0.5f, 1.0f, slanted.GetPoint(20).z + 10});
}

// Being main takes the tag, an enabled component and an active object; the untagged camera stays
// enabled throughout and is never chosen.
TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledTaggedOne) {
    Camera* untagged = MakeCamera("Untagged", false);
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    // A lower depth would put this camera ahead if depth decided, yet the first one created must
    // still be main.
    second->SetDepth(-1);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    first->SetEnabled(true);
    const auto all = Camera::allCameras();
    // The second camera's object is still inactive, so it is not listed; the list needs no tag, so
    // the untagged camera is.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], untagged);  // equal depths keep their creation order
    EXPECT_EQ(all[1], first);

    engine::Destroy(&first->gameObject());
    // Destruction is carried out during the frame, so the list is looked at again only after it.
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
