/*
 * Blows the cloud away in two ways: a direct hit plays the Destroy animation if there is one,
 * while a match of other pieces beside it goes straight to Check.
 */
#include "puzzle/pieces/sleep_cloud_controller.h"

#include "puzzle/rules/level_controller.h"

namespace InGame {

void SleepCloudController::Match(MatchCallback callback) {
    if (removed()) {
        return;
    }
    matchCallback = std::move(callback);
    if (!PlayIfAnimated(Animations::AnimationNames::Destroy)) {
        Check();
    }
}

void SleepCloudController::CheckMatch(const std::vector<MatchTile>& matchTiles) {
    std::vector<MatchTile> others;
    for (const MatchTile& tile : matchTiles) {
        if (tile.name != type) {
            others.push_back(tile);
        }
    }
    if (Touches(others, indexCurrentTile, 1)) {
        Check();
    }
}

void SleepCloudController::Check() {
    if (removed()) {
        return;
    }
    if (LevelController* level = LevelController::Instance()) {
        // The uncovered car may now match without having moved, so a scan has to be asked for.
        level->isCheckMatches = true;
    }
    Remove();
}

}  // namespace InGame
