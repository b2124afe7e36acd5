/*
 * Shows the coins a won level pays, pays them once and then counts the wallet label up. Enabling
 * fills both labels; StartEffect freezes the moves left, records the earning and adds what the
 * warehouse has room for; Update then runs the label. paid_ guards the payment, and elapsed_
 * decides whether CoinsToAddView or Update writes the wallet label.
 */
#include "puzzle/ui/rewarded_coins_in_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/currency/warehouses_database.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"
#include "foundation/kit/persistable_so.h"
#include "puzzle/ui/ui_info_next_car.h"

namespace InGame {

using MetaWorld::Currency;
using MetaWorld::CurrencySystemAdapter;

void RewardedCoinsInGame::OnEnable() {
    CoinsToAddView();
}

void RewardedCoinsInGame::CoinsToAddView() {
    // Before the payment the moves are read afresh at each call; afterwards Amount must keep the
    // value that was paid.
    if (!paid_) {
        moves_ = std::max(0, UIInfoNextCar::CountMoves());
    }
    if (engine::Text* text = _coinsToAddView.Get()) {
        // Appended rather than "+" + ...: GCC 12 at -O3 warns falsely of an overlap in the latter.
        std::string label = "+";
        label += std::to_string(Amount());
        text->SetText(label);
    }
    if (engine::Text* wallet = _coinsView.Get(); wallet != nullptr && elapsed_ < 0.0f) {
        wallet->SetText(
            std::to_string(engine::Preferences::GetInt(CurrencySystemAdapter::CoinsCurrency, -1)));
    }
}

// Negative means full. Without a warehouse database the currency's maximum decides: with a maximum
// of 100 and 90 coins, an amount of 25 gets 10; at 100 coins the room of 0 becomes -1, which
// StartEffect treats as full.
int RewardedCoinsInGame::RoomFor(int amount) {
    const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    if (store != nullptr && store->warehousesDatabase != nullptr) {
        return store->warehousesDatabase->CheckIsFull(CurrencySystemAdapter::CoinsCurrency, amount);
    }
    const int room =
        CurrencySystemAdapter::CurrencyMaxValue(Currency::Coins) - CurrencySystemAdapter::CoinsGet();
    return room <= 0 ? -1 : std::min(room, amount);
}

int RewardedCoinsInGame::StartEffect() {
    if (paid_) {
        return 0;
    }
    paid_ = true;
    moves_ = std::max(0, UIInfoNextCar::CountMoves());  // the level is over: they stay as they are
    if (engine::GameObject* container = _coinsToAddViewContainer.Get()) {
        container->SetActive(false);
    }
    // Needs moves_ from above: with the default values, 4 moves left pay 5 + 5 * 4 = 25.
    const int amount = Amount();
    // Read before the coins are added, so that the count-up starts from the old balance.
    const int start = engine::Preferences::GetInt(CurrencySystemAdapter::CoinsCurrency, -1);
    CurrencySystemAdapter::CurrencyEarnInGame(Currency::Coins, amount);
    MetaWorld::PuzzleToMeta::PuzzleVerifierCore::SetState(
        MetaWorld::PuzzleToMeta::PuzzleVerifierState::RewardCurrency);
    const int room = RoomFor(amount);
    int added = 0;
    if (room < 0) {
        engine::Log::Info("The coin warehouse is full: the " + std::to_string(amount) +
                          " coins of the level stay as residue");
        (void)engine::Preferences::Save();
    } else {
        added = std::min(room, amount);
        // Writes the earning, the state and the coins in one save.
        (void)Prototype::CurrencySystem::CurrencySettings::AddCurrency(CurrencySystemAdapter::CoinsCurrency,
                                                                       added);
        start_ = static_cast<float>(start);
        target_ = static_cast<float>(start + amount);
        elapsed_ = 0.0f;
    }
    return added;
}

void RewardedCoinsInGame::Update() {
    if (elapsed_ < 0.0f) {
        return;
    }
    elapsed_ += engine::Time::unscaledDeltaTime();
    // A scoringTime of 0 or less ends the count-up in its first frame instead of dividing by it.
    // Rounding up: from 100 to 125, a quarter of the way is 106.25 and shows 107.
    const float t = scoringTime > 0.0f ? std::min(1.0f, elapsed_ / scoringTime) : 1.0f;
    if (engine::Text* wallet = _coinsView.Get()) {
        wallet->SetText(std::to_string(static_cast<int>(std::ceil(start_ + (target_ - start_) * t))));
    }
    if (t >= 1.0f) {
        elapsed_ = -1.0f;
    }
}

}  // namespace InGame
