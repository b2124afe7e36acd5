/*
 * Deals a chest's awards onto six card slots, collects the picked rewards and turns them into one
 * stored chest. Init fills the cards and starts Deal, a routine that raises OnEndedFlipCards at
 * its end; the cards' OnSelected event feeds CheckSelected, which updates _items and the shared
 * crystal count together. Continue reads both, then creates the chest, sets the state and spends
 * the crystals, in that order, and undoes the first two when the spend fails. Picks are heard only
 * while the component is enabled.
 */
#include "puzzle/ui/ui_reward_controller.h"

#include <algorithm>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/puzzle_handoff/chests_database.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/ui/ui_reward_bttn.h"

namespace InGame {
namespace {

using MetaWorld::Currency;
using MetaWorld::CurrencySystemAdapter;
using MetaWorld::PuzzleToMeta::PuzzleVerifierCore;
using MetaWorld::PuzzleToMeta::PuzzleVerifierState;

constexpr int kCoinResidueId = 77;
constexpr int kCrystalResidueId = 78;

}  // namespace

// One count per world, handed out by reference: Init zeroes it and CheckSelected moves it by the
// price of each card picked or unpicked.
int& UIRewardController::countCrystals() {
    static engine::PerWorld<int> count;
    return *count;
}

engine::Event<>& UIRewardController::onEndedFlipCards() {
    static engine::PerWorld<engine::Event<>> event("OnEndedFlipCards");
    return *event;
}

std::vector<engine::Ref<UIRewardBttn>> UIRewardController::Cards() const {
    return {reward_1, reward_2, reward_3, reward_4, reward_5, reward_6};
}

void UIRewardController::OnEnable() {
    selectListening_ = UIRewardBttn::OnSelected().Subscribe(
        [this](const Chests::RewardInfo& reward, bool isSelected) { CheckSelected(reward, isSelected); });
}

void UIRewardController::OnDisable() {
    selectListening_.Reset();
    StopRoutine(_showAequence);
}

void UIRewardController::Start() {
    Init();
}

void UIRewardController::Init() {
    const LevelController* level = LevelController::Instance();
    // A chestID set on the component wins over the running level's; with neither, -1 takes the
    // path without a chest.
    Init(chestID ? *chestID : level != nullptr ? level->chestID : -1);
}

void UIRewardController::Init(int chestId) {
    countCrystals() = 0;
    if (!settingsChests) {
        settingsChests = Chests::SettingsChests::Load();
    }
    const Chests::ChestInfo* chest = settingsChests ? settingsChests->GetChestInfo(chestId) : nullptr;
    // A missing chest and one with id -1 are treated alike. Nothing is dealt on this path, so
    // OnEndedFlipCards is not raised from here.
    if (chest == nullptr || chest->id == -1) {
        // No cards: their slots count as empty, so that the first levels' Continue is not held.
        for (const engine::Ref<UIRewardBttn>& card : Cards()) {
            if (UIRewardBttn* button = card.Get()) {
                button->Init(
                    Chests::RewardInfo(0, MetaWorld::ObjectType::None, MetaWorld::ObjectSort::None, 0, 0));
            }
        }
        return;
    }
    const auto awards = chest->Awards();
    const std::vector<engine::Ref<UIRewardBttn>> cards = Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (UIRewardBttn* card = cards[i].Get()) {
            // The same index serves both lists, so Awards() must give a valid entry for each of
            // the six slots, empty ones included as None.
            card->Init(*awards[i]);
        }
    }
    ShowItems();
}

void UIRewardController::ShowItems() {
    // An earlier deal still waiting is stopped first, or two routines would show and turn the same
    // cards.
    StopRoutine(_showAequence);
    _showAequence = StartRoutine(Deal());
}

// Turns the cards in one pass without Deal's waits, and raises the same event at the end.
void UIRewardController::Flip() {
    for (const engine::Ref<UIRewardBttn>& card : Cards()) {
        if (UIRewardBttn* button = card.Get()) {
            button->Flip();
        }
    }
    onEndedFlipCards().Raise();
}

