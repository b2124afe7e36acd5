/*
 * Gives the overgrowth managers their two shared steps: putting weeds on the map and measuring the
 * time since a stored stamp. Neither retries; a shortfall shows only in the result, as a smaller
 * count or as no value.
 */
#include "farm_actors/overgrowth/weed_placer.h"

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/date_text.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

int PlaceWeeds(const SaveSystem::ObjectData& weed, int count) {
    Services::IMapFacade* map = Services::MapFacade::Installed();
    int placed = 0;
    for (; map != nullptr && placed < count; ++placed) {
        // Asked again before each weed, since the one just placed may have taken the room.
        if (!map->CanSpawnObject(weed, false)) {
            break;
        }
        const SpawnPrefs prefs(weed, SpawnPositionMode::WorldPosition, false, SpawnFromMode::Default,
                               SpawnMoveMode::Default, {});
        map->InstantiateAreaItemInScreenCenterFromPrefab(prefs);
    }
    return placed;
}

std::optional<long long> SecondsSinceStamp(const char* key) {
    if (!engine::Preferences::HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = engine::Preferences::GetString(key);
    const std::optional<engine::LocalDateTime> stamp = engine::DateText::Parse(text);
    if (!stamp) {
        engine::Log::Warning("The time \"" + text + "\" of \"" + key + "\" does not read as a date and time");
        return std::nullopt;
    }
    // Cut to whole seconds, and negative when the clock now reads earlier than the stamp, so
    // callers must cope with values below zero.
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Time::Now() - *stamp).count();
}

}  // namespace MetaWorld
