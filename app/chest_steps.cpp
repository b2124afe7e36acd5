#include "app/chest_steps.h"

#include <ostream>
#include <string>

#include "app/script_runner.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "farm_map/puzzle_handoff/chests_database.h"
#include "puzzle/ui/ui_button_continue.h"
#include "puzzle/ui/ui_count_select_elements.h"
#include "puzzle/ui/ui_reward_bttn.h"
#include "puzzle/ui/ui_reward_controller.h"

namespace app {
namespace {

std::string CardState(const InGame::UIRewardBttn& card) {
    if (card.IsEmpty()) {
        return "empty";
    }
    if (card._body.Get() == nullptr || !card._body->activeInHierarchy()) {
        return "hidden";
    }
    if (card.IsLocked()) {
        return "down";
    }
    if (card.isSelect) {
        return "picked";
    }
    return card.CanAfford() ? "open" : "too-dear";
}

bool PrintCards(std::ostream& out, std::string& error) {
    const InGame::UIRewardController* page = engine::FindObjectOfType<InGame::UIRewardController>();
    if (page == nullptr) {
        error = "the scene shows no reward cards";
        return false;
    }
    int number = 0;
    for (const engine::Ref<InGame::UIRewardBttn>& ref : page->Cards()) {
        ++number;
        const InGame::UIRewardBttn* card = ref.Get();
        if (card == nullptr) {
            continue;
        }
        const Chests::RewardInfo& reward = card->Reward();
        if (card->IsEmpty()) {
            out << "card " << number << " None 0 0 empty\n";
            continue;
        }
        out << "card " << number << ' ' << MetaWorld::ToString(reward.award) << ' ' << reward.level << ' '
            << reward.price << ' ' << CardState(*card) << '\n';
    }
    const InGame::UIButtonContinue* proceed = engine::FindObjectOfType<InGame::UIButtonContinue>();
    const bool shown =
        proceed != nullptr && proceed->_button.Get() != nullptr && proceed->_button->activeInHierarchy();
    out << "cards selected " << InGame::UIRewardBttn::countSelected() << '/'
        << InGame::UICountSelectElements::maxValue() << " price "
        << InGame::UIRewardController::countCrystals() << " continue " << (shown ? "shown" : "hidden")
        << '\n';
    return true;
}

bool PrintChests(std::ostream& out, std::string& /*error*/) {
    const std::vector<std::string> keys = Chests::ChestsDatabase::GetListChests();
    out << "chests " << keys.size() << '\n';
    int number = 0;
    for (const std::string& key : keys) {
        out << "chest " << ++number << ' ' << engine::Preferences::GetString(key) << '\n';
    }
    return true;
}

}  // namespace

void AddChestSteps(ScriptRunner& runner) {
    runner.SetPrintTopic("cards", PrintCards);
    runner.SetPrintTopic("chests", PrintChests);
}

}  // namespace app