// Deals the cards one by one, then turns them one by one.
engine::Routine UIRewardController::Deal() {
    for (const engine::Ref<UIRewardBttn>& card : Cards()) {
        if (UIRewardBttn* button = card.Get()) {
            button->Show();
        }
        // The wait also follows a missing card and the last one, so with six slots at 0.15 s the
        // turning starts about 0.9 s after the first card is dealt.
        co_await engine::WaitSecondsRealtime(showDelay);
    }
    const std::vector<engine::Ref<UIRewardBttn>> cards = Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (UIRewardBttn* button = cards[i].Get()) {
            button->Flip();
        }
        // No wait after the last card: the event follows its turn directly.
        if (i + 1 < cards.size()) {
            co_await engine::WaitSecondsRealtime(flipDelay);
        }
    }
    onEndedFlipCards().Raise();
}

void UIRewardController::CheckSelected(const Chests::RewardInfo& reward, bool isSelected) {
    if (isSelected) {
        _items.push_back(reward);
        countCrystals() += reward.price;
        return;
    }
    // Matched by id, and the price taken off is the stored item's, so the count loses what that
    // pick added. An id not in the list changes nothing.
    const auto found = std::find_if(_items.begin(), _items.end(),
                                    [&](const Chests::RewardInfo& item) { return item.id == reward.id; });
    if (found != _items.end()) {
        countCrystals() -= found->price;
        _items.erase(found);
    }
}

bool UIRewardController::CanPickMore() const {
    for (const engine::Ref<UIRewardBttn>& card : Cards()) {
        const UIRewardBttn* button = card.Get();
        if (button != nullptr && !button->IsEmpty() && !button->isSelect && button->CanAfford()) {
            return true;
        }
    }
    return false;
}

bool UIRewardController::Continue() {
    if (continued_) {
        return false;
    }
    const int price = countCrystals();
    // A price of 0 passes without asking the wallet; a negative one is refused.
    if (price < 0 || (price > 0 && CurrencySystemAdapter::CrystalsGet() < price)) {
        engine::Log::Warning("The picked rewards cost " + std::to_string(price) +
                             " crystals, more than the wallet holds; nothing is taken");
        return false;
    }
    // What did not fit the farm's stores comes with the chest, with its amount.
    std::vector<Chests::RewardInfo> rewards = _items;
    // Leftovers go into the local copy, not _items, so a press that fails and is repeated does not
    // add them twice.
    const auto residue = [&rewards](Currency currency, int id, MetaWorld::ObjectType type) {
        const int amount = CurrencySystemAdapter::GetLastEarnedResidue(currency);
        if (amount > 0) {
            Chests::RewardInfo item(id, type, MetaWorld::ObjectSort::None, 1, 0);
            item.amount = amount;
            rewards.push_back(item);
        }
    };
    residue(Currency::Coins, kCoinResidueId, MetaWorld::ObjectType::CoinResidue);
    residue(Currency::Crystals, kCrystalResidueId, MetaWorld::ObjectType::CrystalResidue);

    std::optional<std::string> chest;
    // With no pick and no leftover there is no chest to create, yet the level is still completed
    // below.
    if (!rewards.empty()) {
        chest = Chests::ChestsDatabase::CreateChest(rewards);
        if (!chest) {
            return false;
        }
    }
    // Kept so that a failed spend can put the state back.
    const PuzzleVerifierState before = PuzzleVerifierCore::GetLevelState();
    PuzzleVerifierCore::SetState(PuzzleVerifierState::Complete);
    // The spend writes the preferences, and with them the chest and the state set above.
    if (price > 0 && Prototype::CurrencySystem::CurrencySettings::SpendCurrency("Crystals", price) < 0) {
        if (chest) {
            Chests::ChestsDatabase::RemoveChests(*chest);
        }
        PuzzleVerifierCore::SetState(before);
        engine::Log::Warning("The crystals of the picked rewards could not be spent; nothing is taken");
        return false;
    }
    // Set only past the last failure, so after a refused press the button still works.
    continued_ = true;
    (void)engine::Preferences::Save();  // a failed write is logged by the store
    GameController::SwitchScene(GameController::kFarmScene);
    return true;
}

}  // namespace InGame
