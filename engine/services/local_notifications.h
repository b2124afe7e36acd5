#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/clock.h"

namespace engine {

// A group of notifications the player can silence on a phone, and how the system shows them.
struct NotificationChannel {
    enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };
    enum class LockScreen { Secret, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    LockScreen lockScreenVisibility = LockScreen::Private;
};

// One local notification handed to the system.
struct OutgoingNotification {
    std::string title;
    std::string text;
    std::string smallIcon;  // names of the app's icon resources
    std::string largeIcon;
    LocalDateTime fireTime{};
    int number = 0;                 // the badge number
    bool shouldAutoCancel = false;  // dismissed when tapped
};

// The device's local notifications: shown by the system at their time, even while the game is not
// running. The game never sees them again.
class LocalNotificationService {
  public:
    virtual ~LocalNotificationService() = default;

    // Registers (or updates) a channel; notifications are sent on a registered channel.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The notification's id, or empty when it was not accepted (no such channel).
    [[nodiscard]] virtual std::optional<int> SendNotification(const OutgoingNotification& notification,
                                                              const std::string& channelId) = 0;
    // Cancels every scheduled and every shown notification of the app.
    virtual void CancelAllNotifications() = 0;
};

// The desktop has no notification centre: the service keeps what a phone would show and logs each
// call, so that a run shows what the player would be sent.
class DesktopLocalNotifications final : public LocalNotificationService {
  public:
    struct Sent {
        int id = 0;
        std::string channelId;
        OutgoingNotification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    [[nodiscard]] std::optional<int> SendNotification(const OutgoingNotification& notification,
                                                      const std::string& channelId) override;
    void CancelAllNotifications() override;

    // Registered channels, in first-registration order.
    [[nodiscard]] const std::vector<NotificationChannel>& channels() const { return channels_; }
    // Notifications accepted since the last cancel, in sending order.
    [[nodiscard]] const std::vector<Sent>& pending() const { return pending_; }
    [[nodiscard]] int cancelCount() const { return cancelCount_; }

  private:
    std::vector<NotificationChannel> channels_;
    std::vector<Sent> pending_;
    int nextId_ = 1;
    int cancelCount_ = 0;
};

}  // namespace engine
