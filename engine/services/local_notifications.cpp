/*
 * Holds notifications as a phone would, in two lists tied by channel id: a send is accepted only
 * when its channel was registered before. Accepted notifications stay pending until everything is
 * cancelled, which leaves the channels registered.
 */
#include "engine/services/local_notifications.h"

#include <algorithm>

#include "engine/platform/date_text.h"
#include "engine/platform/log.h"

namespace engine {

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto found = std::find_if(channels_.begin(), channels_.end(),
                              [&](const NotificationChannel& c) { return c.id == channel.id; });
    // A known id is overwritten where it stands, so the list keeps its order and holds no id
    // twice.
    if (found != channels_.end()) {
        *found = channel;
        return;
    }
    channels_.push_back(channel);
    Log::Info("[notifications] channel registered: " + channel.id);
}

std::optional<int> DesktopLocalNotifications::SendNotification(const OutgoingNotification& notification,
                                                               const std::string& channelId) {
    const bool known = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) {
        // A phone drops a notification sent on a channel it does not know.
        Log::Warning("[notifications] dropped: no channel " + channelId + " for '" + notification.title +
                     "'");
        return std::nullopt;
    }
    // A dropped notification uses up no number, and cancelling does not reset the counter: after
    // #1, #2 and a cancel, the next one is #3.
    const int id = nextId_++;
    pending_.push_back({id, channelId, notification});
    Log::Info("[notifications] scheduled #" + std::to_string(id) + " at " +
              DateText::Format(notification.fireTime) + ": " + notification.title);
    return id;
}

void DesktopLocalNotifications::CancelAllNotifications() {
    pending_.clear();
    ++cancelCount_;
}

}  // namespace engine
