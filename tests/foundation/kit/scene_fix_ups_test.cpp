/*
 * Checks small scene components that do their work when they start, along with a few static
 * helpers. The tests create the objects, set the components' fields and then step a frame, since
 * the start code uses those fields. The debug settings and the current effects instance are
 * static, so their state is not tied to one object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/ui/canvas.h"
#include "foundation/kit/canvas_reload.h"
#include "foundation/kit/debug_game_object.h"
#include "foundation/kit/debug_utility_prefs.h"
#include "foundation/kit/meta_nature_effects.h"
#include "foundation/kit/shadow_controller.h"
#include "foundation/kit/y_utils.h"

namespace {

class SceneFixUpsTest : public engine::test::WorldTest {};

TEST_F(SceneFixUpsTest, CanvasAndShadowAreSetAtStart) {
    auto* hud = engine::GameObject::Create("Hud");
    auto* canvas = hud->AddComponent<engine::Canvas>();
    auto* reload = hud->AddComponent<CanvasReload>();
    reload->SetSortingLayerName("UI");
    reload->SetSortingOrder(7);
    auto* cow = engine::GameObject::Create("Cow");
    cow->transform().SetPosition({3.0f, -2.0f, 0.0f});
    auto* shadow = engine::GameObject::Create("CowShadow")->AddComponent<ShadowController>();
    shadow->SetTarget(cow);
    Step();
    EXPECT_TRUE(canvas->pixelPerfect());
    EXPECT_EQ(canvas->sortingOrder(), 7);
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_EQ(shadow->transform().position(), (engine::Vector3{3.0f, -2.0f, 0.0f}));
    // The cow moves to x = 0 after the start; the shadow staying at 3 shows that it copies the
    // position and does not follow.
    cow->transform().SetPosition({0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(shadow->transform().position().x, 3.0f);  // once only
}

TEST_F(SceneFixUpsTest, TheLatestNatureEffectsHideAndShowTheirRoot) {
    EXPECT_EQ(MetaNatureEffects::Instance(), nullptr);
    auto* root = engine::GameObject::Create("Butterflies");
    (void)engine::GameObject::Create("Old")->AddComponent<MetaNatureEffects>();
    // Made after "Old" and woken in the same Step, so this one ends up as the instance.
    auto* effects = engine::GameObject::Create("Nature")->AddComponent<MetaNatureEffects>();
    effects->SetRoot(root);
    Step();
    ASSERT_EQ(MetaNatureEffects::Instance(), effects);
    MetaNatureEffects::Instance()->SetVisible(false);
    EXPECT_FALSE(root->activeSelf());
    MetaNatureEffects::Instance()->SetVisible(true);
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(SceneFixUpsTest, DebugObjectsFollowTheDebugSettings) {
    for (const bool debug : {false, true}) {
        auto settings = std::make_shared<DebugUtility::DebugUtilitySettings>();
        settings->debugGameObject = debug;
        DebugUtility::DebugUtilityPrefs::SetSettings(settings);
        auto* own = engine::GameObject::Create("Cheats");
        (void)own->AddComponent<DebugUtility::DebugGameObject>();
        auto* target = engine::GameObject::Create("FpsCounter");
        // Starts in the opposite state, so both rounds see a real change: on to off without debug,
        // off to on with it.
        target->SetActive(!debug);
        engine::GameObject::Create("Switch")
            ->AddComponent<DebugUtility::DebugGameObject>()
            ->SetTargetGameObject(target);
        Step();
        EXPECT_EQ(own->activeSelf(), debug);
        EXPECT_EQ(target->activeSelf(), debug);
    }
    // Without settings the flag reads as off; this also clears the static settings the loop left
    // behind.
    DebugUtility::DebugUtilityPrefs::SetSettings(nullptr);
    EXPECT_FALSE(DebugUtility::DebugUtilityPrefs::DebugGameObject());  // not loaded: off
}

TEST_F(SceneFixUpsTest, ShareOfASumIsAFractionAndZeroForNoSum) {
    // 25 / 100 gives the fraction 0.25 and not 25; a sum of zero gives 0 instead of a division by
    // zero.
    EXPECT_FLOAT_EQ(Zeth::YUtils::XIsPercentOf(25.0f, 100.0f), 0.25f);
    EXPECT_EQ(Zeth::YUtils::XIsPercentOf(5.0f, 0.0f), 0.0f);
}

}  // namespace
