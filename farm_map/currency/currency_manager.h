#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "farm_map/currency/currency_ui_visual_effects.h"
#include "farm_map/data/currencies_balance.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

class Coin;
class Crystal;
class GridItem;
class Heart;
class Residue;
class Wood;

// Turns the picks of coins, wood, crystals, hearts and residues into flying icons and earnings, and
// the currency facade's residue into a residue item in the middle of the screen. Listens while
// enabled.
class CurrencyManager final : public engine::Component {
  public:
    // --- Picks
    void CoinOnUse(Coin& coin);
    void WoodOnUse(Wood& wood);
    void CrystalOnUse(Crystal& crystal);
    // The heart's icons, then one more life when they have arrived.
    void HeartOnUse(Heart& heart);
    void ResidueOnUse(Residue& residue);
    void OnResidueUse(const ResidueAdditionalData& data, engine::Vector3 position);
    // A CoinResidue, WoodResidue or CrystalResidue item holding `amount` in the middle of the screen,
    // and the warehouse-is-full tip; other currencies are ignored.
    void CurrencySystemAdapterOnResidue(Currency currency, int amount);

    // The balance row of the record's kind, sort and level; none, without throwing, when missing.
    [[nodiscard]] static std::optional<CurrencyBalance> GetCurrencyBalance(
        const SaveSystem::ObjectData& data);

    // --- At once, without effect
    static void AddCoins(int amount);
    static void AddWoods(int amount);
    static void AddCrystals(int amount);

    // The scene's pick-up effects, handed by the scene that builds both; else found when it wakes.
    void SetVisualEffects(CurrencyUIVisualEffects* effects) { _visualEffects = effects; }

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Coins, wood and crystals: the row's amount flies from the item.
    void EarnItem(const GridItem& item);
    [[nodiscard]] static engine::Vector3 HeldPosition(const GridItem& item);

    engine::Ref<CurrencyUIVisualEffects> _visualEffects;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace MetaWorld
