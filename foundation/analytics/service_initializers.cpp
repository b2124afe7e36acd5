/*
 * Starts the outside services from scene components, some on Awake and some on Start. The two
 * attribution services share one configuration type but occupy separate slots, and the routed
 * events of AppsFlyerAnalytic go to the second. Where a component holds a key, it checks it first
 * and leaves the service untouched when it is empty.
 */
#include "foundation/analytics/service_initializers.h"

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/services/platform_services.h"

namespace Analytics {

using engine::AttributionConfig;
using engine::PlatformServices;

void AdjustIntializer::Start() {
    if (_androidAppToken.empty()) {
        engine::Log::Warning("The attribution service is not started: no app token is set");
        return;
    }
    AttributionConfig config;
    config.appToken = _androidAppToken;
    // The build kind alone picks the environment, so a debug build reports to the sandbox rather
    // than to production.
    config.environment = engine::Application::isDebugBuild() ? AttributionConfig::Environment::Sandbox
                                                             : AttributionConfig::Environment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = AttributionConfig::LogLevel::Info;
    config.sendInBackground = true;
    PlatformServices::Current().attribution(PlatformServices::AttributionSlot::First).Start(config);
}

void MaxSDKIntializer::Awake() {
    if (_sdkKey.empty()) {
        engine::Log::Warning("The advertising service is not started: no key is set");
        return;
    }
    PlatformServices& services = PlatformServices::Current();
    engine::AdMediationService& ads = services.adMediation();
    // Key, user and logging are set ahead of Initialize, so that the service comes up with them
    // already in place.
    ads.SetSdkKey(_sdkKey);
    ads.SetUserId(services.deviceUniqueIdentifier());
    ads.SetVerboseLogging(true);
    ads.Initialize({});
}

void ByteBrewAnalyticsInit::Initialized() {
    PlatformServices::Current().analytics().Initialize();
}

void GameAnalyticsInit::Awake() {
    PlatformServices::Current().gameAnalytics().Initialize();
}

void AppsFlyerObject::Start() {
    if (key.empty()) {
        engine::Log::Warning("The event attribution service is not started: no developer key is set");
        return;
    }
    // Only the key and the app id are filled in; environment and logging keep the configuration's
    // defaults.
    AttributionConfig config;
    config.appToken = key;
    config.appId = appID;
    PlatformServices::Current().attribution(PlatformServices::AttributionSlot::Second).Start(config);
}

}  // namespace Analytics
