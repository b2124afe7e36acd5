#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "farm_map/merge/merge_info.h"

namespace MetaWorld {
class Seed;
}

namespace MetaWorld::SeedSystem {

class SeedEnergy;

// One per farm scene: every merge that grows something and every used seed item is worth seed
// energy. The energy is credited to the Seeds currency at once and also flies off as a SeedEnergy
// that pays the locked cells of the region being opened.
class SeedManager final : public engine::Component {
  public:
    // The energy of a seed level: the `value` of the balance row (Seed, None, level). A level without
    // a row throws the balance table's "Balance of '...' NOT FOUND!".
    [[nodiscard]] static int GetGrainPower(int level);
    // Merges of trash, trees, baskets, resources, boxes, thistles and warehouses give nothing.
    [[nodiscard]] static bool CanGetEnergyFromObject(const MergeSystem::MergeInfo& info);
    // Launches an energy of `power` points from `position` and credits the power to Seeds; null
    // (logged, nothing credited) for a power that is not positive or a template that is no energy.
    SeedEnergy* CreateSeedEnergy(int power, engine::Vector3 position);

    std::string seedEnergyPrefab = "SeedEnergy";  // template of the flying energy

  private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMerge(const MergeSystem::MergeInfo& info);
    void OnSeedUse(const Seed& seed);

    engine::Subscription merge_;
    engine::Subscription seedUse_;
};

}  // namespace MetaWorld::SeedSystem
