/*
 * Turns real time spent away into weeds. Losing the focus writes the current time to the
 * preferences; the next start reads it back at the end of its frame, places the weeds and moves
 * the stamp. Until the tutorial is complete no stamp is written, and a start deletes one it finds.
 */
#include "farm_actors/overgrowth/overgrowth_global_manager.h"

#include <algorithm>

#include "engine/platform/date_text.h"
#include "engine/routines/awaits.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "farm_actors/overgrowth/weed_placer.h"
#include "farm_map/services/tutorial_progress.h"

namespace MetaWorld {

void OvergrowthGlobalManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && Services::TutorialProgress::IsTutorialComplete()) {
        engine::Preferences::SetString(_overgrowthKey, engine::DateText::Format(engine::Time::Now()));
        (void)engine::Preferences::Save();  // a failed write is logged by the store
    }
}

void OvergrowthGlobalManager::Start() {
    if (!engine::Preferences::HasKey(_overgrowthKey)) {
        return;
    }
    if (Services::TutorialProgress::IsTutorialComplete()) {
        (void)StartRoutine(CheckAtEndOfFrame());
    } else {
        engine::Preferences::DeleteKey(_overgrowthKey);
        (void)engine::Preferences::Save();
    }
}

engine::Routine OvergrowthGlobalManager::CheckAtEndOfFrame() {
    co_await engine::WaitEndOfFrame();
    Check();
}

void OvergrowthGlobalManager::Check() {
    countWeedsSpawn_ = 0;
    // A missing or unreadable stamp counts as 0 hours and, like 3599 s, leaves the stored stamp as
    // it is.
    const long long hours = SecondsSinceStamp(_overgrowthKey).value_or(0) / 3600;
    if (hours <= 0) {
        return;
    }
    // With the default cap of 4, 3600 s away gives 1 + 2 = 3 weeds, and 7200 s or more gives 4.
    countWeedsSpawn_ = static_cast<int>(std::min<long long>(maxSpawnWeeds, hours + 2));
    (void)PlaceWeeds(weed, countWeedsSpawn_);
    // The time away is paid: the next start measures from here.
    engine::Preferences::SetString(_overgrowthKey, engine::DateText::Format(engine::Time::Now()));
    (void)engine::Preferences::Save();
}

}  // namespace MetaWorld
