/*
 * Puts typed currencies, caps and change events on top of the string-keyed store. Init resets the
 * run state, creates the six keys and subscribes to the store, so it belongs before any use of the
 * balances. Changes made here go through Earn and Spend, which mark their key as pending to keep
 * the store listener quiet and then raise Changed themselves; coins, woods and seeds changed
 * directly in the store reach Changed through the listener. CurrencyEarn adds the cap and sends
 * the excess out as a residue event, while CurrencyEarnInGame only records an earning and its
 * residue without touching the balance.
 */
#include "farm_map/currency/currency_system_adapter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/warehouses_database.h"
#include "farm_map/services/lives_store.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld {
namespace {

using Prototype::CurrencySystem::CurrencySettings;

// A store change the facade is making; the store listener leaves it to the facade.
struct Pending {
    // Borrowed from kKeys, whose strings last as long as the program.
    const char* key;
    // Set by the first matching store event, so one mark silences one notification. A further
    // direct change of the same key during the same store call is reported as usual.
    bool seen;
};

// What the facade keeps for one run.
struct RunState {
    std::map<Currency, int> inGameResidue;
    std::optional<CurrencySystemAdapter::LastEarnSave> lastEarnSave;  // read on first use
    std::vector<Pending> pending;                                     // innermost last
    engine::Subscription onAdd;
    engine::Subscription onSpend;
};

RunState& Run() {
    static engine::PerWorld<RunState> state;
    return *state;
}

int Clamped(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The store keys, by Kind.
constexpr std::array kKeys = {CurrencySystemAdapter::TracksCurrency,   CurrencySystemAdapter::CoinsCurrency,
                              CurrencySystemAdapter::SeedsCurrency,    CurrencySystemAdapter::WoodsCurrency,
                              CurrencySystemAdapter::CrystalsCurrency, CurrencySystemAdapter::StarsCurrency};

}  // namespace

// --- Keys and events

engine::Event<int>& CurrencySystemAdapter::Changed(Kind kind) {
    // Indexed by the number of the Kind, as kKeys is. Both arrays must follow the order of Kind,
    // and a new kind needs an entry in each.
    static const std::array<engine::PerWorld<engine::Event<int>>, 6> events{
        engine::PerWorld<engine::Event<int>>("OnTracksChanged"),
        engine::PerWorld<engine::Event<int>>("OnCoinsChanged"),
        engine::PerWorld<engine::Event<int>>("OnSeedsChanged"),
        engine::PerWorld<engine::Event<int>>("OnWoodsChanged"),
        engine::PerWorld<engine::Event<int>>("OnCrystalsChanged"),
        engine::PerWorld<engine::Event<int>>("OnStarsChanged")};
    return *events[static_cast<std::size_t>(kind)];
}

engine::Event<Currency, int>& CurrencySystemAdapter::onResidue() {
    static engine::PerWorld<engine::Event<Currency, int>> event("OnResidue");
    return *event;
}

void CurrencySystemAdapter::Init() {
    RunState& run = Run();
    // Whatever an earlier Init left is dropped first; resetting the earning record makes the next
    // use read it from the preferences again.
    run.inGameResidue.clear();
    run.lastEarnSave.reset();
    run.pending.clear();
    PrepareCurrency();
    run.onAdd = CurrencySettings::OnAdd().Subscribe(&OnStoreChanged);
    run.onSpend = CurrencySettings::OnSpend().Subscribe(&OnStoreChanged);
}

void CurrencySystemAdapter::PrepareCurrency() {
    for (const char* key : kKeys) {
        // Raises no store event, and an amount that already exists is kept.
        CurrencySettings::CreateInPlayerPrefs(key);
    }
}

void CurrencySystemAdapter::OnStoreChanged(const std::string& name, int amount) {
    std::vector<Pending>& pending = Run().pending;
    // Searched from the innermost mark, because a store listener may start another facade change
    // while one is under way. If coins are earned inside a coins earning, the inner store event
    // uses up the inner mark, and the outer mark is still there for the outer event.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (!it->seen && name == it->key) {
            it->seen = true;  // the facade raises its own event once the store call returns
            return;
        }
    }
    // A name that is no currency falls through as None and is ignored.
    switch (ParseCurrency(name).value_or(Currency::None)) {
        case Currency::Coins:
            Changed(Kind::Coins).Raise(amount);
            break;
        case Currency::Woods:
            Changed(Kind::Woods).Raise(amount);
            break;
        case Currency::Seeds:
            Changed(Kind::Seeds).Raise(amount);
            break;
        default:
            break;  // crystals, stars and tracks changed directly raise nothing
    }
}

