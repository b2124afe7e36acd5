#pragma once

#include <vector>

#include "engine/events/event.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/recycled_booster_settings.h"

namespace MetaWorld {

// A map item that grants puzzle boosters at a tap: each setting's count is added to the booster's
// stock (written at once), the booster popup learns of them and the item goes. Without settings the
// item stays.
class RecycledBooster final : public GridItem {
  public:
    // --- Template settings
    void SetSettings(std::vector<RecycledBoosterSettings> boosters) { settings = std::move(boosters); }
    [[nodiscard]] const std::vector<RecycledBoosterSettings>& Settings() const { return settings; }

    void OnTapRelease() override;
    // For events bound in a template: the item's own end.
    void Destroy() { SelfDestroy(); }

    // The settings granted, after the stock was written.
    [[nodiscard]] static engine::EventView<const std::vector<RecycledBoosterSettings>&> OnClick() {
        return onClick().View();
    }

  private:
    static engine::Event<const std::vector<RecycledBoosterSettings>&>& onClick();

    std::vector<RecycledBoosterSettings> settings;
};

}  // namespace MetaWorld
