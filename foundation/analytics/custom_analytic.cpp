/*
 * Registers a provider with the router on Awake, taking key and flag from the derived class; the
 * base Use refuses events.
 */
#include "foundation/analytics/custom_analytic.h"

#include "foundation/analytics/analytic_manager.h"

namespace Analytics {

void CustomAnalytic::Create(const std::string& name, bool isDefault) {
    AnalyticManager::AddAnalytic(*this, ASetting{name, isDefault});
}

bool CustomAnalytic::Use(const CustomEvent& /*event*/) {
    return false;
}

void CustomAnalytic::Awake() {
    Create(analyticName(), isActived());
}

}  // namespace Analytics
