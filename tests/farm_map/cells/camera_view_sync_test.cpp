/*
 * Checks how the zoom of the map camera sets the outline width on models' materials. WidthAt turns
 * a lens size into a width; CameraViewSync applies it to the renderers named by the installed
 * dog-model service and to its lists of extra renderers. The two groups have separate switches,
 * and updates come on a timer or at once through UpdateView.
 */
#include "farm_map/cells/camera_view_sync.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/world_test.h"
#include "farm_map/services/dog_models.h"
#include "tests/support/map_camera_scene.h"

namespace MetaWorld {
namespace {

TEST(CameraViewSync, TheWidthFollowsTheZoomWithinTheRestRange) {
    struct Case {
        const char* name;
        float lensSize, minOrtho, maxOrtho;
        float width;
    };
    // The width falls linearly as the lens opens: at 1.8 the share is 0.7 / 1.4 = 0.5, so 4 + 0.5
    // * (1 - 4) = 2.5. Outside the range the nearer end holds. An empty range has no length to
    // divide by and gives the closest-zoom width.
    for (const Case& c :
         {Case{"closest zoom", 1.1f, 1.1f, 2.5f, 4.0f}, Case{"halfway", 1.8f, 1.1f, 2.5f, 2.5f},
          Case{"widest zoom", 2.5f, 1.1f, 2.5f, 1.0f}, Case{"beyond the range", 3.2f, 1.1f, 2.5f, 1.0f},
          Case{"below the range", 0.5f, 1.1f, 2.5f, 4.0f}, Case{"empty range", 2.0f, 2.0f, 2.0f, 4.0f}}) {
        EXPECT_FLOAT_EQ(CameraViewSync::WidthAt(c.lensSize, c.minOrtho, c.maxOrtho, 4.0f, 1.0f), c.width)
            << c.name;
    }
}

class Dogs final : public Services::IDogModels {
  public:
    [[nodiscard]] std::vector<engine::Renderer*> OutlinedRenderers() const override { return renderers; }
    std::vector<engine::Renderer*> renderers;
};

// The map camera at the default rest range 1.1 .. 2.5, with outlined models sharing one material.
class CameraViewSyncTest : public engine::test::WorldTest {
  protected:
    CameraViewSyncTest() : rig(hayloft::testing::BuildMapCameraRig()) {
        sync = engine::GameObject::Create("CameraViewSync")->AddComponent<CameraViewSync>();
        Services::DogModels::Install(&dogs);
        Step();
    }

    engine::MeshRenderer* Model(const char* name) {
        auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        return renderer;
    }
    static float Width(engine::Renderer* renderer) {
        return renderer->materials().front()->GetFloat(CameraViewSync::OutlineWidth());
    }
    void Zoom(float size) { rig.virtualCamera->lens().orthographicSize = size; }

    hayloft::testing::MapCameraRig rig;
    CameraViewSync* sync = nullptr;
    Dogs dogs;
    // Starts at 0, outside the widths of 1 to 4 expected here, so a 0 shows that no update has
    // reached the model.
    std::shared_ptr<engine::Material> shared{new engine::Material("Outline", {{"_OutlineWidth", 0.0f}})};
};

TEST_F(CameraViewSyncTest, OutlinesFollowTheZoomAtTheUpdateRateOnlyWhereSwitchedOn) {
    engine::MeshRenderer* dog = Model("Dog");
    engine::MeshRenderer* extra = Model("Scarecrow");
    dogs.renderers = {dog};
    std::vector<engine::MeshRenderer*> extras{extra};
    sync->AddAdditionalMeshRenderers(extras);
    sync->updateDogsMaterials = true;
    Zoom(1.1f);

    RunFor(0.3);
    EXPECT_FLOAT_EQ(Width(dog), 0.0f);  // not yet: every 0.4 s
    // 0.3 + 0.15 = 0.45 s is past the first update at 0.4 s; 1.1 is the closest zoom, so the width
    // is 4.
    RunFor(0.15);
    EXPECT_FLOAT_EQ(Width(dog), 4.0f);
    EXPECT_FLOAT_EQ(Width(extra), 0.0f);                       // the extra models' update is off
    EXPECT_FLOAT_EQ(shared->GetFloat("_OutlineWidth"), 0.0f);  // own copies only

    sync->SetUpdateAdditionalMaterial(true);
    Zoom(1.8f);
    // Called directly, so the new zoom shows without waiting for the next timed update.
    sync->UpdateView();
    EXPECT_FLOAT_EQ(Width(dog), 2.5f);
    EXPECT_FLOAT_EQ(Width(extra), 2.5f);
}

TEST_F(CameraViewSyncTest, TheExtraModelListsHoldEachRendererOnce) {
    engine::MeshRenderer* a = Model("A");
    engine::MeshRenderer* b = Model("B");
    auto* skinned = engine::GameObject::Create("Farmer")->AddComponent<engine::SkinnedMeshRenderer>();
    // `a` is in here twice and the list is added twice, which covers repeats within one call and
    // between calls.
    std::vector<engine::MeshRenderer*> both{a, b, a};
    sync->AddAdditionalMeshRenderers(both);
    sync->AddAdditionalMeshRenderers(both);
    std::vector<engine::SkinnedMeshRenderer*> skins{skinned};
    sync->AddAdditionalSkinnedMeshRenderer(skins);
    sync->AddAdditionalSkinnedMeshRenderer(skins);
    EXPECT_EQ(sync->additionalMeshMaterials.size(), 2U);
    EXPECT_EQ(sync->additionalSkinnedMeshRenderers.size(), 1U);

    // Removing a renderer that was not added leaves the list as it is.
    std::vector<engine::MeshRenderer*> absent{Model("C")};
    sync->RemoveAdditionalMeshRenderers(absent);
    EXPECT_EQ(sync->additionalMeshMaterials.size(), 2U);
    std::vector<engine::MeshRenderer*> first{a};
    sync->RemoveAdditionalMeshRenderers(first);
    // ASSERT ends the test before front() could be called on an empty list.
    ASSERT_EQ(sync->additionalMeshMaterials.size(), 1U);
    EXPECT_EQ(sync->additionalMeshMaterials.front().Get(), b);
    sync->RemoveAdditionalSkinnedMeshRenderer(skins);
    EXPECT_TRUE(sync->additionalSkinnedMeshRenderers.empty());
}

}  // namespace
}  // namespace MetaWorld
