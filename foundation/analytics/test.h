#pragma once

#include "engine/core/component.h"

namespace Analytics {

// Sends sample events to the default providers, for trying a provider out from scene data.
class Test final : public engine::Component {
  public:
    void Event1();  // "Event1" without properties
    void Event2();  // "Event2" with "param1" = "value1"
    void Event3();  // "Event3" with "Property1" = "001" and "Property2" = "002"
};

}  // namespace Analytics
