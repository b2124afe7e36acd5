/*
 * Drives the combine: each step announces the cell it stands on and then hands over to the base,
 * and the sound starts and stops with the component.
 */
#include "puzzle/pieces/police_controller.h"

#include "foundation/audio/audio_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

namespace {
constexpr const char* kSound = "drived_combine";
}  // namespace

void PoliceController::OnEnable() {
    BoosterController::OnEnable();
    (void)Audio::AudioController::PlaySound(kSound, Audio::StreamGroup::FX, 1.0f, true, 1.0f);
}

void PoliceController::OnDisable() {
    Audio::AudioController::StopSound(kSound);
    BoosterController::OnDisable();
}

void PoliceController::MoveToTile() {
    // Raised before the base step, so that listeners get the cell being left.
    onActivateBoosterByPosition().Raise(MetaWorld::Services::Boosters::Combine, indexCurrentTile);
    BoosterController::MoveToTile();
}

void PoliceController::NextTileNone() {
    // The removal comes first, so the new tick starts without the combine.
    Remove(true, false, true);
    if (LevelController* level = LevelController::Instance()) {
        level->Tick();
    }
}

}  // namespace InGame
