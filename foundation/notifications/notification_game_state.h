#pragma once

#include <optional>
#include "engine/core/per_world.h"

namespace Notifications {

// What the notifications read of the farm's later subsystems. The farm actors and features
// implement it and the scene list installs it; without one, the conditions that need it are false.
class INotificationGameState {
  public:
    virtual ~INotificationGameState() = default;
    // The dog-house sleep countdown's length in seconds (the dog-house database's current time);
    // empty without the persisted store or its database.
    [[nodiscard]] virtual std::optional<int> DogHouseCooldownSeconds() const = 0;
    // Some parcel slot is counting down.
    [[nodiscard]] virtual bool HaveParcelTimerSlot() const = 0;
};

class NotificationGameState {
  public:
    // The service stays the caller's; null removes it. A new world starts with none.
    static void Install(const INotificationGameState* service) { *service_ = service; }
    [[nodiscard]] static std::optional<int> DogHouseCooldownSeconds() {
        return *service_ != nullptr ? (*service_)->DogHouseCooldownSeconds() : std::nullopt;
    }
    [[nodiscard]] static bool HaveParcelTimerSlot() {
        return *service_ != nullptr && (*service_)->HaveParcelTimerSlot();
    }

  private:
    static inline engine::PerWorld<const INotificationGameState*> service_;
};

}  // namespace Notifications
