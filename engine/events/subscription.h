#pragma once

#include <memory>

namespace engine {

namespace detail {
// The part of a listener that its Subscription can switch off.
struct ListenerState {
    bool active = true;
};
}  // namespace detail

// Keeps one listener on an event. Destroying or resetting it removes the listener; it never
// points at the event itself, so it may outlive the event (and the event may outlive it).
// Components hold subscriptions as members: subscribe in OnEnable, reset in OnDisable.
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Removes the listener now: it is not called again, not even by a raise in progress.
    void Reset() {
        if (auto state = state_.lock()) {
            state->active = false;
        }
        state_.reset();
    }

    // True while the listener is on a live event.
    [[nodiscard]] bool active() const {
        auto state = state_.lock();
        return state && state->active;
    }

  private:
    template <class... Args>
    friend class Event;
    explicit Subscription(std::weak_ptr<detail::ListenerState> state) : state_(std::move(state)) {}

    std::weak_ptr<detail::ListenerState> state_;
};

}  // namespace engine
