/*
 * Drives coroutines and delayed calls from the frame loop, with the current frame number deciding
 * what may fire. Starting a routine runs it at once until an await reaches Park, which records the
 * wait and puts the task's id in one of three lists; the matching Run method later takes that
 * list, resumes tasks whose wait is over and destroys those that have ended. The lists hold ids
 * rather than pointers, so a task can vanish at any time and its leftover id is skipped. Delayed
 * calls are marked when cancelled and swept at the end of RunFrame.
 */
#include "engine/routines/routine_scheduler.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/type_name.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {
// Lets a wait of 0.5 s end after 30 frames of 1/60 s despite rounding.
constexpr double kTimeSlack = 1e-6;

// An exception_ptr can only be inspected by rethrowing it. The pointer must not be null, which the
// caller checks first.
std::string WhatOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

// The task pointer is set on the outermost coroutine by Start and passed down to each awaited one
// by co_await, so a wait at any depth finds its task.
void detail::Suspend(Routine::Handle handle, WaitRequest request) {
    RoutineTask* task = handle.promise().task;
    HAYLOFT_ASSERT(task != nullptr, "a Routine awaited a wait without being started by StartRoutine");
    task->scheduler->Park(*task, handle, std::move(request));
}

RoutineScheduler::~RoutineScheduler() {
    // The map is emptied before any frame is destroyed, so a local's destructor that calls Stop
    // does not find a task that is already being torn down.
    auto tasks = std::move(tasks_);
    for (auto& [id, task] : tasks) {
        task->root.destroy();
    }
}

// An empty Routine gives the zero handle. A routine that ends before its first wait is already
// gone on return, so its handle is valid but IsRunning says false.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    auto task = std::make_unique<detail::RoutineTask>();
    // Routines and delayed calls share this counter. It is raised before use, so 0 stays free to
    // mean "none".
    task->id = ++lastId_;
    task->owner = &owner;
    task->scheduler = this;
    task->root = handle;
    task->current = handle;
    handle.promise().task = task.get();
    detail::RoutineTask& started = *task;
    tasks_.emplace(started.id, std::move(task));
    ++owner.routineCount_;
    // Copied before Resume, which may finish the routine and free the task.
    const RoutineHandle result{started.id};
    Resume(started);
    return result;
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
    auto it = tasks_.find(handle.id);
    if (it == tasks_.end() || it->second->owner != &owner) {
        return;
    }
    // A coroutine must not be destroyed while it is executing, so only a flag is set; Resume acts
    // on it once control comes back.
    if (it->second->running) {
        it->second->stopRequested = true;
        return;
    }
    Finish(handle.id);
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) {
        return;
    }
    // Ids are gathered first because Stop erases from tasks_, which would invalidate the loop's
    // iterator.
    std::vector<std::uint64_t> ids;
    const auto count = static_cast<size_t>(owner.routineCount_);
    for (const auto& [id, task] : tasks_) {
        if (task->owner == &owner) {
            ids.push_back(id);
            if (ids.size() == count) {
                break;  // every one it owns: the rest of the list is others'
            }
        }
    }
    for (std::uint64_t id : ids) {
        Stop(owner, RoutineHandle{id});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = tasks_.find(handle.id);
    return it != tasks_.end() && !it->second->stopRequested;
}

void RoutineScheduler::Park(detail::RoutineTask& task, Routine::Handle handle, detail::WaitRequest request) {
    // With nested routines this is the innermost one, the only frame that may be resumed directly;
    // root still names the outermost.
    task.current = handle;
    task.kind = request.kind;
    task.predicate = std::move(request.predicate);
    // WaitIsOver compares against this: a wait begun in frame 10 cannot end before frame 11, even
    // if its time is zero.
    task.frame = time_.frameCount;
    switch (request.kind) {
        case detail::WaitKind::Seconds:
            task.until = time_.time + request.seconds;
            break;
        case detail::WaitKind::SecondsRealtime:
            task.until = time_.realtimeSinceStartup + request.seconds;
            break;
        default:
            task.until = 0.0;
            break;
    }
    switch (request.kind) {
        case detail::WaitKind::FixedStep:
            fixedWaits_.push_back(task.id);
            break;
        case detail::WaitKind::EndOfFrame:
            endOfFrameWaits_.push_back(task.id);
            break;
        default:
            frameWaits_.push_back(task.id);
            break;
    }
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
    task.running = true;
    // Returns when some coroutine of the chain parks or the outermost one ends. An inner routine
    // that ends passes control straight to the one awaiting it, without coming through here.
    task.current.resume();
    task.running = false;
    if (task.root.done()) {
        if (task.root.promise().exception) {
            Log::Error("Routine of " + Describe(*task.owner) +
                       " threw: " + WhatOf(task.root.promise().exception));
        }
        // Frees the task, so it must not be touched afterwards.
        Finish(task.id);
    } else if (task.stopRequested) {
        Finish(task.id);
    }
}

