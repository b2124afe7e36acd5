/*
 * Keeps in memory what the game asks to send to outside services and logs a line for it. Events
 * pass a gate: until Start or Initialize has run they are refused with false and leave neither a
 * record nor a log line. Starting again raises the count but keeps the events already recorded.
 */
#include "engine/services/desktop_analytics_services.h"

#include "engine/platform/log.h"
#include "engine/serial/enum_names.h"

namespace engine {
namespace {

std::string EnvironmentName(AttributionConfig::Environment environment) {
    static constexpr auto kNames = MakeEnumNames<AttributionConfig::Environment>({
        {AttributionConfig::Environment::Sandbox, "sandbox"},
        {AttributionConfig::Environment::Production, "production"},
    });
    return std::string(kNames.NameOr(environment, "production"));
}

const char* KeyState(const std::string& key) {
    return key.empty() ? "no key" : "key set";
}

}  // namespace

// A later start replaces the whole configuration; holding one is what started() tests.
void DesktopAttributionService::Start(const AttributionConfig& config) {
    config_ = config;
    ++startCount_;
    Log::Info("[" + label_ + "] started (" + EnvironmentName(config.environment) + ", " +
              KeyState(config.appToken) + ")");
}

bool DesktopAttributionService::TrackEvent(const std::string& name, const ServiceProperties& values) {
    if (!started()) {
        return false;
    }
    events_.push_back({name, values, {}, 0.0f});
    Log::Info("[" + label_ + "] event " + name + " with " + std::to_string(values.size()) + " values");
    return true;
}

void DesktopInitializedService::Initialized() {
    ++initCount_;
    Log::Info("[" + label_ + "] initialised");
}

bool DesktopInitializedService::Record(RecordedEvent event, const std::string& what) {
    if (initCount_ == 0) {
        return false;
    }
    events_.push_back(std::move(event));
    Log::Info("[" + label_ + "] " + what);
    return true;
}

// The log line reads the stored key, so SetSdkKey has to come first for it to say "key set". A
// second call replaces the unit list instead of adding to it.
void DesktopAdMediationService::Initialize(const std::vector<std::string>& adUnitIds) {
    adUnitIds_ = adUnitIds;
    ++initCount_;
    Log::Info(std::string("[ads] initialised (") + KeyState(sdkKey_) + ", " +
              std::to_string(adUnitIds.size()) + " ad units)");
}

}  // namespace engine
