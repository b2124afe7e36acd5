#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "foundation/analytics/custom_analytic.h"
#include "foundation/analytics/custom_event.h"

namespace Analytics {

// A provider's registration: its key and whether it takes the default events.
struct ASetting {
    std::string name;
    bool isDefault = false;
};

// The router of analytics events. Providers register themselves when they are created; an event
// goes to the provider named by the caller or, when none is named, to every default provider, in
// registration order. A provider that is gone (its scene unloaded) is dropped from the registry.
class AnalyticManager {
  public:
    // Every routed event and its values are written to the log.
    static constexpr bool debugMode = true;

    // --- Sending
    // An event with one property whose name and value are both empty.
    static void InvokeEvent(const std::string& eventName,
                            const std::optional<std::string>& analytic = std::nullopt);
    // An event with that one property.
    static void InvokeEvent(const std::string& eventName, const std::string& propertyName,
                            const std::string& propertyValue,
                            const std::optional<std::string>& analytic = std::nullopt);
    static void InvokeEvent(const std::string& eventName, const std::vector<Property>& properties,
                            const std::optional<std::string>& analytic = std::nullopt);

    // --- Registry
    // Registers a provider; a provider registered again keeps its place and takes the new setting.
    static void AddAnalytic(CustomAnalytic& analytic, ASetting setting);
    // The first live provider registered under exactly that key; empty (logged) when there is none.
    [[nodiscard]] static std::vector<engine::Ref<CustomAnalytic>> GetAnalytic(const std::string& key);
    // Every live default provider, in registration order.
    [[nodiscard]] static std::vector<engine::Ref<CustomAnalytic>> GetDefaultAnalytic();
    // Delivers the event to its targets, in order.
    static void SelectAnalytic(const CustomEvent& event);
    static void LogInfo(const std::string& analyticName, const CustomEvent& event);

  private:
    struct Entry {
        engine::Ref<CustomAnalytic> analytic;
        ASetting setting;
    };
    static void DropDead();

    static inline engine::PerWorld<std::vector<Entry>> dAnalytics_;
};

}  // namespace Analytics
