/*
 * Creates a child object with a MatchController for each cell to be checked and starts the level's
 * tick once those objects are gone. A check without a line removes itself while CreateMatch is
 * still running, so `matches` may be empty again right after a scan. The tick is then started by
 * Update, through isNeedCheck, and not by the scan itself.
 */
#include "puzzle/rules/match_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/per_world.h"
#include "engine/input/input.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/match_controller.h"

namespace InGame {
namespace {
engine::PerWorld<engine::Ref<MatchManager>> g_instance;
}  // namespace

MatchManager* MatchManager::Instance() {
    return g_instance->Get();
}

void MatchManager::Awake() {
    if (g_instance->Get() == nullptr) {
        *g_instance = this;
    }
}

void MatchManager::OnDestroy() {
    // Destroys the objects directly, because RemoveMatch would erase from the list while it is
    // being walked.
    for (const engine::Ref<engine::GameObject>& match : matches) {
        if (engine::GameObject* object = match.Get()) {
            engine::Destroy(object);
        }
    }
    matches.clear();
}

void MatchManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::U)) {
        Matching();
    }
    // An object destroyed by other means than RemoveMatch leaves a null reference, which would
    // keep the list from ever being empty and hold back the tick.
    std::erase_if(matches,
                  [](const engine::Ref<engine::GameObject>& match) { return match.Get() == nullptr; });
    if (isNeedCheck && matches.empty()) {
        // Lowered before Tick, so that a check created from within the tick can raise it again
        // without being overwritten.
        isNeedCheck = false;
        if (LevelController* level = LevelController::Instance()) {
            level->Tick();
        }
    }
}

void MatchManager::Matching() {
    isCreatedMatch = false;
    bool created = false;
    if (const TileManager* grid = TileManager::Instance()) {
        const Size size = grid->gridSize();
        for (int x = 0; x < size.width; ++x) {
            for (int y = 0; y < size.hight; ++y) {
                const TileController* tile = grid->GetTile({x, y});
                if (tile == nullptr || PuzzleUtils::IsSpecial(tile->Car) || PuzzleUtils::IsBlock(*tile)) {
                    continue;
                }
                CreateMatch({x, y});
                created = true;
            }
        }
    }
    std::erase_if(matches,
                  [](const engine::Ref<engine::GameObject>& match) { return match.Get() == nullptr; });
    // Only for a scan that had no cell to check. When a check was created, even a failed one,
    // isNeedCheck is up and Update starts the tick; ticking here as well would do it twice.
    if (!created && matches.empty()) {
        if (LevelController* level = LevelController::Instance()) {
            level->Tick();
        }
    }
}

void MatchManager::Matching(IntVector2 cell) {
    CreateMatch(cell);
}

void MatchManager::CreateMatch(IntVector2 cell) {
    isCreatedMatch = true;
    engine::GameObject* object = engine::GameObject::Create(
        "Match на (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")", &gameObject());
    // Listed before the check runs: a failed check calls RemoveMatch inside CheckMatch, and a
    // reference added afterwards would be left behind.
    matches.emplace_back(object);
    object->AddComponent<MatchController>()->CheckMatch(cell);
    isNeedCheck = true;
}

void MatchManager::RemoveMatch(engine::GameObject* match) {
    std::erase(matches, engine::Ref<engine::GameObject>(match));
    engine::Destroy(match);
}

}  // namespace InGame
