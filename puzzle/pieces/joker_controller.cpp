/*
 * Moves the joker from cell to cell, holding the one it is on, and gives it a colour when it
 * stops. The stops handled here go through StopOnTile, where changed_ makes the first colour
 * final.
 */
#include "puzzle/pieces/joker_controller.h"

#include "engine/platform/random.h"
#include "foundation/audio/audio_controller.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/spawn_controller.h"

namespace InGame {

using Animations::AnimationNames;

void JokerController::Init() {
    UseTile(*this, StateTile::Used, false);
    BoosterController::Init();
}

void JokerController::MoveToTile() {
    TakeNextCell();
    BoosterController::MoveToTile();
}

void JokerController::NextTileOther() {
    // The colour is settled before the wait begins, so the joker waits as an ordinary coloured
    // piece.
    StopOnTile();
    WaitFor(indexNextTile);
}

void JokerController::NextTileSignBlocked() {
    PlayAnimation(AnimationNames::Idle);
    StopOnTile();
    // Raised last, so listeners find the joker already changed.
    onActivateSignBlockade().Raise(indexCurrentTile);
}

TCars JokerController::ColourAhead() const {
    const LevelController* level = LevelController::Instance();
    // Without a level this is None, and the choice moves on to the spawner's list.
    const TCars ahead = level != nullptr ? level->GetTCarsOfTile(indexNextTile) : TCars::None;
    if (PuzzleUtils::IsTractor(ahead)) {
        return ahead;
    }
    const SpawnController* spawner = SpawnController::Instance();
    if (spawner != nullptr && !spawner->colors.empty()) {
        // The upper bound must be left out of the draw: with 3 colours the index is 0, 1 or 2.
        return spawner->colors[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(spawner->colors.size())))];
    }
    // No colour has a goal left: the colour of a tractor on the board, else blue.
    const TileManager* tiles = TileManager::Instance();
    if (tiles != nullptr && level != nullptr) {
        // Columns are searched from the left, each from y 0 up, so a tractor at (1, 4) is chosen
        // before one at (2, 0).
        for (int x = 0; x < level->size.width; ++x) {
            for (int y = 0; y < level->size.hight; ++y) {
                if (const TileController* tile = tiles->GetTile({x, y});
                    tile != nullptr && PuzzleUtils::IsTractor(tile->Car)) {
                    return tile->Car;
                }
            }
        }
    }
    return TCars::TractorBlue;
}

void JokerController::ChangeColor(TCars colour) {
    // The new type has to be in place first, because the level and the sprite are both updated
    // from this piece.
    type = colour;
    if (LevelController* level = LevelController::Instance()) {
        level->ChangeCar(indexCurrentTile, *this);
    }
    ChangeSprite();
    (void)Audio::AudioController::PlaySound("evacuator_to_tractor", Audio::StreamGroup::FX, 1.0f, false,
                                            1.0f);
}

void JokerController::StopOnTile() {
    if (!changed_) {
        changed_ = true;
        ChangeColor(ColourAhead());
        SpawnEffect(Effecs::Action);
    }
    PlayAnimation(AnimationNames::Idle);
    BoosterController::StopOnTile();
}

}  // namespace InGame
