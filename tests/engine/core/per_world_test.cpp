#include "engine/core/per_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/events/event.h"
#include "engine/testing/world_test.h"

namespace {

// The order in which values went, across worlds; outlives them all.
std::vector<std::string> g_gone;

struct Tally {
    explicit Tally(std::string name) : label(std::move(name)) {}
    ~Tally() { g_gone.push_back(label); }
    std::string label;
    int count = 0;
};

engine::PerWorld<Tally> g_first("first");
engine::PerWorld<Tally> g_second("second");
engine::PerWorld<std::vector<int>> g_list;

// Reads the state while its object is destroyed with the world.
class Reader final : public engine::Component {
  private:
    void OnDestroy() override { g_gone.push_back("object saw " + std::to_string(g_first->count)); }
};

class PerWorldTest : public engine::test::WorldTest {
  protected:
    PerWorldTest() { g_gone.clear(); }
};

TEST_F(PerWorldTest, EveryWorldStartsFromTheValueItWasDeclaredWith) {
    g_first->count = 5;
    g_list->push_back(1);
    EXPECT_EQ(g_first->label, "first");
    Restart();
    EXPECT_EQ(g_first->count, 0);
    EXPECT_EQ(g_first->label, "first");
    EXPECT_TRUE(g_list->empty());
}

TEST_F(PerWorldTest, ValuesGoWithTheirWorldAfterItsObjectsNewestFirst) {
    engine::GameObject::Create("reader")->AddComponent<Reader>();
    Step();
    g_second->count = 1;  // made first
    g_first->count = 7;
    Restart();
    EXPECT_EQ(g_gone, (std::vector<std::string>{"object saw 7", "first", "second"}));
    // A value that was never read in a world is never made there.
    g_gone.clear();
    Restart();
    EXPECT_TRUE(g_gone.empty());
}

TEST_F(PerWorldTest, AStaticEventHeardInOneWorldHasNoListenerInTheNext) {
    static engine::PerWorld<engine::Event<int>> event("Counted");
    int heard = 0;
    const engine::Subscription kept = event->Subscribe([&heard](int n) { heard += n; });
    event->Raise(2);
    Restart();
    EXPECT_EQ(event->ListenerCount(), 0u);
    event->Raise(3);
    EXPECT_EQ(heard, 2);
}

}  // namespace
