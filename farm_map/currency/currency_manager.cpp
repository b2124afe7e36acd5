/*
 * Routes item uses to earnings. Coins, wood and crystals take their amount from the balance table,
 * a residue brings its own amount and currency, and a heart adds a life instead. With a visual
 * effects component the earning is handed to it together with the item's position; without one it
 * is credited directly through CurrencySystemAdapter. In the other direction, the adapter's
 * residue event becomes a map item that carries the excess, and using that item sends the amount
 * back into the same earning path.
 */
#include "farm_map/currency/currency_manager.h"

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/currency/currency_ui_visual_effects.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/items/residue.h"
#include "farm_map/items/resource_grid_item.h"
#include "farm_map/save/area_item_data.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/services/lives_store.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

void CurrencyManager::Awake() {
    // A component handed over through SetVisualEffects before this point is kept; the search is
    // only the fallback.
    if (!_visualEffects) {
        _visualEffects = engine::FindObjectOfType<CurrencyUIVisualEffects>(true);
    }
}

void CurrencyManager::OnEnable() {
    // The handlers capture this object, so they may only stay registered while it is enabled.
    // OnDisable empties the list, so a later enable does not pile a second set on top of the
    // first.
    subscriptions_.push_back(Coin::OnUse().Subscribe([this](Coin& item) { CoinOnUse(item); }));
    subscriptions_.push_back(Crystal::OnUse().Subscribe([this](Crystal& item) { CrystalOnUse(item); }));
    subscriptions_.push_back(Wood::OnUse().Subscribe([this](Wood& item) { WoodOnUse(item); }));
    subscriptions_.push_back(Heart::OnUse().Subscribe([this](Heart& item) { HeartOnUse(item); }));
    subscriptions_.push_back(Residue::OnUse().Subscribe([this](Residue& item) { ResidueOnUse(item); }));
    subscriptions_.push_back(CurrencySystemAdapter::OnResidue().Subscribe(
        [this](Currency currency, int amount) { CurrencySystemAdapterOnResidue(currency, amount); }));
}

void CurrencyManager::OnDisable() {
    subscriptions_.clear();
}

engine::Vector3 CurrencyManager::HeldPosition(const GridItem& item) {
    const engine::Vector2 world = item.HoldPosition().worldPosition;
    return {world.x, world.y, 0.0f};
}

std::optional<CurrencyBalance> CurrencyManager::GetCurrencyBalance(const SaveSystem::ObjectData& data) {
    const CurrenciesBalance* table = ScriptableAdapter::CurrenciesBalance();
    return table != nullptr ? table->GetBalance(data, false) : std::nullopt;
}

void CurrencyManager::EarnItem(const GridItem& item) {
    const SaveSystem::ObjectData data = item.GetObjectData();
    const std::optional<CurrencyBalance> row = GetCurrencyBalance(data);
    if (!row) {
        engine::Log::Error("CurrencyManager: no balance row for " +
                           std::to_string(static_cast<int>(data.itemType)) + "." +
                           std::to_string(static_cast<int>(data.itemSort)) + "." +
                           std::to_string(data.level) + "; the pick earns nothing");
        return;
    }
    // One branch or the other runs, so the row's amount is handed on once.
    if (CurrencyUIVisualEffects* effects = _visualEffects.Get()) {
        effects->EarnInWorldPosition(row->currency, row->value, HeldPosition(item));
    } else {
        CurrencySystemAdapter::CurrencyEarn(row->currency, row->value);
    }
}

void CurrencyManager::CoinOnUse(Coin& coin) {
    EarnItem(coin);
}
void CurrencyManager::WoodOnUse(Wood& wood) {
    EarnItem(wood);
}
void CurrencyManager::CrystalOnUse(Crystal& crystal) {
    EarnItem(crystal);
}

void CurrencyManager::HeartOnUse(Heart& heart) {
    // Captures nothing, so it can run after the flight even if the heart or this component is gone
    // by then. Without effects the same function runs at once.
    const auto addHeart = [] { (void)Services::LivesStore::AddHeart(); };
    if (CurrencyUIVisualEffects* effects = _visualEffects.Get()) {
        effects->ShowEffect(heart.GetObjectData(), HeldPosition(heart), addHeart);
    } else {
        addHeart();
    }
}

void CurrencyManager::ResidueOnUse(Residue& residue) {
    // A residue without additional data earns nothing. The local shared pointer keeps the data
    // alive during the call.
    if (const std::shared_ptr<ResidueAdditionalData> data = residue.GetAdditionalData()) {
        OnResidueUse(*data, HeldPosition(residue));
    }
}

void CurrencyManager::OnResidueUse(const ResidueAdditionalData& data, engine::Vector3 position) {
    if (CurrencyUIVisualEffects* effects = _visualEffects.Get()) {
        effects->EarnInWorldPosition(data.currency, data.amountOfResidue, position);
    } else {
        // The cap is checked again here: a residue of 30 used with room for 10 credits 10 and
        // raises a new residue of 20.
        CurrencySystemAdapter::CurrencyEarn(data.currency, data.amountOfResidue);
    }
}

void CurrencyManager::CurrencySystemAdapterOnResidue(Currency currency, int amount) {
    ObjectType kind = ObjectType::None;
    ObjectType warehouse = ObjectType::None;
    // Picks the item to spawn and the object the tip is about. Other currencies leave here, before
    // a record is built, so they get neither item nor tip.
    switch (currency) {
        case Currency::Coins:
            kind = ObjectType::CoinResidue;
            warehouse = ObjectType::Coin;
            break;
        case Currency::Woods:
            kind = ObjectType::WoodResidue;
            warehouse = ObjectType::Wood;
            break;
        case Currency::Crystals:
            kind = ObjectType::CrystalResidue;
            warehouse = ObjectType::Crystal;
            break;
        default:
            return;
    }
    auto record = std::make_shared<SaveSystem::AreaItemData>();
    record->itemType = kind;
    record->itemSort = ObjectSort::None;
    record->level = 1;
    // Amount and currency travel in the additional data, which ResidueOnUse reads back when the
    // item is used. The level stays 1 whatever the amount.
    record->additionalData = std::make_shared<ResidueAdditionalData>(amount, currency);
    const SpawnPrefs prefs(record, SpawnPositionMode::ScreenCenter, false, SpawnFromMode::SystemAdapter,
                           SpawnMoveMode::Default, SaveSystem::Vector2{});
    Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr) {
        engine::Log::Warning("CurrencyManager: no map for a residue of " + std::to_string(amount));
        return;
    }
    if (map->InstantiateAreaItemInScreenCenter(record, true, &prefs) == nullptr) {
        engine::Log::Warning("CurrencyManager: no room for a residue of " + std::to_string(amount));
    }
    // Reached also when no item could be placed, because the tip is about the full warehouse and
    // not about the item.
    map->ShowTipWarehouseIsFull(warehouse);
}

// This call and the two below skip the flying icons but not the cap: CurrencyEarn still turns an
// excess into a residue.
void CurrencyManager::AddCoins(int amount) {
    CurrencySystemAdapter::CurrencyEarn(Currency::Coins, amount);
}
void CurrencyManager::AddWoods(int amount) {
    CurrencySystemAdapter::CurrencyEarn(Currency::Woods, amount);
}
void CurrencyManager::AddCrystals(int amount) {
    CurrencySystemAdapter::CurrencyEarn(Currency::Crystals, amount);
}

}  // namespace MetaWorld
