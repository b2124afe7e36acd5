/*
 * On each completed tick, draws a free cell beside a living smog and places a new smog piece
 * there. SetSmokeMatch raises a per-world flag that makes CompletedTick skip one round. The tick
 * is heard only between OnEnable and OnDisable, so a disabled spawner neither spreads smog nor
 * uses up the flag.
 */
#include "puzzle/rules/smog_spawn_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/pieces/base_object.h"
#include "puzzle/pieces/smog_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

engine::Ref<SmogSpawnController>& SmogSpawnController::instance() {
    static engine::PerWorld<engine::Ref<SmogSpawnController>> ref;
    return *ref;
}

bool& SmogSpawnController::isSmokeMatch() {
    static engine::PerWorld<bool> flag;
    return *flag;
}

void SmogSpawnController::Awake() {
    if (Instance() == nullptr) {
        instance() = this;
    }
    // The flag belongs to the world and not to this component, so a value left by an earlier
    // spawner would cancel the first spread.
    isSmokeMatch() = false;
}

void SmogSpawnController::OnEnable() {
    onCompleted_ = LevelController::OnCompletedTick().Subscribe([this] { CompletedTick(); });
}

void SmogSpawnController::OnDisable() {
    onCompleted_.Reset();
}

void SmogSpawnController::CompletedTick() {
    if (isSmokeMatch()) {
        isSmokeMatch() = false;
        return;
    }
    LevelController* level = LevelController::Instance();
    if (level == nullptr || level->smogs.empty()) {
        return;
    }
    for (const engine::Ref<SmogController>& ref : level->smogs) {
        const SmogController* smog = ref.Get();
        if (smog == nullptr || smog->IsDestroying()) {
            continue;
        }
        std::vector<IntVector2> free = level->FreeBoardCellsAround(smog->indexCurrentTile);
        if (!free.empty()) {
            // One list per smog, so the first draw picks a smog and the second a cell beside it.
            // With even draws, a smog with 1 free cell and one with 3 give that single cell a
            // chance of 1/2 and the others 1/6 each. A cell beside two smogs is in both lists.
            positions.push_back(std::move(free));
        }
    }
    if (positions.empty()) {
        return;
    }
    // One generator for both draws: two generators seeded in the same millisecond would draw alike.
    const std::vector<IntVector2>& around =
        positions[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(positions.size())))];
    const IntVector2 cell =
        around[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(around.size())))];
    // `around` points into `positions`, so the cell is copied out before this. Clearing here also
    // leaves the list empty for the next tick.
    positions.clear();
    const engine::Ref<engine::GameObject> smog = engine::Resources::Instantiate(prefab, level->parent.Get());
    if (smog) {
        smog->SetName(prefab + " " + ToString(cell));
        smog->transform().SetLocalPosition(PuzzleUtils::ConvertIntVector2ToLocalPosition(cell));
        // It woke at the parent's origin: its cell is the one it was placed on.
        if (auto* piece = smog->GetComponent<BaseObject>()) {
            piece->indexCurrentTile = cell;
        }
    }
}

}  // namespace InGame
