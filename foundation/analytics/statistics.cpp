/*
 * Times a stretch of play and stores it on focus loss, replacing the previous value rather than
 * adding to it.
 */
#include "foundation/analytics/statistics.h"

#include <cmath>

#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "foundation/analytics/events.h"

namespace Analytics {

void Statistics::StartSession() {
    timeSessionStart = engine::Time::time();
}

void Statistics::EndSession() {
    // Rounds down: a start at 10.0 and an end at 75.9 store 65. Under one second, the stored value
    // stays as it was.
    _seconds = static_cast<int>(std::floor(engine::Time::time() - timeSessionStart));
    if (_seconds <= 0) {
        return;
    }
    engine::Preferences::SetInt("seconds_in_game", _seconds);
    (void)engine::Preferences::Save();  // a failed save is logged by the store
    Events::Session_End();
}

void Statistics::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        EndSession();
    }
}

void Statistics::OnApplicationPause(bool paused) {
    if (!paused) {
        StartSession();
    }
}

}  // namespace Analytics
