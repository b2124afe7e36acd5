#pragma once

#include <string>

#include "engine/time/clock.h"

namespace Notifications {

// One local notification as the game plans it.
struct LocalNotificationData {
    std::string Title;
    std::string Text;
    std::string SmallIcon;  // names of the app's icon resources
    std::string LargeIcon;
    engine::LocalDateTime FireTime{};
};

}  // namespace Notifications
