#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
}

// A stepwise routine: a C++20 coroutine that a component starts with StartRoutine and that the
// world resumes at the waits it awaits (see awaits.h). Nothing runs until it is started.
//
//   engine::Routine Blink() {
//       while (true) {
//           sprite->SetVisible(false);
//           co_await engine::WaitSeconds(0.5f);
//           sprite->SetVisible(true);
//           co_await engine::WaitSeconds(0.5f);
//       }
//   }
//   ...
//   blinking_ = StartRoutine(Blink());
//
// Awaiting another Routine runs it inside this one and resumes here when it ends; an exception
// it lets out arrives here. Stopping the outer routine stops the inner one.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;   // the started routine this frame runs in
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle done) noexcept {
                    auto next = done.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) {
                handle_.destroy();
            }
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().task = parent.promise().task;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() {
                if (child && child.promise().exception) {
                    std::rethrow_exception(child.promise().exception);
                }
            }
        };
        return Awaiter{handle_};
    }

    // Hands the coroutine over to the scheduler.
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
