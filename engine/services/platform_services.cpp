/*
 * Gives each world one holder for its outside services. The services start as the desktop ones and
 * can be replaced one by one, while callers reach them through references. The holder also
 * supplies the device id, which it looks for in memory, then in a file of the world's data folder,
 * and otherwise makes anew.
 */
#include "engine/services/platform_services.h"

#include "engine/core/world.h"
#include "engine/platform/guid.h"
#include "engine/platform/log.h"
#include "engine/services/desktop_analytics_services.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

constexpr const char* kDeviceIdFile = "device_id";

// Accepts the 8-4-4-4-12 form only: 32 lowercase hex digits and 4 dashes make 36 characters, with
// the dashes at 8, 13, 18 and 23. Uppercase digits are refused.
bool LooksLikeGuid(const std::string& text) {
    if (text.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (dash ? c != '-' : !hex) {
            return false;
        }
    }
    return true;
}

}  // namespace

PlatformServices::PlatformServices()
    : notifications_(std::make_unique<DesktopLocalNotifications>()),
      firstAttribution_(std::make_unique<DesktopAttributionService>("attribution-1")),
      secondAttribution_(std::make_unique<DesktopAttributionService>("attribution-2")),
      analytics_(std::make_unique<DesktopAnalyticsService>("analytics")),
      gameAnalytics_(std::make_unique<DesktopGameAnalyticsService>("game-analytics")),
      adMediation_(std::make_unique<DesktopAdMediationService>()) {}

PlatformServices& PlatformServices::Current() {
    World& world = World::Current();
    if (auto* services = world.GetSystem<PlatformServices>()) {
        return *services;
    }
    return world.AddSystem<PlatformServices>();
}

// The file is read at most once per holder, since the first call fills deviceId_. Stored text must
// match exactly: an id followed by a newline has 37 characters, so it is refused and a new id is
// written over it.
const std::string& PlatformServices::deviceUniqueIdentifier() {
    if (!deviceId_.empty()) {
        return deviceId_;
    }
    const std::filesystem::path file = World::Current().dataFolder() / kDeviceIdFile;
    if (std::optional<std::string> stored = ReadFile(file); stored && LooksLikeGuid(*stored)) {
        deviceId_ = *stored;
        return deviceId_;
    }
    deviceId_ = Guid::NewGuid().ToString();
    // A failed write does not fail the call: the id stays in memory and holds for the rest of this
    // world's life.
    if (!WriteFileAtomically(file, deviceId_)) {
        Log::Warning("The device id could not be kept; another one is made at the next start");
    }
    return deviceId_;
}

// The old service is destroyed here, so references taken earlier from notifications() end with it.
// The new one must not be null, because the getter dereferences it; the other setters follow the
// same rules.
void PlatformServices::SetNotifications(std::unique_ptr<LocalNotificationService> service) {
    notifications_ = std::move(service);
}

void PlatformServices::SetAttribution(AttributionSlot slot, std::unique_ptr<AttributionService> service) {
    (slot == AttributionSlot::First ? firstAttribution_ : secondAttribution_) = std::move(service);
}

void PlatformServices::SetAnalytics(std::unique_ptr<AnalyticsService> service) {
    analytics_ = std::move(service);
}

void PlatformServices::SetGameAnalytics(std::unique_ptr<GameAnalyticsService> service) {
    gameAnalytics_ = std::move(service);
}

void PlatformServices::SetAdMediation(std::unique_ptr<AdMediationService> service) {
    adMediation_ = std::move(service);
}

}  // namespace engine
