/*
 * Puts a lock on its cell, hears matches where the kind asks for it, and takes the lock off after
 * a hit. Match stores the callback and either plays Destroy or calls Remove directly; Remove frees
 * the cell, unlinks the car, then reports and destroys. Two flags that are never cleared keep
 * registration and removal to once each.
 */
#include "puzzle/pieces/blockade_base_object.h"

#include "engine/core/game_object.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/rules/match_controller.h"

namespace InGame {

void BlockadeBaseObject::Init() {
    if (registered_) {
        return;
    }
    registered_ = true;
    UseTile(*this, StateTile::Used, false);
}

void BlockadeBaseObject::OnEnable() {
    if (HearsMatches()) {
        onMatch_ = MatchController::OnMatch().Subscribe(
            [this](const std::vector<MatchTile>& matchTiles) { CheckMatch(matchTiles); });
    }
}

void BlockadeBaseObject::OnDisable() {
    onMatch_.Reset();
}

void BlockadeBaseObject::Match(MatchCallback callback) {
    if (removed_) {
        return;
    }
    matchCallback = std::move(callback);
    if (!PlayIfAnimated(Animations::AnimationNames::Destroy)) {
        Remove();
    }
}

void BlockadeBaseObject::Remove() {
    if (removed_) {
        return;
    }
    // Set before the other work, so a second Remove, or a Match reached from the callback, returns
    // at once.
    removed_ = true;
    onMatch_.Reset();
    UnUseTile(*this, StateTile::Free);
    // The car under it drives again from the next tick on.
    const TileManager* tiles = TileManager::Instance();
    if (const TileController* tile = tiles != nullptr ? tiles->GetTile(indexCurrentTile) : nullptr) {
        for (BaseObject* piece : tile->Pieces()) {
            // Only a car whose link still points to this lock is released; a car held by another
            // lock keeps it.
            if (auto* car = dynamic_cast<CarController*>(piece);
                car != nullptr && car->blockade.Get() == this) {
                car->SetBlockade(nullptr);
            }
        }
    }
    if (matchCallback) {
        // The member is emptied before the call, so nothing the callback starts can fire it twice.
        const MatchCallback callback = std::exchange(matchCallback, MatchCallback{});
        callback(InstanceId());
    }
    engine::Destroy(&gameObject());
}

}  // namespace InGame
