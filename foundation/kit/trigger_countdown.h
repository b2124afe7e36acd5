#pragma once

#include <functional>
#include <vector>

#include "engine/events/subscription.h"
#include "foundation/kit/i_trigger.h"

namespace Zeth {

// Counts the triggers still to report and calls back when the last has. Each trigger counts once:
// it is no longer listened to after its first report.
class TriggerCountdown {
  public:
    // Listens to every trigger given (null ones are left out) and remembers the callback.
    void Start(const std::vector<ITrigger*>& triggers, std::function<void()> onAllReady);
    void Stop() { subscriptions_.clear(); }
    [[nodiscard]] int pending() const { return pending_; }

  private:
    struct Entry {
        ITrigger* trigger = nullptr;
        engine::Subscription subscription;
        bool listening = true;
    };
    void OnReady(ITrigger& trigger);

    std::vector<Entry> subscriptions_;
    std::function<void()> onAllReady_;
    int pending_ = 0;
};

}  // namespace Zeth
