#pragma once

#include <string>

#include "engine/core/component.h"

namespace Analytics {

class CustomEvent;

// Base of the analytics providers: a component that registers itself with the router when it is
// created, under its key and its default flag, and adapts the routed events to its service.
class CustomAnalytic : public engine::Component {
  public:
    // The provider's key, by which callers name it.
    [[nodiscard]] virtual std::string analyticName() const = 0;
    // Whether it receives the events sent to the default providers.
    [[nodiscard]] virtual bool isActived() const = 0;
    // Registers this provider with the router under that name and flag.
    void Create(const std::string& name, bool isDefault);
    // Delivers the event to the provider's service. False when the service did not take it.
    [[nodiscard]] virtual bool Use(const CustomEvent& event);

  protected:
    void Awake() override;
};

}  // namespace Analytics
