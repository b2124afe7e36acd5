/*
 * Adapts routed events to three outside services, one call per event, and returns the service's
 * own answer as the result. Two providers send PropertyMap, where a repeated name has one value;
 * the third walks the raw property list, so repeats stay in its id.
 */
#include "foundation/analytics/analytic_providers.h"

#include "engine/services/platform_services.h"
#include "foundation/analytics/custom_event.h"

namespace Analytics {

using engine::PlatformServices;

bool AppsFlyerAnalytic::Use(const CustomEvent& event) {
    return PlatformServices::Current()
        .attribution(PlatformServices::AttributionSlot::Second)
        .TrackEvent(event.eventName, event.PropertyMap());
}

bool ByteBrewAnalytic::Use(const CustomEvent& event) {
    std::string parameters;
    for (const auto& [name, value] : event.PropertyMap()) {
        parameters += name + "=" + value + ";";
    }
    return PlatformServices::Current().analytics().CustomEvent(event.eventName, parameters);
}

bool GAAnalytic::Use(const CustomEvent& event) {
    std::string id = event.eventName;
    // Event "level" with level_number 3 becomes "level:level_number:3"; a property without a name
    // adds nothing, so an event sent without properties keeps its bare name.
    for (const Property& property : event.properties) {
        if (!property.propertyName.empty()) {
            id += ":" + property.propertyName + ":" + property.propertyValue;
        }
    }
    return PlatformServices::Current().gameAnalytics().AddDesignEvent(id, 1.0f);
}

}  // namespace Analytics
