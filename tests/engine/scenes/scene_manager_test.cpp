/*
 * Checks when an asynchronous scene load takes effect and in what order objects are destroyed,
 * woken and started around it. A small component writes its lifecycle hooks to a journal owned by
 * the fixture, and the tests step the world frame by frame and compare that journal with the
 * handle's state. The component reaches the journal through a global pointer, which the fixture
 * sets before a test body runs and clears when it is torn down.
 */
#include "engine/scenes/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"

namespace {

// Null outside a test's lifetime. The engine creates components without arguments, so the current
// journal has to reach them through a global.
std::vector<std::string>* g_journal = nullptr;

class Noted final : public engine::Component {
  private:
    // Entries read as object name, dot, hook, so a Noted on "barn" that wakes adds "barn.Awake".
    void Note(const char* hook) {
        if (g_journal != nullptr) {  // the world outlives the test's journal
            g_journal->push_back(gameObject().name() + "." + hook);
        }
    }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class SceneManagerTest : public engine::test::WorldTest {
  protected:
    // The test framework builds a new fixture for each test, so the journal starts empty and both
    // scene names are registered again.
    SceneManagerTest() {
        g_journal = &journal;
        engine::SceneManager::RegisterScene(
            "Farm", [] { engine::GameObject::Create("barn")->AddComponent<Noted>(); });
        engine::SceneManager::RegisterScene(
            "Puzzle", [] { engine::GameObject::Create("board")->AddComponent<Noted>(); });
    }
    // Members die before the base class does, so hooks that fire during base teardown must find
    // null instead of a dead vector.
    ~SceneManagerTest() override { g_journal = nullptr; }

    std::vector<std::string> journal;
};

TEST_F(SceneManagerTest, ALoadCompletesOnALaterFrameReplacingTheSceneButKeepingSurvivors) {
    ASSERT_TRUE(LoadScene("Farm"));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Farm");
    engine::Ref<engine::GameObject> barn = &engine::FindObjectOfType<Noted>()->gameObject();
    ASSERT_EQ(barn->name(), "barn");
    auto* keeper = engine::GameObject::Create("keeper");
    keeper->AddComponent<Noted>();
    auto* keptChild = engine::GameObject::Create("kept child", keeper);
    engine::DontDestroyOnLoad(keptChild);  // keeps the whole hierarchy
    // Lets the keeper's own Start run before the journal is cleared; otherwise it would show up
    // among the entries caused by the load.
    Step();
    journal.clear();

    auto load = engine::SceneManager::LoadSceneAsync("Puzzle");
    ASSERT_NE(load, nullptr);
    std::vector<std::string> atCompletion;
    // Copies the journal at the moment of completion, because by the time Step returns it also
    // holds "board.Start".
    load->OnCompleted([&] { atCompletion = journal; });
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    // The first frame brings progress to 0.9 with the old scene still active; the second one swaps
    // the scenes and finishes the load.
    Step();
    EXPECT_FALSE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Farm");
    EXPECT_TRUE(barn);
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Puzzle");
    EXPECT_FALSE(barn);
    EXPECT_EQ(keeper->sceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(keptChild->transform().parent(), &keeper->transform());
    EXPECT_EQ(atCompletion, (std::vector<std::string>{"barn.OnDestroy", "board.Awake"}))
        << "completion comes after the new objects woke, before they start";
    EXPECT_EQ(journal.back(), "board.Start");
}

TEST_F(SceneManagerTest, LoadsQueueInRequestOrder) {
    auto first = engine::SceneManager::LoadSceneAsync("Farm");
    auto second = engine::SceneManager::LoadSceneAsync("Puzzle");
    ASSERT_TRUE(RunUntil([&] { return first->isDone(); }, 5));
    EXPECT_FALSE(second->isDone());
    ASSERT_TRUE(RunUntil([&] { return second->isDone(); }, 5));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Puzzle");
}

// A failed request yields a null handle, so callers must test it before use, and the active scene
// name stays as it was, here empty.
TEST_F(SceneManagerTest, AnUnknownSceneIsReportedToTheCaller) {
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(engine::SceneManager::HasScene("Nowhere"));
    EXPECT_FALSE(LoadScene("Nowhere"));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "");
}

}  // namespace
