/*
 * Routes analytics events to registered services. The InvokeEvent overloads end in the one that
 * takes a property list, which builds the event, picks its targets by name or by default flag, and
 * hands it to SelectAnalytic for delivery. The registry holds references that do not keep a
 * service alive, so entries of destroyed services are removed before each registration or lookup.
 */
#include "foundation/analytics/analytic_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"

namespace Analytics {

void AnalyticManager::InvokeEvent(const std::string& eventName, const std::optional<std::string>& analytic) {
    InvokeEvent(eventName, std::string(), std::string(), analytic);
}

void AnalyticManager::InvokeEvent(const std::string& eventName, const std::string& propertyName,
                                  const std::string& propertyValue,
                                  const std::optional<std::string>& analytic) {
    InvokeEvent(eventName, std::vector<Property>{Property(propertyName, propertyValue)}, analytic);
}

void AnalyticManager::InvokeEvent(const std::string& eventName, const std::vector<Property>& properties,
                                  const std::optional<std::string>& analytic) {
    CustomEvent event(eventName, properties);
    // A name gives at most one target, while no name gives every default service. An unknown name
    // does not fall back to the defaults: the event goes nowhere, with an error and then a warning
    // in the log.
    event.analytics = analytic ? GetAnalytic(*analytic) : GetDefaultAnalytic();
    SelectAnalytic(event);
}

void AnalyticManager::AddAnalytic(CustomAnalytic& analytic, ASetting setting) {
    DropDead();
    const engine::Ref<CustomAnalytic> ref(&analytic);
    auto found = std::find_if(dAnalytics_->begin(), dAnalytics_->end(),
                              [&](const Entry& entry) { return entry.analytic == ref; });
    // Adding a service again replaces its setting instead of making a second entry, which would
    // deliver each default event to it twice.
    if (found != dAnalytics_->end()) {
        found->setting = std::move(setting);
        return;
    }
    dAnalytics_->push_back({ref, std::move(setting)});
}

std::vector<engine::Ref<CustomAnalytic>> AnalyticManager::GetAnalytic(const std::string& key) {
    DropDead();
    // If two services share a name, the one registered first is used.
    for (const Entry& entry : *dAnalytics_) {
        if (entry.setting.name == key) {
            return {entry.analytic};
        }
    }
    engine::Log::Error("Not found analytic: " + key);
    return {};
}

std::vector<engine::Ref<CustomAnalytic>> AnalyticManager::GetDefaultAnalytic() {
    DropDead();
    std::vector<engine::Ref<CustomAnalytic>> targets;
    for (const Entry& entry : *dAnalytics_) {
        if (entry.setting.isDefault) {
            targets.push_back(entry.analytic);
        }
    }
    return targets;
}

void AnalyticManager::SelectAnalytic(const CustomEvent& event) {
    if (event.analytics.empty()) {
        engine::Log::Warning("Event(" + event.eventName +
                             ") have't analytic. May be must be set default analytics.");
        return;
    }
    // The loop runs over the event's own list of targets, so a change to the registry during a
    // delivery does not disturb it.
    for (const engine::Ref<CustomAnalytic>& target : event.analytics) {
        CustomAnalytic* analytic = target.Get();
        if (analytic == nullptr) {
            continue;  // destroyed by an earlier target's delivery
        }
        // Copied before Use, since a delivery may destroy the service and the log lines below
        // still need its name.
        const std::string name = analytic->gameObject().name();
        // A service that did not take the event is not logged as a delivery.
        if (!analytic->Use(event)) {
            engine::Log::Warning("Event(" + event.eventName + ") not delivered by " + name);
            continue;
        }
        if (debugMode) {
            LogInfo(name, event);
        }
    }
}

void AnalyticManager::LogInfo(const std::string& analyticName, const CustomEvent& event) {
    const std::string separator(70, '-');
    engine::Log::Info(separator);
    engine::Log::Info("Select analytic: " + analyticName);
    engine::Log::Info("Event: " + event.eventName);
    if (!event.properties.empty()) {
        for (const Property& property : event.properties) {
            engine::Log::Info("Property(" + property.propertyName + "): value = " + property.propertyValue);
        }
        engine::Log::Info(separator);
    }
}

// Erasing keeps the remaining entries in registration order, which the lookup by name and the
// order of default deliveries rely on.
void AnalyticManager::DropDead() {
    std::erase_if(*dAnalytics_, [](const Entry& entry) { return !entry.analytic; });
}

}  // namespace Analytics
