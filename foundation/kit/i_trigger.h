#pragma once

#include <functional>

#include "engine/events/subscription.h"

namespace Zeth {

// Something that reports once it is ready (a loaded part of the scene). Readiness gates listen to
// it; the argument of a report is the trigger itself.
class ITrigger {
  public:
    virtual ~ITrigger() = default;
    // Adds a Ready listener; resetting the subscription removes it.
    [[nodiscard]] virtual engine::Subscription AddReadyListener(std::function<void(ITrigger&)> listener) = 0;
};

}  // namespace Zeth
