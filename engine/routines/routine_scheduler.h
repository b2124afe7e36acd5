#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routines/awaits.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "engine/time/time_mode.h"

namespace engine {

class Component;
struct TimeState;
class RoutineScheduler;

namespace detail {
// One started routine: the outermost coroutine, the innermost one now suspended, and its wait.
struct RoutineTask {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    Routine::Handle current;
    WaitKind kind = WaitKind::NextFrame;
    double until = 0.0;  // s on the wait's clock
    std::function<bool()> predicate;
    int frame = 0;  // frame in which the wait began
    bool running = false;
    bool stopRequested = false;
};
}  // namespace detail

// Runs the routines and delayed calls of one world at their points of the frame. Each belongs to a
// component; the world stops them when the component's object is deactivated or destroyed.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // --- routines
    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    // A routine stopped while it runs ends at its next wait.
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] size_t runningCount() const { return tasks_.size(); }

    // --- delayed calls
    // period < 0: once. Fires at most once a frame, from the next frame on.
    InvokeHandle Invoke(Component& owner, std::function<void()> call, double delay, double period,
                        TimeMode mode);
    void CancelInvoke(const Component& owner, InvokeHandle handle);
    void CancelInvokes(const Component& owner);
    [[nodiscard]] bool IsInvoking(const Component& owner) const;

    // --- frame points
    void RunFixedStep();   // after FixedUpdate
    void RunFrame();       // after Update: frame, seconds and condition waits, then delayed calls
    void RunEndOfFrame();  // after rendering

    // Called by a routine's await.
    void Park(detail::RoutineTask& task, Routine::Handle handle, detail::WaitRequest request);

  private:
    struct InvokeEntry {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        std::function<void()> call;
        double due = 0.0;
        double period = -1.0;
        TimeMode mode = TimeMode::Game;
        int frame = 0;
        bool cancelled = false;
    };

    void Resume(detail::RoutineTask& task);
    void Finish(std::uint64_t id);
    // Resumes the tasks of one list whose waits are over; the others stay for later.
    void RunList(std::vector<std::uint64_t>& list, bool checkWait);
    [[nodiscard]] bool WaitIsOver(detail::RoutineTask& task);
    [[nodiscard]] double Now(TimeMode mode) const;
    [[nodiscard]] std::string Describe(const Component& owner) const;

    const TimeState& time_;
    std::uint64_t lastId_ = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<detail::RoutineTask>> tasks_;
    std::vector<std::uint64_t> frameWaits_;
    std::vector<std::uint64_t> fixedWaits_;
    std::vector<std::uint64_t> endOfFrameWaits_;
    std::vector<std::uint64_t> scratch_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
};

}  // namespace engine
