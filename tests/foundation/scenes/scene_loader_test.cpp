/*
 * Runs scene switches from request to arrival: the loading screen fades in, the target loads once
 * the completed fade is allowed to continue, and the screen fades out over the new scene while
 * game time stands still. Loading the loader scene starts the first switch by itself, so the tests
 * begin there and then wait for the state they need. They observe it through the loader and fader
 * instances, the active scene's name, the log and the load counts.
 */
#include "foundation/scenes/scene_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/scenes/scene_manager.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "tests/support/loader_rig.h"

namespace {

using hayloft::testing::LoadScreenSoundPlays;
using hayloft::testing::SceneLoader;
using hayloft::testing::TLoadingScreen;
using hayloft::testing::UIFader;

// The rig's loader scene switching to "Farm", with "Puzzle" beside it; every load of a scene is
// counted by name.
class SceneLoaderTest : public engine::test::WorldTest {
  protected:
    SceneLoaderTest() {
        engine::SceneManager::RegisterScene("LoaderScene", [] { hayloft::testing::BuildLoaderRig("Farm"); });
        for (const char* name : {"Farm", "Puzzle"}) {
            // The lambda copies a pointer to a string literal, which stays valid after the loop;
            // it also captures the fixture, whose map it updates on each load.
            engine::SceneManager::RegisterScene(name, [this, name] {
                ++loads_[name];
                engine::GameObject::Create(name);
            });
        }
    }

    // Both accessors dereference the instance unchecked, so they need the loader scene to have
    // been loaded.
    static UIFader& Fader() { return *UIFader::Instance(); }
    static SceneLoader& Loader() { return *SceneLoader::Instance(); }
    // Null if the fader has no child of that name. Callers dereference the result directly, so
    // they may only name views that the rig builds.
    static engine::GameObject* View(const char* name) {
        return Fader().transform().Find(name) ? &Fader().transform().Find(name)->gameObject() : nullptr;
    }
    static engine::Image& Background() {
        return *View("DynamicScreen")
                    ->transform()
                    .Find("Background")
                    ->gameObject()
                    .GetComponent<engine::Image>();
    }
    static std::string FigureAnimation() {
        return View("DynamicScreen")
            ->transform()
            .Find("Figure")
            ->gameObject()
            .GetComponent<engine::SkeletonAnimation>()
            ->AnimationName();
    }

    // Runs until the switch to `scene` is over: loaded, the screen gone, nothing waiting.
    [[nodiscard]] bool ArriveIn(const std::string& scene) {
        // The scene's name changes while the screen still covers it, so the name alone would end
        // the wait too early.
        return RunUntil([&] {
            return engine::SceneManager::GetActiveSceneName() == scene && Loader().IsIdle() &&
                   !Fader().IsShown();
        });
    }
    // Starts the game in the loader scene and runs until it has arrived in "Farm".
    [[nodiscard]] bool StartGame() { return LoadScene("LoaderScene") && ArriveIn("Farm"); }

    // Reading a scene that was never loaded inserts a zero, which is why the tests can compare
    // with 0 directly.
    std::map<std::string, int> loads_;
};

TEST_F(SceneLoaderTest, TheFirstSwitchLeavesTheLoaderBehindTheLogoAndArrivesWithTimeRunning) {
    ASSERT_TRUE(LoadScene("LoaderScene"));
    EXPECT_TRUE(log().Contains("Switching to scene: Farm"));
    EXPECT_TRUE(Fader().IsShown());
    EXPECT_EQ(Fader().currentLoadingScreen(), TLoadingScreen::MainLogo);
    EXPECT_TRUE(View("MainLogoScreen")->activeSelf());
    EXPECT_FALSE(View("DynamicScreen")->activeSelf());

    ASSERT_TRUE(ArriveIn("Farm"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Loader().currentScene(), "Farm");
    // The loader has left its own scene, which is how it survives the switch it carries out.
    EXPECT_EQ(Loader().gameObject().sceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(loads_["Farm"], 1);
    EXPECT_FALSE(LoadScreenSoundPlays());
    // The bar ends full: the slower tween towards 0.8 no longer pulls it back.
    RunFor(1.0);
    EXPECT_EQ(Fader()._slider->fillAmount(), 1.0f);
}

TEST_F(SceneLoaderTest, LaterSwitchesShowTheDynamicViewWithItsSoundAndFadeItsBackgroundFromAThird) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Loader().SwitchToScene("Puzzle"));
    EXPECT_EQ(Fader().currentLoadingScreen(), TLoadingScreen::Dynamic);
    EXPECT_FALSE(View("MainLogoScreen")->activeSelf());
    EXPECT_TRUE(View("DynamicScreen")->activeSelf());
    EXPECT_TRUE(LoadScreenSoundPlays());
    EXPECT_EQ(FigureAnimation(), "ShowUp");
    // The first fade step runs at once: 0.3 plus the share of the fade played.
    EXPECT_GT(Background().color().a, 0.3f);
    EXPECT_LT(Background().color().a, 0.4f);

    float highest = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled before the scene's name is tested, so the frame in which the load completes
        // counts too.
        highest = std::max(highest, Background().color().a);
        return engine::SceneManager::GetActiveSceneName() == "Puzzle";
    }));
    EXPECT_EQ(highest, 1.0f);
    EXPECT_EQ(FigureAnimation(), "Hide");
    ASSERT_TRUE(ArriveIn("Puzzle"));
    EXPECT_EQ(Background().color().a, 0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneLoaderTest, GameTimeStandsStillWhileTheScreenFadesOutAndRunsAgainTheFrameItEnds) {
    ASSERT_TRUE(LoadScene("LoaderScene"));
    // The load completes at the start of a frame, whose time was already counted.
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "Farm"; }));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float stopped = engine::Time::time();
    // Counts the frames the screen stays after the load: 0.44 / 0.014 is about 31.4, hence 32
    // steps, and the two already made leave 30.
    int frames = 0;
    // The limit of 100 ends the loop if the screen never goes.
    while (Fader().IsShown() && frames < 100) {
        Step();
        ++frames;
        EXPECT_EQ(engine::Time::time(), stopped);
    }
    // (0.5 - 0.06) / 0.014: 32 fade steps, the first two in the frame of the load.
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The time scale came back during the last frame, after that frame's time had been counted, so
    // the clock moves only from this one on.
    Step();
    EXPECT_GT(engine::Time::time(), stopped);
}

