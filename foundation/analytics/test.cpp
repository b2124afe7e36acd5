/*
 * Sends three sample events to the default providers, one per InvokeEvent form: name alone, a
 * single property, and a property list.
 */
#include "foundation/analytics/test.h"

#include "foundation/analytics/analytic_manager.h"

namespace Analytics {

void Test::Event1() {
    AnalyticManager::InvokeEvent("Event1");
}

void Test::Event2() {
    AnalyticManager::InvokeEvent("Event2", "param1", "value1");
}

void Test::Event3() {
    AnalyticManager::InvokeEvent("Event3", {Property("Property1", "001"), Property("Property2", "002")});
}

}  // namespace Analytics
