/*
 * Pays out boosters at a tap: it adds each count to a stored integer keyed by booster name, raises
 * the event and destroys the item.
 */
#include "farm_map/items/recycled_booster.h"

#include <string>

#include "engine/core/per_world.h"
#include "engine/storage/preferences.h"

namespace MetaWorld {

engine::Event<const std::vector<RecycledBoosterSettings>&>& RecycledBooster::onClick() {
    static engine::PerWorld<engine::Event<const std::vector<RecycledBoosterSettings>&>> event("OnClick");
    return *event;
}

void RecycledBooster::OnTapRelease() {
    GridItem::OnTapRelease();
    if (settings.empty()) {
        return;
    }
    for (const RecycledBoosterSettings& setting : settings) {
        const std::string key = "Booster_" + std::string(Services::ToString(setting.name));
        // A missing key counts as 0. A stock of 2 and a count of 3 give 5.
        engine::Preferences::SetInt(key, engine::Preferences::GetInt(key, 0) + setting.count);
        (void)engine::Preferences::Save();
    }
    onClick().Raise(settings);
    SelfDestroy();
}

}  // namespace MetaWorld
