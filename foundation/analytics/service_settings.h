#pragma once

#include <string>

namespace Analytics {

// The outside services' keys and tokens. They are secrets and never sit in the code or the log:
// each comes from an environment variable, empty when it is not set.
class ServiceSettings {
  public:
    static constexpr const char* AdjustAppToken = "HAYLOFT_ADJUST_APP_TOKEN";
    static constexpr const char* AdjustIosToken = "HAYLOFT_ADJUST_IOS_TOKEN";
    static constexpr const char* MaxSdkKey = "HAYLOFT_MAX_SDK_KEY";
    static constexpr const char* AppsFlyerDevKey = "HAYLOFT_APPSFLYER_DEV_KEY";
    static constexpr const char* AppsFlyerAppId = "HAYLOFT_APPSFLYER_APP_ID";

    [[nodiscard]] static std::string Read(const char* name);
};

}  // namespace Analytics
