/*
 * Spreads grass over matched cells. While enabled it listens to the match signal; CheckMatch
 * gathers the matched cells that have no grass and, if the match also touched grass, puts a grass
 * piece on each of them and reports it to the spawner. Init separately passes on the grass counts
 * the level starts with.
 */
#include "puzzle/rules/grass_spawn_controller.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/pieces/base_object.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/match_controller.h"
#include "puzzle/rules/spawn_controller.h"

namespace InGame {

void GrassSpawnController::OnEnable() {
    onMatch_ = MatchController::OnMatch().Subscribe(
        [this](const std::vector<MatchTile>& matchTiles) { CheckMatch(matchTiles); });
}

void GrassSpawnController::OnDisable() {
    onMatch_.Reset();
}

void GrassSpawnController::Init() {
    const LevelController* level = LevelController::Instance();
    // A level that starts without grass reports nothing here.
    if (level != nullptr && level->countGrass > 0) {
        SpawnController::ChangeColors(TCars::Grass, level->countGrass, level->countGrassMax, true);
    }
}

void GrassSpawnController::CheckMatch(const std::vector<MatchTile>& matchTiles) {
    // A grass tile may come last in the match, so the whole list is read before anything is
    // spawned. Three matched cells with grass on one of them give two new pieces.
    bool touchesGrass = false;
    for (const MatchTile& matched : matchTiles) {
        const TileController* tile = matched.tile.Get();
        if (tile == nullptr) {
            continue;
        }
        if (tile->HasType(TCars::Grass)) {
            touchesGrass = true;
        } else {
            positions.push_back(tile->Indexes);
        }
    }
    LevelController* level = LevelController::Instance();
    if (touchesGrass && level != nullptr) {
        for (const IntVector2 cell : positions) {
            const engine::Ref<engine::GameObject> grass =
                engine::Resources::Instantiate(grassPrefab, level->parent.Get());
            // A piece that could not be created is skipped before ChangeColors, so the grass goal
            // counts only pieces that exist.
            if (!grass) {
                continue;
            }
            grass->SetName(grassPrefab + " " + ToString(cell));
            grass->transform().SetLocalPosition(PuzzleUtils::ConvertIntVector2ToLocalPosition(cell));
            // It woke at the parent's origin: its cell is the one it was placed on.
            if (auto* piece = grass->GetComponent<BaseObject>()) {
                piece->indexCurrentTile = cell;
            }
            SpawnController::ChangeColors(TCars::Grass, false);
        }
    }
    // positions is kept between calls, so it is emptied even when no grass was touched; otherwise
    // these cells would grow grass at a later match.
    positions.clear();
}

}  // namespace InGame
