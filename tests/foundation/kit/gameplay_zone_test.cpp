/*
 * Checks the parts that fit a scene to the screen: the camera size by aspect band, the canvas
 * reference resolution by device, and an object held beside the left edge of the view. The tests
 * set up the screen or camera first, build the component and read the result after a Step. The
 * chosen camera size also goes out on a static event, which stays silent when there is no camera.
 */
#include "foundation/kit/gameplay_zone.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/world_test.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/kit/canvas_scale_with_screen.h"
#include "foundation/kit/rect_transform_utils.h"
#include "foundation/kit/sprite_renderer_anchors.h"

namespace {

using Zeth::GameplayZone;

class GameplayZoneTest : public engine::test::WorldTest {
  protected:
    static engine::Camera& MakeCamera() {
        auto* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetPosition({0.0f, 0.0f, -10.0f});
        return *object->AddComponent<engine::Camera>();
    }
};

TEST_F(GameplayZoneTest, PicksTheCameraSizeByAspectBand) {
    struct Case {
        int width;  // of 1000 pixels in height
        float size;
    };
    // Each band has its own base size and its own add. Aspects 1.6 and 1.61 are both middle, 4.16
    // + 0.25 = 4.41, while 1.59 already falls to the narrow 5 + 1 = 6.
    const Case cases[] = {
        {1700, 4.0f + 0.5f},    // wide
        {1600, 4.16f + 0.25f},  // middle
        {1610, 4.16f + 0.25f},  // the top of the middle band, not the narrow size
        {1590, 5.0f + 1.0f},    // narrow
        {750, 5.0f + 1.0f},
    };
    std::vector<float> raised;
    const engine::Subscription onSize =
        GameplayZone::OrthographicSizeChanged().Subscribe([&](float size) { raised.push_back(size); });
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, 1000);
        engine::Camera& camera = MakeCamera();
        auto* object = engine::GameObject::Create("Zone");
        // Inactive while the adds are set, so the zone does not pick a size without them.
        object->SetActive(false);
        auto* zone = object->AddComponent<GameplayZone>();
        zone->orthographicAdd = 1.0f;
        zone->orthographicWideAdd = 0.5f;
        zone->orthographicMiddleAdd = 0.25f;
        object->SetActive(true);
        Step();
        EXPECT_FLOAT_EQ(camera.orthographicSize(), c.size) << c.width;
        ASSERT_FALSE(raised.empty());
        // The event carries the final size, with the band's add included.
        EXPECT_FLOAT_EQ(raised.back(), c.size);
        // Both go before the next case, so that its zone cannot pick up this camera.
        engine::Destroy(&camera.gameObject());
        engine::Destroy(object);
        Step();
    }
}

TEST_F(GameplayZoneTest, WithoutACameraItReportsAndChangesNothing) {
    int raised = 0;
    const engine::Subscription onSize =
        GameplayZone::OrthographicSizeChanged().Subscribe([&](float) { ++raised; });
    (void)engine::GameObject::Create("Zone")->AddComponent<GameplayZone>();
    Step();
    EXPECT_TRUE(log().Contains("Camera not found!"));
    EXPECT_EQ(raised, 0);
}

TEST_F(GameplayZoneTest, CanvasesGrowByTheDeviceAdd) {
    struct Case {
        int width;
        int height;
        float dpi;
        engine::Vector2 expected;
    };
    // The diagonals are 2203 / 401 = 5.5 inches and 2560 / 264 = 9.7 inches. On the phone only the
    // first instance adds anything; on the tablet both add 400 to each side, one on top of the
    // other: 1080 + 800 = 1880.
    const Case cases[] = {
        {1080, 1920, 401.0f, {1080.0f + 10.0f, 1920.0f + 20.0f}},            // a phone
        {1536, 2048, 264.0f, {1080.0f + 2 * 400.0f, 1920.0f + 2 * 400.0f}},  // a tablet, two instances
    };
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        engine::Screen::SetDpi(c.dpi);
        auto* root = engine::GameObject::Create("Hud");
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        // This one gets no list and finds the scaler on its parent; the second sits outside the
        // canvas and has to be given it.
        auto* own = engine::GameObject::Create("Panel", root)->AddComponent<Zeth::CanvasScaleWithScreen>();
        own->SetPhoneAdd({10.0f, 20.0f});
        auto* listed = engine::GameObject::Create("Other")->AddComponent<Zeth::CanvasScaleWithScreen>();
        listed->SetPhoneAdd({0.0f, 0.0f});
        listed->SetCanvases({scaler});
        Step();
        EXPECT_EQ(scaler->referenceResolution(), c.expected) << c.width;
    }
}

TEST_F(GameplayZoneTest, AnchorsSitLeftOfTheScreenEdge) {
    engine::Camera& camera = MakeCamera();
    camera.transform().SetPosition({3.0f, 0.0f, -10.0f});
    auto* object = engine::GameObject::Create("Fence");
    object->transform().SetPosition({0.0f, 1.5f, 2.0f});
    object->AddComponent<SpriteRendererAnchors>()->SetCamera(&camera);
    Step();
    // The orthographic size is half the view's height, so times the aspect it is half the width,
    // measured here from the camera's x of 3.
    const float left = 3.0f - camera.orthographicSize() * camera.aspect();
    EXPECT_NEAR(object->transform().position().x, left - 2.0f, 1e-4f);
    EXPECT_EQ(object->transform().position().y, 1.5f);
    EXPECT_EQ(object->transform().position().z, 2.0f);
    EXPECT_EQ(object->GetComponent<SpriteRendererAnchors>()->width(), 1080.0f);
}

TEST_F(GameplayZoneTest, VectorsMultiplyComponentWise) {
    // An empty list gives (1, 1), which leaves a later product unchanged.
    EXPECT_EQ(Zeth::RectTransformUtils::MultiplyV2({}), (engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(Zeth::RectTransformUtils::MultiplyV2({{2.0f, 3.0f}, {0.5f, -1.0f}, {4.0f, 2.0f}}),
              (engine::Vector2{4.0f, -6.0f}));
}

}  // namespace
