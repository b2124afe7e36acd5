#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Named text values sent with an event, in the caller's order.
using ServiceProperties = std::vector<std::pair<std::string, std::string>>;

// How an attribution service is started. Keys and tokens are the caller's secrets: services keep
// them to talk to their servers and never write them to the log.
struct AttributionConfig {
    enum class Environment { Production, Sandbox };
    enum class LogLevel { Verbose, Debug, Info, Warning, Error, Suppress };

    std::string appToken;  // or the developer key
    std::string appId;     // the app's store id, where the service asks for one
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Info;
    bool allowSuppressLogLevel = false;
    bool sendInBackground = false;
};

// An install-attribution service: started once, then told of the app's events.
class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    [[nodiscard]] virtual bool started() const = 0;
    // False when the event was not taken (the service is not started).
    [[nodiscard]] virtual bool TrackEvent(const std::string& name, const ServiceProperties& values) = 0;
};

// An analytics service taking named events with a parameter text.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool initialized() const = 0;
    // False when the event was not taken (the service is not initialised).
    [[nodiscard]] virtual bool CustomEvent(const std::string& name, const std::string& parameters) = 0;
};

// A game-analytics service taking design events: an id of ':'-separated parts and a value.
class GameAnalyticsService {
  public:
    virtual ~GameAnalyticsService() = default;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool initialized() const = 0;
    // False when the event was not taken (the service is not initialised).
    [[nodiscard]] virtual bool AddDesignEvent(const std::string& eventId, float value) = 0;
};

// An advertising mediation service.
class AdMediationService {
  public:
    virtual ~AdMediationService() = default;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
};

}  // namespace engine