// --- Balances, earnings and spends

void CurrencySystemAdapter::Earn(Kind kind, int amount) {
    const char* key = kKeys[static_cast<std::size_t>(kind)];
    std::vector<Pending>& pending = Run().pending;
    // The mark must be in place before the store call, because the store raises its event inside
    // AddCurrency. Nested calls finish before this one goes on, so pop_back removes this call's
    // own mark.
    pending.push_back({key, false});
    CurrencySettings::AddCurrency(key, amount);
    pending.pop_back();
    // Read again instead of taking the returned amount, since a store listener may have changed
    // the balance in the meantime.
    Changed(kind).Raise(CurrencySettings::GetCurrency(key));
}

bool CurrencySystemAdapter::Spend(Kind kind, int amount) {
    const char* key = kKeys[static_cast<std::size_t>(kind)];
    std::vector<Pending>& pending = Run().pending;
    pending.push_back({key, false});
    // The store returns what is left, so 0 is a success and -1 a refusal. Changed is raised in
    // both cases, so listeners also hear of a refused spend.
    const bool spent = CurrencySettings::SpendCurrency(key, amount) >= 0;
    pending.pop_back();
    Changed(kind).Raise(CurrencySettings::GetCurrency(key));
    return spent;
}

int CurrencySystemAdapter::TracksGet() {
    return CurrencySettings::GetCurrency(TracksCurrency);
}
int CurrencySystemAdapter::CoinsGet() {
    return CurrencySettings::GetCurrency(CoinsCurrency);
}
int CurrencySystemAdapter::SeedsGet() {
    return CurrencySettings::GetCurrency(SeedsCurrency);
}
int CurrencySystemAdapter::WoodsGet() {
    return CurrencySettings::GetCurrency(WoodsCurrency);
}
int CurrencySystemAdapter::CrystalsGet() {
    return CurrencySettings::GetCurrency(CrystalsCurrency);
}
int CurrencySystemAdapter::StarsGet() {
    return CurrencySettings::GetCurrency(StarsCurrency);
}

// The earn calls named after a kind go straight to Earn, with no cap and no residue; CurrencyEarn
// is the capped way in.
void CurrencySystemAdapter::TracksEarn(int amount) {
    Earn(Kind::Tracks, amount);
}
void CurrencySystemAdapter::CoinsEarn(int amount) {
    Earn(Kind::Coins, amount);
}
void CurrencySystemAdapter::SeedsEarn(int amount) {
    Earn(Kind::Seeds, amount);
}
void CurrencySystemAdapter::WoodsEarn(int amount) {
    Earn(Kind::Woods, amount);
}
void CurrencySystemAdapter::CrystalsEarn(int amount) {
    Earn(Kind::Crystals, amount);
}
void CurrencySystemAdapter::StarsEarn(int amount) {
    Earn(Kind::Stars, amount);
}

bool CurrencySystemAdapter::TracksSpend(int amount) {
    return Spend(Kind::Tracks, amount);
}
bool CurrencySystemAdapter::CoinsSpend(int amount) {
    return Spend(Kind::Coins, amount);
}
bool CurrencySystemAdapter::SeedsSpend(int amount) {
    return Spend(Kind::Seeds, amount);
}
bool CurrencySystemAdapter::WoodsSpend(int amount) {
    return Spend(Kind::Woods, amount);
}
bool CurrencySystemAdapter::CrystalsSpend(int amount) {
    return Spend(Kind::Crystals, amount);
}
bool CurrencySystemAdapter::StarsSpend(int amount) {
    return Spend(Kind::Stars, amount);
}

