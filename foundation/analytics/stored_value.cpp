#include "foundation/analytics/stored_value.h"

#include "engine/storage/preferences.h"

namespace Analytics {

void StoredValue::AddTotalMinutes(int minutes) {
    totalMinutes_ += minutes;
    Store();
}

void StoredValue::SetCurrentMinutes(int minutes) {
    AddTotalMinutes(minutes - currentMinutes_);
    currentMinutes_ = minutes;
}

void StoredValue::Check() {
    AddTotalMinutes(engine::Preferences::GetInt(name_, 0));
}

void StoredValue::Store() const {
    engine::Preferences::SetInt(name_, totalMinutes_);
    (void)engine::Preferences::Save();  // a failed save is logged by the store and retried at the next
}

}  // namespace Analytics
