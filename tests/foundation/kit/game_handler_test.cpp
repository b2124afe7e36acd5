/*
 * Checks two gates that hold back an event until parts of the scene report ready. GameHandler
 * listens to a list of components and raises a static event once the triggers among them have all
 * reported. PrefabsGroup does the same for a list of objects, looking for a trigger on each object
 * or its children, but only when its check is switched on. The lists are set before the first
 * Step, because a handler that starts with nothing to wait for opens at once.
 */
#include "foundation/kit/game_handler.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "foundation/kit/i_trigger.h"
#include "foundation/kit/prefabs_group.h"

namespace {

using Zeth::GameHandler;
using Zeth::ITrigger;
using Zeth::PrefabsGroup;

// A part of the scene that says when it is ready.
class ReadySignal final : public engine::Component, public ITrigger {
  public:
    engine::Subscription AddReadyListener(std::function<void(ITrigger&)> listener) override {
        return ready_.Subscribe(std::move(listener));
    }
    // Passes itself, so a listener can tell which trigger reported; nothing here stops a second
    // report.
    void Report() { ready_.Raise(*this); }

  private:
    engine::Event<ITrigger&> ready_{"Ready"};
};

class NotATrigger final : public engine::Component {};

class GameHandlerTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        ready_ = GameHandler::GameReady().Subscribe([this] { ++raised_; });
    }

    int raised_ = 0;
    engine::Subscription ready_;
};

TEST_F(GameHandlerTest, OpensOnceEveryTriggerHasReported) {
    auto* a = engine::GameObject::Create("Map")->AddComponent<ReadySignal>();
    auto* other = engine::GameObject::Create("Hud")->AddComponent<NotATrigger>();
    auto* b = engine::GameObject::Create("Dogs")->AddComponent<ReadySignal>();
    auto* gate = engine::GameObject::Create("Game")->AddComponent<GameHandler>();
    // The component at index 1 is logged and skipped, which leaves two to wait for; counting it
    // would keep the gate shut for ever.
    gate->SetTriggers({a, other, b});
    Step();
    EXPECT_TRUE(log().Contains(
        "The component with index '1' did not inherit the ITrigger. GameHandler doesn't handle it."));
    EXPECT_EQ(gate->toLoadCount(), 2);

    a->Report();
    a->Report();  // counts once
    // Had the repeat counted, two reports would have met the count of 2 and opened the gate
    // without b.
    EXPECT_EQ(raised_, 0);
    b->Report();
    EXPECT_EQ(raised_, 1);
    Step();
    EXPECT_EQ(raised_, 1);
}

TEST_F(GameHandlerTest, NothingToWaitForOpensAtStart) {
    (void)engine::GameObject::Create("Game")->AddComponent<GameHandler>();
    Step(2);
    EXPECT_EQ(raised_, 1);
}

TEST_F(GameHandlerTest, AGroupWaitsForTheFirstTriggerOfEachItem) {
    auto* first = engine::GameObject::Create("Barn");
    auto* deep = engine::GameObject::Create("Roof", first)->AddComponent<ReadySignal>();
    auto* second = engine::GameObject::Create("Silo")->AddComponent<ReadySignal>();
    auto* plain = engine::GameObject::Create("Fence");
    auto* group = engine::GameObject::Create("Buildings")->AddComponent<PrefabsGroup>();
    group->SetCheckLoading(true);
    group->SetPrefabs({first, &second->gameObject(), plain});
    int loaded = 0;
    const engine::Subscription onLoaded = group->PrefabsLoaded().Subscribe([&] { ++loaded; });
    Step();
    // Barn waits for its child's trigger and Silo for its own; Fence has none and is not counted,
    // so two of the three remain.
    EXPECT_EQ(group->itemsToLoad(), 2);
    second->Report();
    EXPECT_EQ(loaded, 0);
    deep->Report();
    EXPECT_EQ(loaded, 1);

    auto* unchecked = engine::GameObject::Create("Decor")->AddComponent<PrefabsGroup>();
    unchecked->SetPrefabs({first});
    int uncheckedLoaded = 0;
    const engine::Subscription onUnchecked = unchecked->PrefabsLoaded().Subscribe([&] { ++uncheckedLoaded; });
    Step(2);
    EXPECT_EQ(uncheckedLoaded, 0);  // without the check it never reports
}

}  // namespace
