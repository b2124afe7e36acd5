// The game's loader scene as a player starts it: the loading canvas, its content, and the road from
// "LoaderScene" into the farm.

#include "scenes/loader_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/backends/headless/headless_render_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/scenes/scene_manager.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "foundation/analytics/service_settings.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/ui_fader.h"
#include "scenes/scene_list.h"

namespace {

using Analytics::ServiceSettings;
using Prototype::SceneLoaderCore::Helpers::SceneLoader;
using Prototype::SceneLoaderCore::Helpers::TLoadingScreen;
using Prototype::SceneLoaderCore::Helpers::UIFader;

// The outside services' keys, as a release build is given them, so that the services start.
constexpr const char* kServiceKeys[] = {ServiceSettings::AdjustAppToken, ServiceSettings::MaxSdkKey,
                                        ServiceSettings::AppsFlyerDevKey};

class LoaderSceneTest : public engine::test::WorldTest {
  protected:
    // The keys go into the environment first, so they are there before a test body loads the scene
    // whose services read them. The final 1 makes setenv replace a value that is already set.
    LoaderSceneTest() {
        for (const char* key : kServiceKeys) {
            ::setenv(key, "test-key", 1);
        }
        scenes::RegisterAll();
    }
    // The environment belongs to the whole process, so the keys are removed again, or later tests
    // in the same run would see them.
    ~LoaderSceneTest() override {
        for (const char* key : kServiceKeys) {
            ::unsetenv(key);
        }
    }
};

TEST_F(LoaderSceneTest, TheLoadingScreensAreDrawnAndAnimatedFromTheGamesContent) {
    ASSERT_TRUE(LoadScene("LoaderScene"));
    const auto sprites = engine::Resources::LoadJson("sprites");
    ASSERT_TRUE(sprites && sprites->contains("sprites"));
    // Checks each image found against the sprite index by name; the object's name in the message
    // tells which image lacks its picture.
    for (const engine::Image* image : engine::FindObjectsOfType<engine::Image>(true)) {
        EXPECT_TRUE((*sprites)["sprites"].contains(image->sprite())) << image->gameObject().name();
    }
    for (const engine::SkeletonAnimation* skeleton :
         engine::FindObjectsOfType<engine::SkeletonAnimation>(true)) {
        // Fatal, because the loop below goes on to dereference the skeleton and its data.
        ASSERT_NE(skeleton->state(), nullptr) << skeleton->gameObject().name();
        for (const char* animation : {"ShowUp", "Idle"}) {
            EXPECT_NE(skeleton->skeleton()->data().FindAnimation(animation), nullptr) << animation;
        }
    }
    // Missing content may show up only in the log, so the load must have left no error and no
    // warning there.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LoaderSceneTest, AFreshGameArrivesOnTheFarmBehindTheLogoWithTimeRunning) {
    ASSERT_TRUE(LoadScene("LoaderScene"));
    UIFader* fader = UIFader::Instance();
    ASSERT_NE(fader, nullptr);
    // No frame is stepped between the load and these checks: the logo must already cover the
    // screen and the switch to the farm must already be logged.
    EXPECT_TRUE(fader->IsShown());
    EXPECT_EQ(fader->currentLoadingScreen(), TLoadingScreen::MainLogo);
    EXPECT_TRUE(log().Contains("Switching to scene: MergeMainScene"));
    Step();
    EXPECT_NE(renderBackend().Find("loading_logo"), nullptr);

    // Both conditions must hold in the same check, since an idle loader with the fader still up is
    // not yet an arrival. The ASSERT stops the test if the switch does not finish within the
    // limit.
    ASSERT_TRUE(RunUntil([&] { return SceneLoader::Instance()->IsIdle() && !fader->IsShown(); }, 300));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MergeMainScene");
    EXPECT_EQ(SceneLoader::Instance()->currentScene(), "MergeMainScene");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The loader and its canvas stay for the next switch; the farm is drawn without them.
    EXPECT_EQ(fader->gameObject().sceneName(), "DontDestroyOnLoad");
    // A new frame is needed, or the backend would still be asked about an earlier drawing. The
    // logo was found under this same name before, so its absence now means it is gone, not
    // misspelt.
    Step();
    EXPECT_NE(renderBackend().Find("cell"), nullptr);
    EXPECT_EQ(renderBackend().Find("loading_logo"), nullptr);
}

}  // namespace
