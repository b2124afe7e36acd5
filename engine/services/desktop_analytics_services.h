#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/analytics_services.h"

namespace engine {

// The desktop reaches no outside service: these keep what would have been sent, for the game's
// checks, and log it (never a key or a token). Each logs under its own label, given at creation.

struct RecordedEvent {
    std::string name;
    ServiceProperties values;  // attribution events
    std::string parameters;    // custom events
    float value = 0.0f;        // design events
};

class DesktopAttributionService final : public AttributionService {
  public:
    explicit DesktopAttributionService(std::string label) : label_(std::move(label)) {}

    void Start(const AttributionConfig& config) override;
    [[nodiscard]] bool started() const override { return config_.has_value(); }
    [[nodiscard]] bool TrackEvent(const std::string& name, const ServiceProperties& values) override;

    // The configuration of the last start, with its keys, for the game's checks only.
    [[nodiscard]] const std::optional<AttributionConfig>& config() const { return config_; }
    [[nodiscard]] int startCount() const { return startCount_; }
    [[nodiscard]] const std::vector<RecordedEvent>& events() const { return events_; }

  private:
    std::string label_;
    std::optional<AttributionConfig> config_;
    int startCount_ = 0;
    std::vector<RecordedEvent> events_;
};

// What the two initialised services share: their label, their initialisations and their records.
class DesktopInitializedService {
  public:
    [[nodiscard]] int initCount() const { return initCount_; }
    [[nodiscard]] const std::vector<RecordedEvent>& events() const { return events_; }

  protected:
    explicit DesktopInitializedService(std::string label) : label_(std::move(label)) {}
    void Initialized();
    // False, keeping nothing, before the first initialisation; `what` is logged after the label.
    [[nodiscard]] bool Record(RecordedEvent event, const std::string& what);

  private:
    std::string label_;
    int initCount_ = 0;
    std::vector<RecordedEvent> events_;
};

class DesktopAnalyticsService final : public AnalyticsService, public DesktopInitializedService {
  public:
    explicit DesktopAnalyticsService(std::string label) : DesktopInitializedService(std::move(label)) {}

    void Initialize() override { Initialized(); }
    [[nodiscard]] bool initialized() const override { return initCount() > 0; }
    [[nodiscard]] bool CustomEvent(const std::string& name, const std::string& parameters) override {
        return Record({name, {}, parameters, 0.0f}, "event " + name + " " + parameters);
    }
};

class DesktopGameAnalyticsService final : public GameAnalyticsService, public DesktopInitializedService {
  public:
    explicit DesktopGameAnalyticsService(std::string label) : DesktopInitializedService(std::move(label)) {}

    void Initialize() override { Initialized(); }
    [[nodiscard]] bool initialized() const override { return initCount() > 0; }
    [[nodiscard]] bool AddDesignEvent(const std::string& eventId, float value) override {
        return Record({eventId, {}, {}, value}, "design event " + eventId);
    }
};

class DesktopAdMediationService final : public AdMediationService {
  public:
    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetVerboseLogging(bool on) override { verbose_ = on; }
    void Initialize(const std::vector<std::string>& adUnitIds) override;

    // For the game's checks only.
    [[nodiscard]] const std::string& sdkKey() const { return sdkKey_; }
    [[nodiscard]] const std::string& userId() const { return userId_; }
    [[nodiscard]] bool verbose() const { return verbose_; }
    [[nodiscard]] int initCount() const { return initCount_; }
    [[nodiscard]] const std::vector<std::string>& adUnitIds() const { return adUnitIds_; }

  private:
    std::string sdkKey_;
    std::string userId_;
    bool verbose_ = false;
    int initCount_ = 0;
    std::vector<std::string> adUnitIds_;
};

}  // namespace engine
