#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/subscription.h"

namespace engine {

namespace detail {
// Logs a listener's exception with the event's name.
void LogListenerFailure(std::string_view eventName, const char* what);
}  // namespace detail

template <class... Args>
class EventView;

// A list of callbacks raised synchronously.
//
// A raise calls a snapshot of the listeners: one removed during the raise is not called, one added
// during the raise is called from the next raise on. An exception thrown by a listener is logged
// with the event's name and the raise goes on with the others. Raises may nest.
//
// The owner keeps the Event private and hands out View() so that only it can Raise.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // The list is made at the first subscription: most events of a big scene are never listened to.
    explicit Event(std::string name)
        : ownedName_(std::make_unique<std::string>(std::move(name))), name_(*ownedName_) {}
    // A name written in the code lives as long as the program and is kept as it stands: the
    // thousands of events of a big scene's components then copy no text.
    template <size_t N>
    explicit Event(const char (&name)[N]) : name_(name) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        if (core_ == nullptr) {
            core_ = std::make_shared<Core>();
            // The core can outlive the event (a listener destroying its owner): it keeps a name it
            // does not own only when that text lives as long as the program.
            if (ownedName_ == nullptr) {
                core_->name = name_;
            } else {
                core_->ownedName = std::make_unique<std::string>(*ownedName_);
                core_->name = *core_->ownedName;
            }
            // Most events have one listener: the first lives in the core, one block for both.
            core_->first.listener = std::move(listener);
            core_->firstHeld = true;
            return Subscription(std::weak_ptr<detail::ListenerState>(
                std::shared_ptr<detail::ListenerState>(core_, &core_->first)));
        }
        auto entry = std::make_shared<Entry>();
        entry->listener = std::move(listener);
        core_->entries.push_back(entry);
        if (core_->depth == 0 && core_->entries.size() >= 2 * core_->compactedSize + 8) {
            Compact(*core_);
        }
        return Subscription(std::weak_ptr<detail::ListenerState>(entry));
    }

    void Raise(Args... args) {
        // Held so that a listener destroying the event's owner does not pull the list away.
        if (core_ == nullptr) {
            return;
        }
        std::shared_ptr<Core> core = core_;
        const size_t count = core->entries.size();
        ++core->depth;
        if (core->firstHeld) {
            Call(*core, core->first, args...);
        }
        for (size_t i = 0; i < count; ++i) {
            Call(*core, *core->entries[i], args...);
        }
        if (--core->depth == 0 && core->dirty) {
            Compact(*core);
        }
    }

    // Listeners still subscribed.
    [[nodiscard]] size_t ListenerCount() const {
        size_t n = 0;
        if (core_ == nullptr) {
            return n;
        }
        n += core_->firstHeld && core_->first.active ? 1 : 0;
        for (const auto& e : core_->entries) {
            n += e->active ? 1 : 0;
        }
        return n;
    }

    [[nodiscard]] std::string_view name() const { return name_; }

    [[nodiscard]] EventView<Args...> View() { return EventView<Args...>(*this); }

  private:
    struct Entry : detail::ListenerState {
        Listener listener;
    };
    struct Core {
        std::unique_ptr<std::string> ownedName;
        std::string_view name;
        // The first listener, called first; once removed, its place is never given to another.
        Entry first;
        bool firstHeld = false;
        std::vector<std::shared_ptr<Entry>> entries;  // the listeners after the first
        int depth = 0;
        bool dirty = false;
        size_t compactedSize = 0;
    };

    // Calls one listener of a raise unless it was removed; a throw is logged and the raise goes on.
    static void Call(Core& core, Entry& entry, Args&... args) {
        if (!entry.active) {
            core.dirty = true;
            return;
        }
        try {
            entry.listener(args...);
        } catch (const std::exception& e) {
            detail::LogListenerFailure(core.name, e.what());
        } catch (...) {
            detail::LogListenerFailure(core.name, "unknown exception");
        }
    }

    // Drops removed listeners; only outside every raise, so no listener is destroyed while running.
    static void Compact(Core& core) {
        if (core.firstHeld && !core.first.active) {
            core.first.listener = nullptr;
            core.firstHeld = false;
        }
        std::erase_if(core.entries, [](const auto& e) { return !e->active; });
        core.dirty = false;
        core.compactedSize = core.entries.size();
    }

    std::unique_ptr<std::string> ownedName_;  // null when the name is text of the program
    std::string_view name_;
    std::shared_ptr<Core> core_;  // null until the first subscription
};

// What an event's owner shows others: subscribe only.
template <class... Args>
class EventView {
  public:
    explicit EventView(Event<Args...>& event) : event_(&event) {}

    [[nodiscard]] Subscription Subscribe(typename Event<Args...>::Listener listener) const {
        return event_->Subscribe(std::move(listener));
    }
    [[nodiscard]] size_t ListenerCount() const { return event_->ListenerCount(); }

  private:
    Event<Args...>* event_;
};

}  // namespace engine
