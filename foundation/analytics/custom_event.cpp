/*
 * Builds events and flattens their properties for the services. The constructors that start from
 * another event copy its name but not its targets, which stay empty until the router fills them.
 * PropertyMap leaves the event itself unchanged.
 */
#include "foundation/analytics/custom_event.h"

#include <algorithm>

namespace Analytics {

CustomEvent::CustomEvent(std::string name, const std::vector<Property>& list)
    : eventName(std::move(name)), properties(list) {}

CustomEvent::CustomEvent(std::string name, std::string propertyName, std::string propertyValue)
    : eventName(std::move(name)), properties{Property(std::move(propertyName), std::move(propertyValue))} {}

CustomEvent::CustomEvent(const CustomEvent& other, const std::string& propertyName,
                         const std::string& propertyValue)
    : eventName(other.eventName), properties(other.properties) {
    // Only existing properties are rewritten; a name the other event lacks is not added.
    for (Property& property : properties) {
        if (property.propertyName == propertyName) {
            property.propertyValue = propertyValue;
        }
    }
}

CustomEvent::CustomEvent(const CustomEvent& other, const std::vector<Property>& list)
    : eventName(other.eventName), properties(list) {}

engine::ServiceProperties CustomEvent::PropertyMap() const {
    engine::ServiceProperties map;
    for (const Property& property : properties) {
        // A linear search keeps the order of first appearance, which a sorted map would lose: a=1,
        // b=2, a=3 gives a=3, b=2.
        auto found = std::find_if(map.begin(), map.end(),
                                  [&](const auto& entry) { return entry.first == property.propertyName; });
        if (found != map.end()) {
            found->second = property.propertyValue;
        } else {
            map.emplace_back(property.propertyName, property.propertyValue);
        }
    }
    return map;
}

}  // namespace Analytics
