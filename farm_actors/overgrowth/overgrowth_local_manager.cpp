/*
 * Grows weeds at a farm start when two stored conditions meet: enough time has passed since the
 * stamp, and the spawn flag is raised. Both live in the preferences, so they outlast the scene.
 * Each check after the tutorial leaves the flag lowered, whether or not weeds grow, while the
 * stamp moves only when the timer is started again.
 */
#include "farm_actors/overgrowth/overgrowth_local_manager.h"

#include "engine/platform/date_text.h"
#include "engine/routines/awaits.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "farm_actors/overgrowth/weed_placer.h"
#include "farm_map/services/tutorial_progress.h"

namespace MetaWorld {

void OvergrowthLocalManager::OnApplicationFocus(bool hasFocus) {
    // Leaving the app during a puzzle level grows nothing at the return.
    if (!hasFocus && Services::TutorialProgress::IsTutorialComplete()) {
        engine::Preferences::SetInt(_overgrowthCanSpawn, 0);
        (void)engine::Preferences::Save();
    }
}

void OvergrowthLocalManager::Start() {
    if (Services::TutorialProgress::IsTutorialComplete()) {
        (void)StartRoutine(CheckAtEndOfFrame());
    } else if (engine::Preferences::HasKey(_overgrowthKey)) {
        engine::Preferences::DeleteKey(_overgrowthKey);
        (void)engine::Preferences::Save();
    }
}

engine::Routine OvergrowthLocalManager::CheckAtEndOfFrame() {
    co_await engine::WaitEndOfFrame();
    if (!engine::Preferences::HasKey(_overgrowthKey)) {
        StartTimer();
    } else {
        Check();
    }
}

void OvergrowthLocalManager::StartTimer() {
    engine::Preferences::SetString(_overgrowthKey, engine::DateText::Format(engine::Time::Now()));
    engine::Preferences::SetInt(_overgrowthCanSpawn, 0);
    (void)engine::Preferences::Save();
}

void OvergrowthLocalManager::Check() {
    canSpawn_ = false;
    const auto seconds = SecondsSinceStamp(_overgrowthKey);
    if (!seconds) {
        StartTimer();  // an unreadable stamp starts the timer afresh
        return;
    }
    // The timer is in minutes: the default 20 gives 1200 s. At 1199 s the flag is dropped, so this
    // return cannot count later, but the stamp stays and the time runs on.
    if (static_cast<double>(*seconds) < static_cast<double>(timer) * 60.0) {
        engine::Preferences::SetInt(_overgrowthCanSpawn, 0);
        (void)engine::Preferences::Save();
        return;
    }
    if (engine::Preferences::HasKey(_overgrowthCanSpawn)) {
        canSpawn_ = engine::Preferences::GetInt(_overgrowthCanSpawn) != 0;
        // The flag is used up before the weeds are placed, so one raising pays for one growth at
        // most.
        engine::Preferences::SetInt(_overgrowthCanSpawn, 0);
        (void)engine::Preferences::Save();
    }
    // With the flag down the old stamp is kept, so the next start that finds it raised grows weeds
    // at once.
    if (canSpawn_) {
        (void)PlaceWeeds(weed, maxSpawnWeeds);
        StartTimer();
    }
}

}  // namespace MetaWorld
