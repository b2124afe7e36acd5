#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/serial/json_record.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

// How the farm earns and spends its six stored currencies. Earnings of coins and wood are capped by
// their warehouses, of crystals, seeds and stars at 9999; what does not fit is reported as residue
// (the effects turn coins, wood and crystals into residue items; the rest is dropped). Keeps what the
// last puzzle level paid ("ingame_last_earn") and the part of that pay that did not fit.
//
// Each earn or spend raises its currency's changed event once, with the balance after the call. The
// store listener set up by Init also reports coins, wood and seeds changed directly in the store.
class CurrencySystemAdapter {
  public:
    static constexpr const char* TracksCurrency = "Tracks";
    static constexpr const char* CoinsCurrency = "Coins";
    static constexpr const char* SeedsCurrency = "Seeds";
    static constexpr const char* WoodsCurrency = "Woods";
    static constexpr const char* CrystalsCurrency = "Crystals";
    static constexpr const char* StarsCurrency = "Stars";
    static constexpr const char* LastEarnPrefsName = "ingame_last_earn";
    // The residue of each recorded earning, in the same form, so that a later run still knows how
    // much of the last pay never reached the balance.
    static constexpr const char* LastResiduePrefsName = "ingame_last_residue";
    static constexpr int MaxValue = 9999;  // cap of crystals, seeds and stars

    // What a puzzle level last paid in one currency.
    struct LastEarn {
        Currency currency = Currency::None;
        int value = 0;
    };
    // At most one entry per currency, in the order they were first recorded.
    struct LastEarnSave {
        std::vector<LastEarn> earns;
    };

    // --- Start of a run: once, before any farm or puzzle scene. Creates the keys, listens to the
    // store, and forgets the run's residue and the earning record read by an earlier run.
    static void Init();
    // Creates "Tracks", "Coins", "Seeds", "Woods", "Crystals" and "Stars" in the store, in this order;
    // existing amounts stay.
    static void PrepareCurrency();

    // --- Balances: the store's amount, -1 when the key is missing.
    [[nodiscard]] static int TracksGet();
    [[nodiscard]] static int CoinsGet();
    [[nodiscard]] static int SeedsGet();
    [[nodiscard]] static int WoodsGet();
    [[nodiscard]] static int CrystalsGet();
    [[nodiscard]] static int StarsGet();
    // Coins, Woods, Crystals, Seeds or Stars; -1 for any other value.
    [[nodiscard]] static int CurrencyGet(Currency currency);

    // --- Uncapped earnings (the amount may be negative), then the changed event.
    static void TracksEarn(int amount);
    static void CoinsEarn(int amount);
    static void SeedsEarn(int amount);
    static void WoodsEarn(int amount);
    static void CrystalsEarn(int amount);
    static void StarsEarn(int amount);

    // --- Spends, all or nothing: false, with the balance unchanged, when the balance is too low. The
    // changed event comes either way.
    [[nodiscard]] static bool TracksSpend(int amount);
    [[nodiscard]] static bool CoinsSpend(int amount);
    [[nodiscard]] static bool SeedsSpend(int amount);
    [[nodiscard]] static bool WoodsSpend(int amount);
    [[nodiscard]] static bool CrystalsSpend(int amount);
    [[nodiscard]] static bool StarsSpend(int amount);

    // --- Caps and residue
    // Coins and Woods: their warehouse's capacity (0 without the record); Crystals, Seeds and Stars
    // 9999; anything else 0.
    [[nodiscard]] static int CurrencyMaxValue(Currency currency);
    // Earns what fits under the cap. The excess is raised with OnResidue first; a balance above its
    // cap is brought down to it, so the new balance plus the excess is the old balance plus `value`.
    static void CurrencyEarn(Currency currency, int value);
    // Records what a puzzle level paid and the part of it above the cap now; changes no balance.
    static void CurrencyEarnInGame(Currency currency, int value);
    // The residue the last CurrencyEarnInGame of this run recorded for the currency, 0 when none.
    [[nodiscard]] static int HaveInGameResidue(Currency currency);
    // What the earning record holds for the currency, 0 when nothing.
    [[nodiscard]] static int GetLastEarnedValue(Currency currency);
    // The residue recorded with the currency's last earning, 0 when nothing: HaveInGameResidue as it
    // was then, also in a later run.
    [[nodiscard]] static int GetLastEarnedResidue(Currency currency);
    static void SpawnResidue(Currency currency, int residue);

    // --- New game and reset
    // The starting balances (Coins 10, Seeds 45, Woods 20, Crystals 50, Stars 1), then the lives reset
    // when the data-asset store exists.
    static void DebugAddCurrency();
    // Spends the whole of Coins, Seeds, Woods, Crystals and Stars; Tracks stay.
    static void DebugRemoveCurrency();

    // --- Events: the new balance, after it is stored.
    static engine::EventView<int> OnTracksChanged() { return Changed(Kind::Tracks).View(); }
    static engine::EventView<int> OnCoinsChanged() { return Changed(Kind::Coins).View(); }
    static engine::EventView<int> OnSeedsChanged() { return Changed(Kind::Seeds).View(); }
    static engine::EventView<int> OnWoodsChanged() { return Changed(Kind::Woods).View(); }
    static engine::EventView<int> OnCrystalsChanged() { return Changed(Kind::Crystals).View(); }
    static engine::EventView<int> OnStarsChanged() { return Changed(Kind::Stars).View(); }
    // Before any balance changes: the currency and what of an earning does not fit under its cap.
    static engine::EventView<Currency, int> OnResidue() { return onResidue().View(); }

  private:
    // In the order of the keys' creation.
    enum class Kind { Tracks, Coins, Seeds, Woods, Crystals, Stars };

    // The kind of a currency member; nothing for None and non-members.
    static std::optional<Kind> KindOf(Currency currency);

    static engine::Event<int>& Changed(Kind kind);
    static engine::Event<Currency, int>& onResidue();
    static void Earn(Kind kind, int amount);
    static bool Spend(Kind kind, int amount);
    static void OnStoreChanged(const std::string& name, int amount);
    static LastEarnSave& LastEarns();
    // A stored earning record; nothing, logged, when it is unreadable.
    static std::optional<LastEarnSave> ReadEarnings(const char* key);
    static void SetEarning(LastEarnSave& record, Currency currency, int value);
    [[nodiscard]] static int EarningOf(const LastEarnSave& record, Currency currency);
};

HAYLOFT_JSON_RECORD(CurrencySystemAdapter::LastEarn, currency, value)
HAYLOFT_JSON_RECORD(CurrencySystemAdapter::LastEarnSave, earns)

}  // namespace MetaWorld
