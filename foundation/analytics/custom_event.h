#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/services/analytics_services.h"
#include "foundation/analytics/custom_analytic.h"

namespace Analytics {

// One named text value of an event.
struct Property {
    Property() = default;
    Property(std::string name, std::string value)
        : propertyName(std::move(name)), propertyValue(std::move(value)) {}

    std::string propertyName;
    std::string propertyValue;
};

// An analytics event: its name, its properties in order, and the providers it goes to.
class CustomEvent {
  public:
    CustomEvent() = default;
    // The event gets its own copy of every property.
    CustomEvent(std::string name, const std::vector<Property>& list);
    // An event with that single property.
    CustomEvent(std::string name, std::string propertyName, std::string propertyValue);
    // The other event's name and properties, every property of that name carrying the value.
    CustomEvent(const CustomEvent& other, const std::string& propertyName, const std::string& propertyValue);
    // The other event's name with the given properties.
    CustomEvent(const CustomEvent& other, const std::vector<Property>& list);

    // The properties as the services take them: name to value in order, one value per name (a
    // repeated name keeps its first place and takes the later value).
    [[nodiscard]] engine::ServiceProperties PropertyMap() const;

    std::string eventName;
    std::vector<engine::Ref<CustomAnalytic>> analytics;  // the targets, filled by the router
    std::vector<Property> properties;
};

}  // namespace Analytics
