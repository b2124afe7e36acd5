/*
 * Places routines within the frame and checks how they end. A host component writes its frame
 * hooks into a journal, and routines write into the same or a separate one, so the order of
 * entries shows when a wait resumed. Tests start routines between frames and then advance time
 * with Step or RunFor. Ends are observed through a guard object living in the routine's frame,
 * which is destroyed on return, stop, deactivation or destruction alike.
 */
#include "engine/routines/routine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/routines/awaits.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"

namespace {

using Journal = std::vector<std::string>;

// Notes its frame hooks, so a routine's resumption can be placed within the frame.
class Host final : public engine::Component {
  public:
    Journal* journal = nullptr;

  private:
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
};

// Sets a flag when the routine's frame is destroyed, however the routine ends.
struct EndGuard {
    bool* ended;
    ~EndGuard() { *ended = true; }
};

class RoutineTest : public engine::test::WorldTest {
  protected:
    RoutineTest() {
        object = engine::GameObject::Create("host");
        host = object->AddComponent<Host>();
        host->journal = &journal;
        // Gets the host's first frame out of the way, so that later journals hold only the frames
        // a test asks for. It also adds one frame to the clocks.
        Step();  // awake and started
        journal.clear();
    }

    engine::GameObject* object = nullptr;
    Host* host = nullptr;
    Journal journal;
};

template <class Wait>
engine::Routine WaitOnce(Journal& journal, Wait wait) {
    // Written as soon as the routine is started, ahead of any frame. The journal is held by
    // reference and has to outlive the routine, while the wait is the routine's own copy.
    journal.push_back("begin");
    co_await wait;
    journal.push_back("resumed");
}

TEST_F(RoutineTest, EachFrameWaitResumesAtItsPointOfTheFrame) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to plain function pointers.
        engine::Routine (*start)(Journal&);
        Journal expected;  // over two frames of 0.02 s (one fixed step each)
    };
    // NextFrame and the timed waits resume between Update and LateUpdate, WaitFixedStep after
    // FixedUpdate, and WaitEndOfFrame after LateUpdate. The 0.03 s real wait is not over after one
    // frame of 0.02 s, so it resumes in the second, at 0.04 s.
    const Case cases[] = {
        // Started between frames, so the next frame is the first one after the start.
        {"NextFrame",
         [](Journal& j) { return WaitOnce(j, engine::NextFrame{}); },
         {"begin", "FixedUpdate", "Update", "resumed", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}},
        {"WaitFixedStep",
         [](Journal& j) { return WaitOnce(j, engine::WaitFixedStep{}); },
         {"begin", "FixedUpdate", "resumed", "Update", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}},
        {"WaitEndOfFrame",
         [](Journal& j) { return WaitOnce(j, engine::WaitEndOfFrame{}); },
         {"begin", "FixedUpdate", "Update", "LateUpdate", "resumed", "FixedUpdate", "Update", "LateUpdate"}},
        {"WaitSeconds",
         [](Journal& j) { return WaitOnce(j, engine::WaitSeconds(0.04f)); },
         {"begin", "FixedUpdate", "Update", "LateUpdate", "FixedUpdate", "Update", "resumed", "LateUpdate"}},
        {"WaitSecondsRealtime",
         [](Journal& j) { return WaitOnce(j, engine::WaitSecondsRealtime(0.03f)); },
         {"begin", "FixedUpdate", "Update", "LateUpdate", "FixedUpdate", "Update", "resumed", "LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        host->StartRoutine(c.start(journal));
        Step(2, 0.02);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(RoutineTest, ConditionWaitsAreTestedEveryFrameFromTheNext) {
    bool open = true;
    int untilResumedAt = 0;
    int whileResumedAt = 0;
    // The flag and the result are parameters and not captures. Parameters live in the routine's
    // frame, whereas captures belong to the lambda object, which is gone once this statement ends.
    host->StartRoutine([](bool& flag, int& at) -> engine::Routine {
        co_await engine::WaitUntil([&flag] { return flag; });
        at = engine::Time::frameCount();
    }(open, untilResumedAt));
    host->StartRoutine([](bool& flag, int& at) -> engine::Routine {
        co_await engine::WaitWhile([&flag] { return flag; });
        at = engine::Time::frameCount();
    }(open, whileResumedAt));
    const int start = engine::Time::frameCount();

    Step(3);
    // A condition that already holds does not let the routine run straight on; it is first tested
    // in the following frame.
    EXPECT_EQ(untilResumedAt, start + 1) << "already true: resumes in the next frame";
    EXPECT_EQ(whileResumedAt, 0);
    open = false;
    Step();
    // Three frames passed with the flag still set, so the fourth is the first to find it cleared.
    EXPECT_EQ(whileResumedAt, start + 4);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInsideAndCarriesItsException) {
    auto inner = [](Journal& j) -> engine::Routine {
        j.push_back("inner begins");
        co_await engine::NextFrame{};
        j.push_back("inner throws");
        throw std::runtime_error("inner failed");
    };
    auto outer = [](Journal& j, auto innerRoutine) -> engine::Routine {
        // The exception thrown inside comes out of this co_await, so the line after it is not
        // reached. With no handler here it ends the whole routine.
        co_await innerRoutine(j);
        j.push_back("unreachable");
    };
    auto catching = [](Journal& j, auto innerRoutine) -> engine::Routine {
        try {
            co_await innerRoutine(j);
        } catch (const std::runtime_error& e) {
            j.push_back(std::string("caught ") + e.what());
        }
    };
    Journal uncaught;
    Journal caught;
    const auto first = host->StartRoutine(outer(uncaught, inner));
    const auto second = host->StartRoutine(catching(caught, inner));
    // One frame is enough: the inner routine resumes, throws, and the awaiting one handles it or
    // ends, all within the same frame.
    Step();
    EXPECT_EQ(uncaught, (Journal{"inner begins", "inner throws"}));
    EXPECT_EQ(caught, (Journal{"inner begins", "inner throws", "caught inner failed"}));
    EXPECT_FALSE(host->IsRoutineRunning(first));
    EXPECT_FALSE(host->IsRoutineRunning(second));
    // An uncaught exception does not leave Step. It becomes an error naming the component and its
    // object.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Host on 'host' threw: inner failed"));
}

// Stops only from outside. It counts one step at its start and one for each frame it is resumed
// in, and the guard reports when its frame is destroyed. Both references must stay valid until
// then.
engine::Routine Forever(bool& ended, int& steps) {
    EndGuard guard{&ended};
    while (true) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineTest, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    bool endedByDeactivation = false;
    bool endedByDestruction = false;
    int steps = 0;
    host->StartRoutine(Forever(endedByDeactivation, steps));
    Step(2);
    object->SetActive(false);
    // Deactivation ends the routine at once, inside SetActive and without waiting for a frame.
    EXPECT_TRUE(endedByDeactivation);
    const int stepsWhenDeactivated = steps;
    object->SetActive(true);
    Step(2);
    EXPECT_EQ(steps, stepsWhenDeactivated) << "reactivating does not bring it back";

    host->StartRoutine(Forever(endedByDestruction, steps));
    engine::Destroy(object);
    // Destroy only marks the object, so the routine is still alive here and ends during the next
    // Step.
    EXPECT_FALSE(endedByDestruction);
    Step();
    EXPECT_TRUE(endedByDestruction);
}

TEST_F(RoutineTest, StopsOneOrAllAndRefusesToStartOnAnInactiveObject) {
    bool aEnded = false;
    bool bEnded = false;
    bool cEnded = false;
    int steps = 0;
    const auto a = host->StartRoutine(Forever(aEnded, steps));
    host->StartRoutine(Forever(bEnded, steps));
    host->StartRoutine(Forever(cEnded, steps));
    host->StopRoutine(a);
    EXPECT_TRUE(aEnded);
    // A handle may still be asked about after its routine has ended.
    EXPECT_FALSE(host->IsRoutineRunning(a));
    host->StopAllRoutines();
    EXPECT_TRUE(bEnded && cEnded);

    object->SetActive(false);
    bool never = false;
    // A refused start gives an empty handle and a warning, and does not throw.
    EXPECT_FALSE(host->StartRoutine(Forever(never, steps)));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "the object is inactive"));
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextWait) {
    bool ended = false;
    Journal j;
    host->StartRoutine([](engine::Component& self, Journal& out, bool& done) -> engine::Routine {
        EndGuard guard{&done};
        // The routine is executing at this moment, so its frame cannot be destroyed yet. The stop
        // takes hold at the next co_await, which is why the following line still runs.
        self.StopAllRoutines();
        out.push_back("runs on to its wait");
        co_await engine::NextFrame{};
        out.push_back("never");
    }(*host, j, ended));
    // True before any Step: the start ran the body up to its first wait, and the stop ended it
    // there.
    EXPECT_TRUE(ended);
    Step(2);
    EXPECT_EQ(j, Journal{"runs on to its wait"});
}

TEST_F(RoutineTest, AtTimeScaleZeroOnlyRealTimeMoves) {
    int gameWaits = 0;
    int realWaits = 0;
    int fixedWaits = 0;
    int gameCalls = 0;
    int realCalls = 0;
    host->StartRoutine([](int& n) -> engine::Routine {
        co_await engine::WaitSeconds(0.1f);
        ++n;
    }(gameWaits));
    host->StartRoutine([](int& n) -> engine::Routine {
        co_await engine::WaitSecondsRealtime(0.1f);
        ++n;
    }(realWaits));
    host->StartRoutine([](int& n) -> engine::Routine {
        co_await engine::WaitFixedStep{};
        ++n;
    }(fixedWaits));
    host->Invoke([&] { ++gameCalls; }, 0.1f, engine::TimeMode::Game);
    host->Invoke([&] { ++realCalls; }, 0.1f, engine::TimeMode::Real);

    const float gameTimeBefore = engine::Time::time();
    engine::Time::SetTimeScale(0.0f);
    // Ten times the delay of 0.1 s, so anything driven by real time has had ample room to fire,
    // and a second firing would show as well.
    RunFor(1.0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "FixedUpdate"), 0)
        << "no fixed step at time scale 0";
    EXPECT_EQ(gameWaits + fixedWaits + gameCalls, 0);
    EXPECT_EQ(realWaits, 1);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(engine::Time::time(), gameTimeBefore);
    // The extra sixtieth of a second is the one frame the fixture ran before the test.
    EXPECT_NEAR(engine::Time::unscaledTime(), 1.0f + 1.0f / 60.0f, 1e-4f);

    // The game-time waits were held up and not dropped: with time moving again, 0.2 s is enough
    // for each to finish once.
    engine::Time::SetTimeScale(1.0f);
    RunFor(0.2);
    EXPECT_EQ(gameWaits, 1);
    EXPECT_EQ(fixedWaits, 1);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(RoutineTest, RepeatingCallsFireOnTheirPeriodUntilCancelledOrDeactivated) {
    std::vector<int> firedAt;
    const auto repeating =
        host->InvokeRepeating([&] { firedAt.push_back(engine::Time::frameCount()); }, 0.1f, 0.05f);
    const int start = engine::Time::frameCount();
    Step(12, 0.025);
    // At 0.025 s a frame the delay of 0.1 s is over in the fourth frame, and the period of 0.05 s
    // brings a call every second frame after that.
    EXPECT_EQ(firedAt, (std::vector<int>{start + 4, start + 6, start + 8, start + 10, start + 12}));
    host->CancelInvoke(repeating);
    // Four more frames would have brought two further calls had the cancel not worked.
    Step(4, 0.025);
    EXPECT_EQ(firedAt.size(), 5u);
    EXPECT_FALSE(host->IsInvoking());

    int calls = 0;
    host->InvokeRepeating([&] { ++calls; }, 0.0f, 0.0f);
    Step(3);
    EXPECT_EQ(calls, 3) << "a zero period fires once a frame";
    // Deactivating cancels the calls for good, just as it ends routines, so making the object
    // active again leaves the count at 3.
    object->SetActive(false);
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(calls, 3);
}

}  // namespace
