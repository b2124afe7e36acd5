/*
 * Lets a script read the reward page, the stored chest records and the win tutorial, and fill the
 * farm with decorations. AddChestSteps hands the functions above it to the runner: three write
 * text lines to a stream, and the fourth changes the map. They keep no state between calls and
 * look up the live objects afresh, so what they print is the scene as it stands at that moment. A
 * false return means failure, with the reason left in the error string.
 */
#include "app/chest_steps.h"

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/puzzle_handoff/chests_database.h"
#include "farm_map/save/area_item_data.h"
#include "farm_map/services/map_facade.h"
#include "puzzle/ui/ui_button_continue.h"
#include "puzzle/ui/ui_count_select_elements.h"
#include "puzzle/ui/ui_reward_bttn.h"
#include "puzzle/ui/ui_reward_controller.h"
#include "puzzle/ui/ui_step_tutorial.h"
#include "puzzle/ui/ui_win_tutorial.h"

namespace app {
namespace {

// The tests run in order and the first match wins: a card that is both locked and selected gives
// `down`, and a selected card stays `picked` even when CanAfford is false.
std::string CardState(const InGame::UIRewardBttn& card) {
    if (card.IsEmpty()) {
        return "empty";
    }
    // The null test has to come first, because the second operand dereferences the body.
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
        // Counting before the null test keeps numbers tied to positions: when the second of three
        // references is null, the output is card 1 and card 3.
        ++number;
        const InGame::UIRewardBttn* card = ref.Get();
        if (card == nullptr) {
            continue;
        }
        const Chests::RewardInfo& reward = card->Reward();
        // Fixed placeholders keep the line at the same six fields as a filled card, so a reader
        // can split both kinds alike.
        if (card->IsEmpty()) {
            out << "card " << number << " None 0 0 empty\n";
            continue;
        }
        out << "card " << number << ' ' << MetaWorld::ToString(reward.award) << ' ' << reward.level << ' '
            << reward.price << ' ' << CardState(*card) << '\n';
    }
    const InGame::UIButtonContinue* proceed = engine::FindObjectOfType<InGame::UIButtonContinue>();
    // A missing component or button reads as hidden, so a page without one still prints its
    // totals.
    const bool shown =
        proceed != nullptr && proceed->_button.Get() != nullptr && proceed->_button->activeInHierarchy();
    // The totals come from static functions, not from the loop above, so a skipped card does not
    // change them.
    out << "cards selected " << InGame::UIRewardBttn::countSelected() << '/'
        << InGame::UICountSelectElements::maxValue() << " price "
        << InGame::UIRewardController::countCrystals() << " continue " << (shown ? "shown" : "hidden")
        << '\n';
    return true;
}

bool PrintChests(std::ostream& out, std::string& /*error*/) {
    // These are preference keys, not the records; the loop reads each record from Preferences.
    // Without keys the output is just `chests 0`, which still counts as success.
    const std::vector<std::string> keys = Chests::ChestsDatabase::GetListChests();
    out << "chests " << keys.size() << '\n';
    int number = 0;
    for (const std::string& key : keys) {
        out << "chest " << ++number << ' ' << engine::Preferences::GetString(key) << '\n';
    }
    return true;
}

// Decorations on the free cells of the farm, in the map's order of cells, until FREE are left.
bool FillFarm(ScriptRunner::Args args, std::string& error) {
    int keep = 0;
    if (!ScriptRunner::ParseWholeNumbers(args, std::span<int>(&keep, 1), "fill-farm FREE", error)) {
        return false;
    }
    MetaWorld::Services::IMapFacade* map = MetaWorld::Services::MapFacade::Installed();
    const auto* tiles = engine::FindObjectOfType<MetaWorld::WorldTilemapMeta>();
    // A negative FREE must be refused before the cast to std::size_t below: -1 would become a huge
    // start index, and the loop would place nothing yet report success.
    if (map == nullptr || tiles == nullptr || keep < 0) {
        error = keep < 0 ? "usage: fill-farm FREE (0 or more)" : "there is no farm to fill";
        return false;
    }
    // The list is complete before the first decoration is placed, so the placements cannot alter
    // which cells count as free.
    std::vector<engine::Vector2Int> free;
    for (const MetaWorld::MetaWorldTile* tile : tiles->Tiles()) {
        if (tile->Interactable() && !tile->IsOccupied() && !tile->IsLocked()) {
            free.push_back(tile->PositionOnTilemap());
        }
    }
    // The first FREE cells of the list are spared. With 10 free cells and FREE 3, indices 3 to 9
    // are filled, seven decorations; with FREE 10 or more, nothing is placed and the step
    // succeeds.
    for (std::size_t i = static_cast<std::size_t>(keep); i < free.size(); ++i) {
        auto record = std::make_shared<SaveSystem::AreaItemData>(MetaWorld::ObjectType::Decor, free[i], 1);
        record->itemSort = MetaWorld::ObjectSort::None;
        // The first refusal ends the step, and decorations placed before it stay on the map.
        if (!map->InstantiateAreaItemOnSelfGridPosition(record, true, nullptr)) {
            error = "no decoration could be put on a free cell";
            return false;
        }
    }
    return true;
}

// The hint of the win tutorial on screen: the tutorial's level, its step and the hint's text.
bool PrintWinTutor(std::ostream& out, std::string& /*error*/) {
    bool shown = false;
    for (const InGame::UIWinTutorial* tutor : engine::FindObjectsOfType<InGame::UIWinTutorial>(true)) {
        const InGame::UIStepTutorial* step = tutor->currentStep.Get();
        const engine::GameObject* body = step != nullptr ? step->GOStep.Get() : nullptr;
        // What counts is whether the step's body is active, so a tutorial without a current step
        // or body is passed over.
        if (body == nullptr || !body->activeInHierarchy()) {
            continue;
        }
        const engine::Transform* hint = body->transform().Find("Hint");
        const engine::Text* text =
            hint != nullptr ? hint->gameObject().GetComponent<engine::Text>() : nullptr;
        // Without a `Hint` child or a Text on it the quotes stay empty, so the line keeps its
        // shape.
        out << "win-tutor " << tutor->level << ' ' << tutor->step << " \""
            << (text != nullptr ? text->text() : "") << "\"\n";
        shown = true;
    }
    if (!shown) {
        out << "win-tutor none\n";
    }
    return true;
}

}  // namespace

// Print topics receive an output stream and a step receives the script's arguments, hence the two
// kinds of registration.
void AddChestSteps(ScriptRunner& runner) {
    runner.SetPrintTopic("win-tutor", PrintWinTutor);
    runner.SetPrintTopic("cards", PrintCards);
    runner.SetPrintTopic("chests", PrintChests);
    runner.SetStep("fill-farm", FillFarm);
}

}  // namespace app
