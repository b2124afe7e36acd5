#pragma once

#include <memory>
#include <string>

#include "engine/core/engine_system.h"
#include "engine/services/analytics_services.h"
#include "engine/services/local_notifications.h"

namespace engine {

// The phone's services that lie outside the game: local notifications, attribution, analytics,
// advertising and the device's identifier. Each world starts with the desktop's stand-ins, which
// reach nothing and keep and log what they are asked (see desktop_analytics_services.h); a platform
// build or a test puts in its own with the setters.
class PlatformServices final : public EngineSystem {
  public:
    enum class AttributionSlot { First, Second };

    PlatformServices();

    // The current world's services, added to the world on first use.
    [[nodiscard]] static PlatformServices& Current();

    [[nodiscard]] LocalNotificationService& notifications() { return *notifications_; }
    [[nodiscard]] AttributionService& attribution(AttributionSlot slot) {
        return slot == AttributionSlot::First ? *firstAttribution_ : *secondAttribution_;
    }
    [[nodiscard]] AnalyticsService& analytics() { return *analytics_; }
    [[nodiscard]] GameAnalyticsService& gameAnalytics() { return *gameAnalytics_; }
    [[nodiscard]] AdMediationService& adMediation() { return *adMediation_; }

    // A stable id of this device: made once and kept in the file "device_id" of the persistent folder.
    [[nodiscard]] const std::string& deviceUniqueIdentifier();

    void SetNotifications(std::unique_ptr<LocalNotificationService> service);
    void SetAttribution(AttributionSlot slot, std::unique_ptr<AttributionService> service);
    void SetAnalytics(std::unique_ptr<AnalyticsService> service);
    void SetGameAnalytics(std::unique_ptr<GameAnalyticsService> service);
    void SetAdMediation(std::unique_ptr<AdMediationService> service);

  private:
    std::unique_ptr<LocalNotificationService> notifications_;
    std::unique_ptr<AttributionService> firstAttribution_;
    std::unique_ptr<AttributionService> secondAttribution_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<GameAnalyticsService> gameAnalytics_;
    std::unique_ptr<AdMediationService> adMediation_;
    std::string deviceId_;
};

}  // namespace engine