std::optional<CurrencySystemAdapter::Kind> CurrencySystemAdapter::KindOf(Currency currency) {
    // No currency maps to Kind::Tracks, so within this class tracks are earned and spent only
    // through their own calls.
    switch (currency) {
        case Currency::Coins:
            return Kind::Coins;
        case Currency::Seeds:
            return Kind::Seeds;
        case Currency::Woods:
            return Kind::Woods;
        case Currency::Crystals:
            return Kind::Crystals;
        case Currency::Stars:
            return Kind::Stars;
        default:
            return std::nullopt;
    }
}

int CurrencySystemAdapter::CurrencyGet(Currency currency) {
    const std::optional<Kind> kind = KindOf(currency);
    // The answer is -1 both for a currency without a kind and for one whose key is missing.
    return kind ? CurrencySettings::GetCurrency(kKeys[static_cast<std::size_t>(*kind)]) : -1;
}

// --- Caps and residue

int CurrencySystemAdapter::CurrencyMaxValue(Currency currency) {
    // Coins and woods are limited by their warehouse, which is asked on each call, so a changed
    // capacity counts at once. Crystals, seeds and stars share one fixed limit.
    switch (currency) {
        case Currency::Coins:
        case Currency::Woods: {
            const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
            Warehouses::WarehousesDatabase* warehouses =
                store != nullptr ? store->warehousesDatabase : nullptr;
            if (warehouses == nullptr) {
                engine::Log::Warning("No warehouses database: the cap of " + ToString(currency) + " reads 0");
                return 0;
            }
            return warehouses->WarehouseMaxValue(ToString(currency));
        }
        case Currency::Crystals:
        case Currency::Seeds:
        case Currency::Stars:
            return MaxValue;
        default:
            return 0;
    }
}

void CurrencySystemAdapter::CurrencyEarn(Currency currency, int value) {
    const std::optional<Kind> kind = KindOf(currency);
    if (!kind) {
        return;  // no balance of its own
    }
    // Held in 64 bits so that neither the sum nor the difference below can overflow.
    const std::int64_t cap = CurrencyMaxValue(currency);
    const std::int64_t have = CurrencyGet(currency);
    std::int64_t earned = value;
    // With a cap of 100, 90 in store and 30 earned, 20 become residue and 10 are credited. A
    // balance already above the cap is drawn down to it: 120 in store and 30 earned give a residue
    // of 50 and an earning of -20, so the total of 150 is kept.
    if (have + earned > cap) {
        // Raised before the balance changes, so a residue listener still reads the old amount.
        SpawnResidue(currency, Clamped(have + earned - cap));
        earned = cap - have;
    }
    // Runs even when nothing fits and the earning is 0, so Changed is raised for a full warehouse
    // too.
    Earn(*kind, Clamped(earned));
}

void CurrencySystemAdapter::SpawnResidue(Currency currency, int residue) {
    onResidue().Raise(currency, residue);
}

std::optional<CurrencySystemAdapter::LastEarnSave> CurrencySystemAdapter::ReadEarnings(const char* key) {
    const std::string text = engine::Preferences::GetString(key);
    // Empty text means nothing has been saved and gives an empty record without a warning. Only
    // text that cannot be parsed yields nullopt, which the callers replace with an empty record.
    std::optional<LastEarnSave> record =
        text.empty() ? std::optional(LastEarnSave{}) : engine::FromJson<LastEarnSave>(text);
    if (!record) {
        engine::Log::Warning(std::string("The earning record \"") + key +
                             "\" is unreadable and starts empty: " + text);
    }
    return record;
}

CurrencySystemAdapter::LastEarnSave& CurrencySystemAdapter::LastEarns() {
    std::optional<LastEarnSave>& record = Run().lastEarnSave;
    // Read once and then kept in the run state. CurrencyEarnInGame edits this kept record through
    // the reference and writes it back whole.
    if (!record) {
        record = ReadEarnings(LastEarnPrefsName).value_or(LastEarnSave{});
    }
    return *record;
}

