/*
 * Checks one cell for a row or column of equal cars and takes what it finds. CheckMatch claims the
 * centre, Scan gathers one axis into `_tiles`, CheckMoreTwo moves a long enough axis over to
 * `tiles`, and Match tells the cars to go and notes an id for each. The pieces answer through
 * CallbackMatch, and Finish gives up the match object once no id is left. A claim is the car's use
 * flag, shared with other matches, so cells that do not make a line pass through Release.
 */
#include "puzzle/rules/match_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/input/input.h"
#include "foundation/audio/audio_controller.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/rules/match_manager.h"

namespace InGame {

engine::Event<const std::vector<MatchTile>&>& MatchController::onMatch() {
    static engine::PerWorld<engine::Event<const std::vector<MatchTile>&>> event("MatchController.OnMatch");
    return *event;
}

void MatchController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::D)) {
        Finish();
    }
}

int MatchController::CheckTile(const TileController& tile, bool centre) const {
    // Must come before the isUse test: Scan marks the cars it collects, so they would otherwise
    // read as taken by another match.
    if (std::any_of(_tiles.begin(), _tiles.end(),
                    [&tile](const engine::Ref<TileController>& cell) { return cell.Get() == &tile; })) {
        return 0;
    }
    const CarController* car = tile.GetCar();
    // Cows leave by driving off the board; a matched cow would never call back.
    if (car == nullptr || car->isUse || car->type == TCars::Cow) {
        return -1;
    }
    if (const BaseObject* lock = car->blockade.Get()) {
        const bool stops = lock->type == TCars::Tarpaliun || lock->type == TCars::SleepCloud ||
                           (centre && lock->type == TCars::Blockade);
        if (stops) {
            return -1;
        }
    }
    return 1;
}

void MatchController::CheckMatch(IntVector2 centre) {
    TileManager* grid = TileManager::Instance();
    TileController* tile = grid != nullptr ? grid->GetTile(centre) : nullptr;
    if (tile == nullptr || CheckTile(*tile, true) != 1) {
        Finish();
        return;
    }
    tiles.clear();
    _tiles.clear();
    type_ = tile->Car;
    // The centre goes straight into `tiles`, not `_tiles`, so a short axis does not release it;
    // its claim holds until Match has counted both axes.
    tile->GetCar()->ChangeUse(true);
    tiles.emplace_back(tile);
    Scan(centre, {1, 0});
    Scan(centre, {-1, 0});
    // Each axis is settled before the next one is scanned, so that they do not add up: one equal
    // car to the left and one above make no line.
    CheckMoreTwo();
    Scan(centre, {0, 1});
    Scan(centre, {0, -1});
    CheckMoreTwo();
    Match();
}

void MatchController::Scan(IntVector2 centre, IntVector2 step) {
    TileManager* grid = TileManager::Instance();
    const Size size = grid->gridSize();
    // A centre next to the grid's edge does not look over it.
    const IntVector2 second{centre.x + 2 * step.x, centre.y + 2 * step.y};
    // The test is on the second cell out. With width 8, a centre at x = 6 stepping right gives 8
    // and collects nothing, though x = 7 exists; a centre at x = 5 gives 7 and scans both cells.
    if (second.x < 0 || second.x >= size.width || second.y < 0 || second.y >= size.hight) {
        return;
    }
    for (IntVector2 cell = centre + step;
         cell.x >= 0 && cell.x < size.width && cell.y >= 0 && cell.y < size.hight; cell = cell + step) {
        TileController* tile = grid->GetTile(cell);
        if (tile == nullptr || tile->Car != type_) {
            return;
        }
        const int kind = CheckTile(*tile, false);
        if (kind == 0) {
            continue;
        }
        if (kind < 0) {
            return;
        }
        // Claimed at once, so a check around another cell refuses this car. CheckTile returned 1,
        // which also means that GetCar is not null.
        tile->GetCar()->ChangeUse(true);
        _tiles.emplace_back(tile);
    }
}

void MatchController::CheckMoreTwo() {
    // The centre is not counted here: two cells on the axis make a line of three, whether they lie
    // on one side or one on each. A lone neighbour is released for other matches.
    if (_tiles.size() < 2) {
        Release(_tiles);
    } else {
        tiles.insert(tiles.end(), _tiles.begin(), _tiles.end());
    }
    _tiles.clear();
}

void MatchController::Release(const std::vector<engine::Ref<TileController>>& cells) {
    for (const engine::Ref<TileController>& cell : cells) {
        if (TileController* tile = cell.Get()) {
            if (CarController* car = tile->GetCar()) {
                car->ChangeUse(false);
            }
        }
    }
}

void MatchController::Match() {
    // `tiles` holds either the centre alone or the centre and at least two more, so a size below 3
    // means that both axes failed and only the centre's claim is left to undo.
    if (tiles.size() < 3) {
        Release(tiles);
        Finish();
        return;
    }
    (void)Audio::AudioController::PlaySound("tractors_match", Audio::StreamGroup::FX, 1.0f, false, 1.0f);
    // Every id is recorded before any piece is told: a piece without a Destroy animation goes, and
    // calls back, at once.
    std::vector<engine::Ref<CarController>> cars;
    for (const engine::Ref<TileController>& cell : tiles) {
        TileController* tile = cell.Get();
        CarController* car = tile != nullptr ? tile->GetCar() : nullptr;
        if (car == nullptr) {
            continue;
        }
        // For a locked car the id to wait for is the lock's, because the car itself stays on the
        // board.
        if (const BaseObject* lock = car->blockade.Get()) {
            IDs.push_back(lock->InstanceId());
            matchTiles.push_back({lock->type, cell});
        } else {
            IDs.push_back(car->InstanceId());
            matchTiles.push_back({car->type, cell});
        }
        cars.emplace_back(car);
    }
    // The callbacks hold a reference instead of `this`, since a piece may finish after the match
    // object has been destroyed; Get then gives null and the call is dropped.
    const engine::Ref<MatchController> self(this);
    for (const engine::Ref<CarController>& car : cars) {
        if (CarController* live = car.Get()) {
            live->Match([self](int id) {
                if (MatchController* match = self.Get()) {
                    match->CallbackMatch(id);
                }
            });
        }
    }
    onMatch().Raise(matchTiles);
}

void MatchController::CallbackMatch(int id) {
    // One entry goes per call, and an id that is not in the list removes nothing.
    const auto at = std::find(IDs.begin(), IDs.end(), id);
    if (at != IDs.end()) {
        IDs.erase(at);
    }
    if (IDs.empty()) {
        Finish();
    }
}

void MatchController::Finish() {
    // Finish can be reached from the debug key, a failed check and the last callback; the flag
    // lets only the first of them remove the object.
    if (finished_) {
        return;
    }
    finished_ = true;
    if (MatchManager* manager = MatchManager::Instance()) {
        manager->RemoveMatch(&gameObject());
    } else {
        engine::Destroy(&gameObject());
    }
}

}  // namespace InGame