TEST_F(SceneLoaderTest, AGateThatNeverContinuesKeepsTheScreenUpAndLoadsNothingAndItsContinuationLoadsOnce) {
    UIFader::Continuation next;
    // Subscribed before the load so that it catches the first fade. It stores the continuation
    // instead of calling it, which holds the switch back.
    const auto gate = UIFader::OnCompleteFade().Subscribe([&](const UIFader::Continuation& c) { next = c; });
    ASSERT_TRUE(LoadScene("LoaderScene"));
    RunFor(5.0);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoaderScene");
    EXPECT_TRUE(Fader().IsShown());
    EXPECT_EQ(loads_["Farm"], 0);
    ASSERT_TRUE(next);

    next();
    // The second call must have no effect, or the load count below would be 2.
    next();
    ASSERT_TRUE(ArriveIn("Farm"));
    EXPECT_EQ(loads_["Farm"], 1);
}

TEST_F(SceneLoaderTest, ARequestWhileFadingInRetargetsTheSwitch) {
    ASSERT_TRUE(LoadScene("LoaderScene"));
    // The screen is still fading in for the farm. The new target takes its place, so the same fade
    // ends in the puzzle and keeps the logo view of the first switch.
    ASSERT_TRUE(Loader().SwitchToScene("Puzzle"));
    ASSERT_TRUE(ArriveIn("Puzzle"));
    EXPECT_EQ(loads_["Farm"], 0);
    EXPECT_EQ(loads_["Puzzle"], 1);
    EXPECT_EQ(Fader().currentLoadingScreen(), TLoadingScreen::MainLogo);
}

TEST_F(SceneLoaderTest, ARequestWhileFadingOutFollowsOnceTheScreenHasGone) {
    ASSERT_TRUE(LoadScene("LoaderScene"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "Farm"; }));
    // The farm has loaded and the screen is fading out, so the request is accepted but has to
    // wait; the loader therefore isn't idle.
    ASSERT_TRUE(Loader().SwitchToScene("Puzzle"));
    EXPECT_FALSE(Loader().IsIdle());
    // Running time marks the end of the first fade out. The waiting switch has begun by then, as
    // the dynamic view shows.
    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 1.0f; }));
    EXPECT_EQ(Fader().currentLoadingScreen(), TLoadingScreen::Dynamic);
    ASSERT_TRUE(ArriveIn("Puzzle"));
    EXPECT_EQ(loads_["Farm"], 1);
    EXPECT_EQ(loads_["Puzzle"], 1);
}

TEST_F(SceneLoaderTest, ASceneTheGameLacksIsRefusedAndALoadTheEngineRefusesFadesTheScreenOut) {
    ASSERT_TRUE(StartGame());
    // An unknown name is turned down before any fade begins: the call returns false, the screen
    // stays hidden and the loader stays idle.
    EXPECT_FALSE(Loader().SwitchToScene("Nowhere"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Nowhere"));
    EXPECT_FALSE(Fader().IsShown());
    EXPECT_TRUE(Loader().IsIdle());

    // The screen is up when the engine refuses the load: it must not stay.
    Loader().SetTargetScene("Elsewhere");
    Fader().SetViewType(TLoadingScreen::Dynamic);
    Fader().FadeIn();
    // The failed load leaves the farm active, so arriving there means that the screen has gone and
    // the loader is idle again.
    ASSERT_TRUE(ArriveIn("Farm"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Elsewhere"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneLoaderTest, ASecondLoaderNeitherTakesOverNorStaysNorSwitches) {
    ASSERT_TRUE(StartGame());
    SceneLoader* first = SceneLoader::Instance();
    // Drops the messages of the first loader's switch, which would otherwise satisfy the search at
    // the end.
    log().Clear();
    auto* second = engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    second->firstScene = "Puzzle";
    Step(2);
    EXPECT_EQ(SceneLoader::Instance(), first);
    // It still belongs to the farm instead of the persistent scene, so the next scene load takes
    // it away.
    EXPECT_EQ(second->gameObject().sceneName(), "Farm");
    EXPECT_FALSE(log().Contains("Switching to scene"));
}

}  // namespace
