#pragma once

// The game's three analytics providers on their objects, with their services started through the
// start components, and the desktop services' records to read what each service was sent.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/services/desktop_analytics_services.h"
#include "engine/services/platform_services.h"
#include "foundation/analytics/analytic_providers.h"
#include "foundation/analytics/service_initializers.h"

namespace hayloft::testing {

struct AnalyticsRig {
    using Slot = engine::PlatformServices::AttributionSlot;

    // Call from inside a test's world; the objects wake at the next frame.
    void Build() {
        auto* services = engine::GameObject::Create("Services");
        services->AddComponent<Analytics::AppsFlyerObject>()->key = "test-developer-key";
        services->AddComponent<Analytics::ByteBrewAnalyticsInit>();
        services->AddComponent<Analytics::GameAnalyticsInit>();
        engine::GameObject::Create("AppsFlyerProvider")->AddComponent<Analytics::AppsFlyerAnalytic>();
        engine::GameObject::Create("ByteBrewProvider")->AddComponent<Analytics::ByteBrewAnalytic>();
        engine::GameObject::Create("GAProvider")->AddComponent<Analytics::GAAnalytic>();
    }

    static engine::DesktopAttributionService& appsFlyer() {
        return dynamic_cast<engine::DesktopAttributionService&>(
            engine::PlatformServices::Current().attribution(Slot::Second));
    }
    static engine::DesktopAnalyticsService& byteBrew() {
        return dynamic_cast<engine::DesktopAnalyticsService&>(
            engine::PlatformServices::Current().analytics());
    }
    static engine::DesktopGameAnalyticsService& gameAnalytics() {
        return dynamic_cast<engine::DesktopGameAnalyticsService&>(
            engine::PlatformServices::Current().gameAnalytics());
    }
};

}  // namespace hayloft::testing
