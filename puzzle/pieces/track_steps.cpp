/*
 * Keeps the level's counters and cell claims right for pieces on a track; moving the piece on
 * screen is left to the caller.
 */
#include "puzzle/pieces/track_steps.h"

#include <utility>

#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/pieces/rail_road_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame::TrackSteps {

IntVector2 CellOf(const std::vector<engine::Ref<RailRoadController>>& track, std::size_t index) {
    // A rail that no longer exists gives the same (-1, -1) as an index past the end.
    const RailRoadController* rail = index < track.size() ? track[index].Get() : nullptr;
    return rail != nullptr ? rail->indexCurrentTile : IntVector2{-1, -1};
}

void WaitFor(LevelController& level, IntVector2 cell, engine::Subscription& wait,
             std::function<void()> onFree) {
    level.SetBlockedCar();
    TileManager* tiles = TileManager::Instance();
    if (TileController* tile = tiles != nullptr ? tiles->GetTile(cell) : nullptr) {
        wait = tile->OnFree().Subscribe(std::move(onFree));
    }
    // Reported even when there was no tile to listen to, so the piece stops counting as moving.
    level.Arrived();
}

void StepOnto(LevelController& level, TransportController& piece, IntVector2 from, IntVector2 to) {
    // The step changes the board, so the tick has to look for matches again.
    level.isCheckMatches = true;
    level.ChangeUse(from, piece, StateTile::Free, false);
    level.ChangeUse(to, piece, StateTile::Used, false);
}

}  // namespace InGame::TrackSteps