void CurrencySystemAdapter::SetEarning(LastEarnSave& record, Currency currency, int value) {
    // Holds one entry per currency, and a new value replaces the old one instead of adding to it:
    // 5 and then 8 leaves 8.
    const auto entry = std::find_if(record.earns.begin(), record.earns.end(),
                                    [currency](const LastEarn& earn) { return earn.currency == currency; });
    if (entry != record.earns.end()) {
        entry->value = value;
    } else {
        record.earns.push_back({currency, value});
    }
}

int CurrencySystemAdapter::EarningOf(const LastEarnSave& record, Currency currency) {
    const auto entry = std::find_if(record.earns.begin(), record.earns.end(),
                                    [currency](const LastEarn& earn) { return earn.currency == currency; });
    return entry == record.earns.end() ? 0 : entry->value;
}

void CurrencySystemAdapter::CurrencyEarnInGame(Currency currency, int value) {
    LastEarnSave& record = LastEarns();
    SetEarning(record, currency, value);
    // Written to disk with the next currency change.
    engine::Preferences::SetString(LastEarnPrefsName, engine::ToJson(record));
    // What would not fit if the value were earned now: 30 earned with 90 in store and a cap of 100
    // gives 20, while 60 in store gives -10, which counts as 0. Nothing is credited and no residue
    // event is raised.
    const std::int64_t over = std::int64_t{value} + CurrencyGet(currency) - CurrencyMaxValue(currency);
    const int residue = Clamped(std::max<std::int64_t>(0, over));
    // The residue is kept twice: here for this run and in the preferences below. Init clears only
    // this map, so afterwards HaveInGameResidue answers 0 while GetLastEarnedResidue still reads
    // the saved value.
    Run().inGameResidue[currency] = residue;
    // The saved record is loaded first so that the entries of other currencies survive the write.
    LastEarnSave residues = ReadEarnings(LastResiduePrefsName).value_or(LastEarnSave{});
    SetEarning(residues, currency, residue);
    engine::Preferences::SetString(LastResiduePrefsName, engine::ToJson(residues));
}

int CurrencySystemAdapter::HaveInGameResidue(Currency currency) {
    const std::map<Currency, int>& residue = Run().inGameResidue;
    // Uses find, not the index operator, so that asking does not add an entry.
    const auto found = residue.find(currency);
    return found == residue.end() ? 0 : found->second;
}

int CurrencySystemAdapter::GetLastEarnedValue(Currency currency) {
    return EarningOf(LastEarns(), currency);
}

int CurrencySystemAdapter::GetLastEarnedResidue(Currency currency) {
    return EarningOf(ReadEarnings(LastResiduePrefsName).value_or(LastEarnSave{}), currency);
}

// --- New game and reset

void CurrencySystemAdapter::DebugAddCurrency() {
    // Sets amounts instead of adding, so a second call gives the same balances. These changes
    // carry no pending mark, so the listener raises Changed for coins, seeds and woods but not for
    // crystals and stars. Tracks keep their amount.
    CurrencySettings::SetCurrency(CoinsCurrency, 10);
    CurrencySettings::SetCurrency(SeedsCurrency, 45);
    CurrencySettings::SetCurrency(WoodsCurrency, 20);
    CurrencySettings::SetCurrency(CrystalsCurrency, 50);
    CurrencySettings::SetCurrency(StarsCurrency, 1);
    if (Kestrin::PersistableSO::Instance() != nullptr) {
        (void)Services::LivesStore::Clear();
    }
}

void CurrencySystemAdapter::DebugRemoveCurrency() {
    // Spends each balance in full, for example 45 - 45 = 0, so the store raises its spend event
    // for each key it has. A missing key reads -1, but the store refuses it before using that
    // value. Tracks are left alone.
    for (const char* key : {CoinsCurrency, SeedsCurrency, WoodsCurrency, CrystalsCurrency, StarsCurrency}) {
        (void)CurrencySettings::SpendCurrency(key, CurrencySettings::GetCurrency(key));
    }
}

}  // namespace MetaWorld
