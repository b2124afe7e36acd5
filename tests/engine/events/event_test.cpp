#include "engine/events/event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/log.h"

namespace {

// An owner in the shape the game uses: raises privately, shows a subscribe-only view.
class Bell {
  public:
    engine::EventView<int> OnRing() { return onRing_.View(); }
    void Ring(int times) { onRing_.Raise(times); }

  private:
    engine::Event<int> onRing_{"OnRing"};
};

TEST(EventTest, ASubscriptionListensUntilReset) {
    Bell bell;
    int heard = 0;
    engine::Subscription subscription = bell.OnRing().Subscribe([&](int times) { heard += times; });
    bell.Ring(2);
    subscription.Reset();
    bell.Ring(5);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(subscription.active());

    {
        auto scoped = bell.OnRing().Subscribe([&](int) { ++heard; });
        bell.Ring(1);
    }
    bell.Ring(1);
    EXPECT_EQ(heard, 3);
}

TEST(EventTest, ARaiseCallsTheListenersItStartedWith) {
    engine::Event<> event("OnChange");
    std::vector<std::string> calls;
    engine::Subscription first, second, added;
    first = event.Subscribe([&] {
        calls.push_back("first");
        first.Reset();   // removes itself
        second.Reset();  // and the one after it: not called any more
        added = event.Subscribe([&] { calls.push_back("added"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });

    event.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, ListenersKeepTheirOrderAsTheFirstLeavesAndOthersJoin) {
    engine::Event<> event("OnOrder");
    std::vector<std::string> calls;
    auto listen = [&](const char* name) {
        return event.Subscribe([&calls, name] { calls.push_back(name); });
    };
    engine::Subscription a = listen("a");
    engine::Subscription b = listen("b");
    event.Raise();
    a.Reset();
    event.Raise();  // its place is dropped after this raise
    engine::Subscription c = listen("c");
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b", "b", "c"}));
    EXPECT_EQ(event.ListenerCount(), 2u);
    EXPECT_FALSE(a.active());
    EXPECT_TRUE(b.active());
    EXPECT_TRUE(c.active());

    // A first listener that leaves before any raise is not called, and the listeners after it are.
    engine::Event<> other("OnOther");
    std::vector<std::string> heard;
    engine::Subscription x = other.Subscribe([&] { heard.push_back("x"); });
    engine::Subscription y = other.Subscribe([&] { heard.push_back("y"); });
    x.Reset();
    other.Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"y"});
}

TEST(EventTest, NestedRaisesEachSeeTheirOwnSnapshot) {
    engine::Event<int> event("OnDepth");
    std::vector<int> calls;
    auto a = event.Subscribe([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            event.Raise(1);
        }
    });
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
}

TEST(EventTest, AThrowingListenerIsLoggedWithTheEventNameAndTheOthersRun) {
    engine::LogCapture log;
    engine::Event<> event("OnMerge");
    int after = 0;
    auto bad = event.Subscribe([] { throw std::runtime_error("broken listener"); });
    auto good = event.Subscribe([&] { ++after; });
    event.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Event 'OnMerge': a listener threw: broken listener"));
}

// The name still reads right when the listener that throws has destroyed the event, whether the
// name was written in the code or made at run time from text that has changed since.
TEST(EventTest, TheLoggedNameOutlivesTheEventAndTheTextItWasMadeFrom) {
    std::string text = "OnHarvest" + std::to_string(2);
    const std::function<std::unique_ptr<engine::Event<>>()> makers[] = {
        [] { return std::make_unique<engine::Event<>>("OnHarvest2"); },
        [&text] { return std::make_unique<engine::Event<>>(text); },
    };
    for (const auto& make : makers) {
        engine::LogCapture log;
        std::unique_ptr<engine::Event<>> owner = make();
        text = "overwritten";
        auto bad = owner->Subscribe([&] {
            owner.reset();
            throw std::runtime_error("gone");
        });
        owner->Raise();
        EXPECT_EQ(owner, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Event 'OnHarvest2': a listener threw: gone"));
        text = "OnHarvest2";
    }
}

TEST(EventTest, SubscriptionAndEventMayEndInEitherOrder) {
    engine::Subscription outlives;
    {
        engine::Event<> shortLived("OnGone");
        outlives = shortLived.Subscribe([] {});
        EXPECT_TRUE(outlives.active());
    }
    EXPECT_FALSE(outlives.active());
    outlives.Reset();  // nothing left to touch

    // A listener may destroy the event's owner while it is being raised.
    auto owner = std::make_unique<engine::Event<>>("OnOwnerGone");
    int calls = 0;
    auto destroyer = owner->Subscribe([&] {
        ++calls;
        owner.reset();
    });
    auto next = owner->Subscribe([&] { ++calls; });
    owner->Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(owner, nullptr);
}

}  // namespace
