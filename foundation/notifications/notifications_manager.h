#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/time/clock.h"

namespace Notifications {

// One return notification of the scene's fixed list.
struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon = "small_ico";
    std::string LargeIcon = "large_ico";
    engine::LocalDateTime FireTime{};
    std::string Key;  // the preference that records the notification's id once it was first made
};

// The older, simpler notifications: a fixed list from scene data, sent at every focus loss and
// cancelled at every focus gain.
class NotificationsManager final : public engine::Component {
  public:
    void ReturnNotification();

    std::vector<Notification> notifications;  // scene data

  private:
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace Notifications