// Extracting the node first makes a repeated call for the same id harmless, while the node keeps
// the task alive until its frame is destroyed.
void RoutineScheduler::Finish(std::uint64_t id) {
    auto node = tasks_.extract(id);
    if (node.empty()) {
        return;
    }
    --node.mapped()->owner->routineCount_;
    // Destroying the outermost frame destroys the routines it awaits; their locals' destructors
    // may call back into the scheduler, which is consistent again by now.
    node.mapped()->root.destroy();
}

bool RoutineScheduler::WaitIsOver(detail::RoutineTask& task) {
    if (task.frame >= time_.frameCount) {
        return false;
    }
    switch (task.kind) {
        case detail::WaitKind::Seconds:
            return time_.time + kTimeSlack >= task.until;
        case detail::WaitKind::SecondsRealtime:
            return time_.realtimeSinceStartup + kTimeSlack >= task.until;
        case detail::WaitKind::Until:
        case detail::WaitKind::While: {
            bool holds = false;
            try {
                holds = task.predicate();
            } catch (const std::exception& e) {
                Log::Error("Routine of " + Describe(*task.owner) +
                           " threw in its wait condition: " + e.what());
                // Reporting the wait as over makes RunList reach its stop check, which ends the
                // routine instead of resuming it.
                task.stopRequested = true;
                return true;
            }
            return task.kind == detail::WaitKind::Until ? holds : !holds;
        }
        default:
            return true;
    }
}

void RoutineScheduler::RunList(std::vector<std::uint64_t>& list, bool checkWait) {
    // Tasks parked while this pass runs go to the fresh list and wait for the next pass.
    std::vector<std::uint64_t> pass = std::move(scratch_);
    pass.clear();
    pass.swap(list);
    for (std::uint64_t id : pass) {
        // Looked up afresh for each id, since a routine resumed earlier in this pass may have
        // stopped this one.
        auto it = tasks_.find(id);
        if (it == tasks_.end()) {
            continue;
        }
        detail::RoutineTask& task = *it->second;
        if (checkWait && !WaitIsOver(task)) {
            list.push_back(id);
            continue;
        }
        if (task.stopRequested) {
            Finish(id);
            continue;
        }
        // Releases whatever the condition captured before the routine goes on.
        task.predicate = nullptr;
        Resume(task);
    }
    pass.clear();
    scratch_ = std::move(pass);
}

void RoutineScheduler::RunFixedStep() {
    RunList(fixedWaits_, false);
}

void RoutineScheduler::RunEndOfFrame() {
    RunList(endOfFrameWaits_, false);
}

void RoutineScheduler::RunFrame() {
    RunList(frameWaits_, true);

    // Delayed calls added by a call fire from the next frame on (their frame is this one).
    const size_t count = invokes_.size();
    // Indexed because a call may append and reallocate the vector; the entry itself stays put
    // behind its unique_ptr.
    for (size_t i = 0; i < count; ++i) {
        InvokeEntry* entry = invokes_[i].get();
        if (entry->cancelled || entry->frame >= time_.frameCount ||
            Now(entry->mode) + kTimeSlack < entry->due) {
            continue;
        }
        // Rescheduling comes before the call, so a one-off no longer counts as invoking inside its
        // own call, and a repeating one can cancel itself.
        if (entry->period < 0.0) {
            entry->cancelled = true;
        } else {
            // Counted from the due time, not from now, so lateness does not add up: due 2.0 with
            // period 0.5, fired at 2.1, is next due at 2.5. After a long frame it catches up by
            // one call per frame.
            entry->due += entry->period;
        }
        try {
            entry->call();
        } catch (const std::exception& e) {
            Log::Error("Delayed call of " + Describe(*entry->owner) + " threw: " + e.what());
        } catch (...) {
            Log::Error("Delayed call of " + Describe(*entry->owner) + " threw: unknown exception");
        }
    }
    std::erase_if(invokes_, [](const auto& e) { return e->cancelled; });
}

InvokeHandle RoutineScheduler::Invoke(Component& owner, std::function<void()> call, double delay,
                                      double period, TimeMode mode) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->id = ++lastId_;
    entry->owner = &owner;
    entry->call = std::move(call);
    entry->due = Now(mode) + delay;
    entry->period = period;
    entry->mode = mode;
    entry->frame = time_.frameCount;
    const InvokeHandle handle{entry->id};
    invokes_.push_back(std::move(entry));
    return handle;
}

void RoutineScheduler::CancelInvoke(const Component& owner, InvokeHandle handle) {
    for (auto& e : invokes_) {
        if (e->id == handle.id && e->owner == &owner) {
            // Only marked, because the cancel may come from inside this very call, whose function
            // object must outlive it.
            e->cancelled = true;
        }
    }
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
    for (auto& e : invokes_) {
        if (e->owner == &owner) {
            e->cancelled = true;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Component& owner) const {
    for (const auto& e : invokes_) {
        if (e->owner == &owner && !e->cancelled) {
            return true;
        }
    }
    return false;
}

double RoutineScheduler::Now(TimeMode mode) const {
    return mode == TimeMode::Game ? time_.time : time_.realtimeSinceStartup;
}

std::string RoutineScheduler::Describe(const Component& owner) const {
    return detail::TypeName(typeid(owner)) + " on '" + owner.gameObject().name() + "'";
}

}  // namespace engine
