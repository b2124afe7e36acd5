/*
 * Waits for a set of triggers through one subscription each. Start drops the earlier set and
 * counts the triggers that aren't null; OnReady ticks off one entry per call, and the one that
 * brings the count to 0 runs the callback. An empty set doesn't run it.
 */
#include "foundation/kit/trigger_countdown.h"

namespace Zeth {

void TriggerCountdown::Start(const std::vector<ITrigger*>& triggers, std::function<void()> onAllReady) {
    subscriptions_.clear();
    onAllReady_ = std::move(onAllReady);
    pending_ = 0;
    for (ITrigger* trigger : triggers) {
        if (trigger == nullptr) {
            continue;
        }
        Entry& entry = subscriptions_.emplace_back();
        entry.trigger = trigger;
        entry.subscription = trigger->AddReadyListener([this](ITrigger& ready) { OnReady(ready); });
        ++pending_;
    }
}

void TriggerCountdown::OnReady(ITrigger& trigger) {
    for (Entry& entry : subscriptions_) {
        if (entry.trigger == &trigger && entry.listening) {
            entry.listening = false;
            entry.subscription.Reset();
            if (--pending_ == 0 && onAllReady_) {
                onAllReady_();
            }
            // Leaves the loop at once, since the callback may have called Stop and emptied the
            // list.
            return;
        }
    }
}

}  // namespace Zeth
