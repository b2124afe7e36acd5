#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/analytics/service_settings.h"

namespace Analytics {

// The components that bring up the outside services when their scene loads, once per run. Keys come
// from the service settings; a service whose key is missing is not started (with a warning), so that
// nothing reports as sent what no service took.

// The first attribution service, when it starts: production, or sandbox in a debug build.
class AdjustIntializer final : public engine::Component {
  public:
    std::string _androidAppToken = ServiceSettings::Read(ServiceSettings::AdjustAppToken);
    std::string _androidIOSToken = ServiceSettings::Read(ServiceSettings::AdjustIosToken);  // not used

  private:
    void Start() override;
};

// The advertising mediation service, when created: its key, the device's id as the user, verbose
// logging, no ad units.
class MaxSDKIntializer final : public engine::Component {
  public:
    std::string _sdkKey = ServiceSettings::Read(ServiceSettings::MaxSdkKey);

  private:
    void Awake() override;
};

// The analytics service, when created; its keys are the service's own settings.
class ByteBrewAnalyticsInit final : public engine::Component {
  public:
    void Initialized();

  private:
    void Awake() override { Initialized(); }
};

// The game-analytics service, when created; its keys are the service's own settings.
class GameAnalyticsInit final : public engine::Component {
  private:
    void Awake() override;
};

// The second attribution service, which receives the routed events of its provider: started when
// this component starts, with its developer key and the app's store id.
class AppsFlyerObject final : public engine::Component {
  public:
    std::string key = ServiceSettings::Read(ServiceSettings::AppsFlyerDevKey);
    std::string appID = ServiceSettings::Read(ServiceSettings::AppsFlyerAppId);

  private:
    void Start() override;
};

}  // namespace Analytics
