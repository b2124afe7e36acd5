/*
 * Runs the components that start the attribution, ad mediation and analytics services, and
 * inspects what the desktop versions of those services recorded. The components are added to one
 * object, their keys are filled in, and a step then lets them start. One test covers a complete
 * setup, including that no key is logged. The other covers missing keys, where the service must
 * stay unstarted and a warning must appear.
 */
#include "foundation/analytics/service_initializers.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "tests/support/analytics_rig.h"

namespace {

using engine::AttributionConfig;
using engine::PlatformServices;
using hayloft::testing::AnalyticsRig;

class ServiceInitializersTest : public engine::test::WorldTest {};

TEST_F(ServiceInitializersTest, EachServiceStartsOnceWithItsKeyAndNoKeyReachesTheLog) {
    auto* services = engine::GameObject::Create("Services");
    // The keys are assigned after AddComponent returns and before the step, so a component must
    // not read its key while it is being added.
    services->AddComponent<Analytics::AdjustIntializer>()->_androidAppToken = "adjust-token";
    services->AddComponent<Analytics::MaxSDKIntializer>()->_sdkKey = "ads-key";
    auto* appsFlyer = services->AddComponent<Analytics::AppsFlyerObject>();
    appsFlyer->key = "developer-key";
    appsFlyer->appID = "store-id";
    services->AddComponent<Analytics::ByteBrewAnalyticsInit>();
    services->AddComponent<Analytics::GameAnalyticsInit>();
    Step();

    // A cast to a reference throws std::bad_cast if another implementation is installed, so the
    // test fails here and not on a null pointer.
    auto& first = dynamic_cast<engine::DesktopAttributionService&>(
        PlatformServices::Current().attribution(AnalyticsRig::Slot::First));
    ASSERT_TRUE(first.config().has_value());
    EXPECT_EQ(first.config()->appToken, "adjust-token");
    // The expectation follows the build, so the test holds in debug builds (Sandbox) and in others
    // (Production).
    EXPECT_EQ(first.config()->environment, engine::Application::isDebugBuild()
                                               ? AttributionConfig::Environment::Sandbox
                                               : AttributionConfig::Environment::Production);
    EXPECT_EQ(first.config()->logLevel, AttributionConfig::LogLevel::Info);
    EXPECT_TRUE(first.config()->allowSuppressLogLevel);
    EXPECT_TRUE(first.config()->sendInBackground);

    ASSERT_TRUE(AnalyticsRig::appsFlyer().config().has_value());
    EXPECT_EQ(AnalyticsRig::appsFlyer().config()->appToken, "developer-key");
    EXPECT_EQ(AnalyticsRig::appsFlyer().config()->appId, "store-id");

    auto& ads = dynamic_cast<engine::DesktopAdMediationService&>(PlatformServices::Current().adMediation());
    EXPECT_EQ(ads.sdkKey(), "ads-key");
    EXPECT_EQ(ads.userId(), PlatformServices::Current().deviceUniqueIdentifier());
    EXPECT_TRUE(ads.verbose());
    EXPECT_EQ(ads.initCount(), 1);
    EXPECT_TRUE(ads.adUnitIds().empty());

    EXPECT_EQ(AnalyticsRig::byteBrew().initCount(), 1);
    EXPECT_EQ(AnalyticsRig::gameAnalytics().initCount(), 1);
    // These literals repeat the keys assigned above. If one is changed there, it must change here
    // too, or the search passes without testing anything.
    for (const char* secret : {"adjust-token", "ads-key", "developer-key"}) {
        EXPECT_FALSE(log().Contains(secret)) << secret;
    }
}

TEST_F(ServiceInitializersTest, AServiceWithoutItsKeyIsNotStarted) {
    auto* services = engine::GameObject::Create("Services");
    // Cleared explicitly, so the case doesn't depend on what the member holds after construction.
    services->AddComponent<Analytics::AdjustIntializer>()->_androidAppToken.clear();
    services->AddComponent<Analytics::MaxSDKIntializer>()->_sdkKey.clear();
    Step();
    EXPECT_FALSE(PlatformServices::Current().attribution(AnalyticsRig::Slot::First).started());
    EXPECT_EQ(dynamic_cast<engine::DesktopAdMediationService&>(PlatformServices::Current().adMediation())
                  .initCount(),
              0);
    // Each skipped service has its own wording, so both warnings are needed to show that neither
    // was skipped in silence.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no app token is set"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no key is set"));
}

}  // namespace
