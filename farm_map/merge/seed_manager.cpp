#include "farm_map/merge/seed_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/data/currencies_balance.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/items/resource_grid_item.h"
#include "farm_map/merge/merge_adapter.h"
#include "farm_map/merge/seed_energy.h"

namespace MetaWorld::SeedSystem {
namespace {

// Kinds whose merges yield no seed energy.
constexpr std::array kNoEnergyTypes{
    ObjectType::Trash,          ObjectType::FruitTree, ObjectType::Basket,  ObjectType::Seed,
    ObjectType::Coin,           ObjectType::Wood,      ObjectType::Crystal, ObjectType::OakTree,
    ObjectType::Star,           ObjectType::Box,       ObjectType::Thistle, ObjectType::WoodsWarehouse,
    ObjectType::CoinsWarehouse,
};

}  // namespace

int SeedManager::GetGrainPower(int level) {
    // Without the table every level lacks its row, and says so the same way.
    static const CurrenciesBalance kNoRows;
    const CurrenciesBalance* table = ScriptableAdapter::CurrenciesBalance();
    return (table != nullptr ? *table : kNoRows)
        .GetBalance(ObjectType::Seed, ObjectSort::None, level, true)
        ->value;
}

bool SeedManager::CanGetEnergyFromObject(const MergeSystem::MergeInfo& info) {
    return std::find(kNoEnergyTypes.begin(), kNoEnergyTypes.end(), info.ItemType) == kNoEnergyTypes.end();
}

SeedEnergy* SeedManager::CreateSeedEnergy(int power, engine::Vector3 position) {
    if (power <= 0) {
        engine::Log::Warning("Seed energy of " + std::to_string(power) + " points is not launched");
        return nullptr;
    }
    const engine::Ref<engine::GameObject> made =
        engine::Resources::Instantiate(seedEnergyPrefab, &gameObject());
    SeedEnergy* energy = made ? made->GetComponent<SeedEnergy>() : nullptr;
    if (energy == nullptr) {
        engine::Log::Error("Seed energy template '" + seedEnergyPrefab + "' is missing or has no SeedEnergy");
        if (made) {
            engine::Destroy(made.Get());
        }
        return nullptr;
    }
    energy->transform().SetPosition(position);
    energy->Fly(power);
    // Credited in full now, whatever the flight later pays into locks.
    CurrencySystemAdapter::SeedsEarn(power);
    return energy;
}

void SeedManager::OnEnable() {
    merge_ = MergeSystem::MergeAdapter::OnMerge().Subscribe(
        [this](const MergeSystem::MergeInfo& info) { OnMerge(info); });
    seedUse_ = Seed::OnUse().Subscribe([this](Seed& seed) { OnSeedUse(seed); });
}

void SeedManager::OnDisable() {
    merge_.Reset();
    seedUse_.Reset();
}

// A level without a balance row throws out of the handler: the event logs it and goes on with its
// other listeners, and no energy and no currency come of this merge.
void SeedManager::OnMerge(const MergeSystem::MergeInfo& info) {
    if (!CanGetEnergyFromObject(info)) {
        return;
    }
    (void)CreateSeedEnergy(GetGrainPower(info.Level) * info.MergingCount, info.Position);
}

void SeedManager::OnSeedUse(const Seed& seed) {
    const engine::Vector2 cell = seed.HoldPosition().worldPosition;
    (void)CreateSeedEnergy(GetGrainPower(seed.Level()), {cell.x, cell.y, 0.0f});
}

}  // namespace MetaWorld::SeedSystem
