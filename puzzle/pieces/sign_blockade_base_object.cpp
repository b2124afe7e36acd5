/*
 * Locks whatever stops on the sign. Each sign hears of stops through the subscription made in
 * OnEnable and picks out its own cell; Match then puts a lock there and schedules a match check.
 * The sign itself stays until Remove, which gives up the cell, answers the stored callback and
 * destroys it.
 */
#include "puzzle/pieces/sign_blockade_base_object.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/match_manager.h"

namespace InGame {

void SignBlockadeBaseObject::OnEnable() {
    onSign_ =
        CarController::OnActivateSignBlockade().Subscribe([this](IntVector2 cell) { CheckMatch(cell); });
}

void SignBlockadeBaseObject::OnDisable() {
    onSign_.Reset();
}

void SignBlockadeBaseObject::CheckMatch(IntVector2 cell) {
    if (cell == indexCurrentTile) {
        // The callback is empty because no caller waits for this hit.
        Match(MatchCallback{});
    }
}

void SignBlockadeBaseObject::Match(MatchCallback callback) {
    matchCallback = std::move(callback);
    SpawnBlockade();
}

void SignBlockadeBaseObject::SpawnBlockade() {
    // The lock becomes a sibling of the sign, so the same cell-to-local conversion fits both.
    engine::GameObject* parent =
        transform().parent() != nullptr ? &transform().parent()->gameObject() : nullptr;
    const engine::Ref<engine::GameObject> lock = engine::Resources::Instantiate(prefabBlockade, parent);
    if (lock) {
        lock->SetName(prefabBlockade + " " + ToString(indexCurrentTile));
        lock->transform().SetLocalPosition(PuzzleUtils::ConvertIntVector2ToLocalPosition(indexCurrentTile));
        // Registered now, so that the match check already finds the car locked.
        if (auto* piece = lock->GetComponent<BaseObject>()) {
            piece->indexCurrentTile = indexCurrentTile;
            piece->Init();
        }
    }
    // Deferred even with a delay of 0, so the stop event that led here can finish first. The
    // level's own check is used only when there is no match manager.
    Invoke(
        [this] {
            if (MatchManager* matches = MatchManager::Instance()) {
                matches->CreateMatch(indexCurrentTile);
            } else if (LevelController* level = LevelController::Instance()) {
                level->CheckMatchesAt(indexCurrentTile);
            }
        },
        0.0f);
}

void SignBlockadeBaseObject::Remove() {
    UnUseTile(*this, StateTile::None);
    if (matchCallback) {
        // The member is emptied before the call, so a callback that leads back into Remove is not
        // called twice.
        const MatchCallback callback = std::exchange(matchCallback, MatchCallback{});
        callback(InstanceId());
    }
    engine::Destroy(&gameObject());
}

}  // namespace InGame
