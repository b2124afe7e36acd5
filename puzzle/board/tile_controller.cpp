/*
 * Keeps one cell's state, its list of pieces and its top piece in step. Init settles the state,
 * links a newcomer with the pieces already there, updates the list, picks the top piece and
 * colours the sprite, in that order, and raises the free event last. Controllers and _names run in
 * parallel: the same index means the same piece, so both have to change together. The lookups that
 * return pieces walk Controllers and skip those that no longer exist.
 */
#include "puzzle/board/tile_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/pieces/arrow_switch_direction_controller.h"
#include "puzzle/pieces/car_controller.h"

namespace InGame {
namespace {

// How strongly a piece claims the top of its cell; bushes and blockade locks never do (0).
int TopRank(const BaseObject& piece) {
    if (piece.type == TCars::Snow || piece.type == TCars::Blockade) {
        return 0;
    }
    // Tested before the class check, so a car that holds its cell gets 5 and only one that does
    // not falls through to 4.
    if (PuzzleUtils::CanChangeState(piece)) {
        return 5;
    }
    if (dynamic_cast<const CarController*>(&piece) != nullptr) {
        return 4;  // a Combine or a Four passing over the cell
    }
    if (PuzzleUtils::IsLock(piece.type)) {
        return 3;
    }
    if (piece.type == TCars::Grass) {
        return 2;
    }
    return 1;
}

engine::Color ColorOf(TCars car) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    switch (car) {
        case TCars::None:
            return engine::Color::white();
        case TCars::TractorBlue:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case TCars::TractorGreen:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case TCars::TractorRed:
        case TCars::Truck:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case TCars::TractorYellow:
        case TCars::Airplane:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case TCars::Cow:
            return {1.0f, 0.0f, 1.0f, 1.0f};
        case TCars::Block:
        case TCars::Tire:
        case TCars::Blockade:
        case TCars::BrokenCar:
        case TCars::Smog:
        case TCars::Barrier:
        case TCars::SignBlockade:
            return engine::Color::black();
        // Types without a case of their own, such as Grass or Combine, share grey.
        default:
            return grey;
    }
}

}  // namespace

void TileController::Awake() {
    if (!sRender) {
        sRender = GetComponent<engine::SpriteRenderer>();
    }
}

void TileController::Init(IntVector2 cell, BaseObject& piece, StateTile newState, bool initialize) {
    // A refused change does not end the registration: the links, the list and the top piece are
    // still updated.
    if (CheckState(piece, newState)) {
        State = newState;
    }
    if (newState == StateTile::Used) {
        CheckBlockade(piece, initialize);
    }
    ChangeControllers(piece, newState);
    Indexes = cell;
    SetColor();
    // The test reads State, not newState: a car that leaves a road-sign cell asks for Free but
    // gets Blockade and raises nothing, while a piece that cannot change the state raises the
    // event whenever it registers on a Free cell. Listeners already see the new list and top
    // piece.
    if (State == StateTile::Free) {
        onFree_.Raise();
    }
}

void TileController::Init(IntVector2 cell) {
    Indexes = cell;
    // CheckState refuses later changes while State is Hide, so no registration makes this cell
    // Free again.
    State = StateTile::Hide;
    if (engine::SpriteRenderer* sprite = sRender.Get()) {
        sprite->SetColor(engine::Color::clear());
    }
    // The cell is no longer part of the board: nothing of it shows.
    for (engine::SpriteRenderer* picture : GetComponentsInChildren<engine::SpriteRenderer>()) {
        // A later registration may still run SetColor, but that changes the colour only, so a
        // picture disabled here stays hidden.
        picture->SetEnabled(false);
    }
}

// Answers whether Init may store newState, but writes State itself in the road-sign case.
bool TileController::CheckState(const BaseObject& piece, StateTile newState) {
    if (newState == StateTile::None || !PuzzleUtils::CanChangeState(piece) || State == StateTile::Hide) {
        return false;
    }
    if (newState == StateTile::Free && GetSignBlockade() != nullptr) {
        // The false result keeps Init from overwriting this Blockade with Free.
        State = StateTile::Blockade;
        return false;
    }
    return true;
}

void TileController::CheckBlockade(BaseObject& piece, bool initialize) {
    // The pieces already on the cell; the new one joins them afterwards.
    const std::vector<BaseObject*> others = Pieces();
    if (auto* car = dynamic_cast<CarController*>(&piece)) {
        // Drops the decoration linked on an earlier cell; the loop sets it again when this cell
        // has one.
        car->SetDecor(nullptr);
        for (BaseObject* other : others) {
            if (PuzzleUtils::IsLock(other->type)) {
                car->SetBlockade(other);
            } else if (PuzzleUtils::IsDecor(other->type)) {
                car->SetDecor(other);
            } else if (auto* arrow = dynamic_cast<ArrowSwitchDirectionController*>(other);
                       arrow != nullptr && !initialize) {
                car->SetRotate(*arrow);
            }
        }
        return;
    }
    // From here on the newcomer is not a car. It is handed to each car on the cell, and
    // `initialize` plays no part.
    const bool lock = PuzzleUtils::IsLock(piece.type);
    const bool decor = PuzzleUtils::IsDecor(piece.type);
    auto* arrow = dynamic_cast<ArrowSwitchDirectionController*>(&piece);
    if (!lock && !decor && arrow == nullptr) {
        return;
    }
    for (BaseObject* other : others) {
        auto* car = dynamic_cast<CarController*>(other);
        if (car == nullptr) {
            continue;
        }
        if (lock) {
            car->SetBlockade(&piece);
        } else if (decor) {
            car->SetDecor(&piece);
        } else {
            car->SetRotate(*arrow);
        }
    }
}

void TileController::ChangeControllers(BaseObject& piece, StateTile newState) {
    // Pieces destroyed without leaving the cell are no longer on it.
    for (std::size_t i = Controllers.size(); i-- > 0;) {
        // Walking from the back keeps the indexes still to be visited valid after an erase.
        if (!Controllers[i]) {
            Controllers.erase(Controllers.begin() + static_cast<std::ptrdiff_t>(i));
            _names.erase(_names.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const auto at = std::find(Controllers.begin(), Controllers.end(), engine::Ref<BaseObject>(&piece));
    if (newState == StateTile::None || newState == StateTile::Free) {
        if (at != Controllers.end()) {
            // The index comes from `at`, which the erase on the next line invalidates, so _names
            // goes first.
            _names.erase(_names.begin() + (at - Controllers.begin()));
            Controllers.erase(at);
        }
    } else if ((newState == StateTile::Used || newState == StateTile::Blockade) && at == Controllers.end()) {
        // Reached only when the piece is not listed yet, so registering twice does not add it
        // twice.
        Controllers.emplace_back(&piece);
        _names.push_back(piece.type);
    }
    SetChild();
}

void TileController::SetChild() {
    Car = TCars::None;
    Id = -1;
    int best = 0;
    for (const engine::Ref<BaseObject>& ref : Controllers) {
        const BaseObject* piece = ref.Get();
        if (piece == nullptr) {
            continue;
        }
        // Later pieces of the same rank win, as when pieces of a cell were listed in order.
        const int rank = TopRank(*piece);
        // The first test keeps a bush off the top while best is still 0. Pieces ranked 0, 2 and 5
        // leave the one ranked 5 on top; with rank 0 alone, Car stays None and Id stays -1
        // although the cell has a piece.
        if (rank > 0 && rank >= best) {
            best = rank;
            Car = piece->type;
            Id = piece->InstanceId();
        }
    }
}

void TileController::SetColor() {
    if (engine::SpriteRenderer* sprite = sRender.Get()) {
        sprite->SetColor(ColorOf(Car));
    }
}

CarController* TileController::GetCar() const {
    for (const engine::Ref<BaseObject>& ref : Controllers) {
        if (auto* car = dynamic_cast<CarController*>(ref.Get())) {
            return car;
        }
    }
    return nullptr;
}

// A Blockade lock does not count here, although IsLock accepts it.
BaseObject* TileController::GetBlocker() const {
    for (const engine::Ref<BaseObject>& ref : Controllers) {
        BaseObject* piece = ref.Get();
        if (piece != nullptr && (piece->type == TCars::Tarpaliun || piece->type == TCars::SleepCloud)) {
            return piece;
        }
    }
    return nullptr;
}

BaseObject* TileController::GetSignBlockade() const {
    for (const engine::Ref<BaseObject>& ref : Controllers) {
        BaseObject* piece = ref.Get();
        if (piece != nullptr && piece->type == TCars::SignBlockade) {
            return piece;
        }
    }
    return nullptr;
}

std::vector<BaseObject*> TileController::Pieces() const {
    std::vector<BaseObject*> pieces;
    pieces.reserve(Controllers.size());
    for (const engine::Ref<BaseObject>& ref : Controllers) {
        if (BaseObject* piece = ref.Get()) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

bool TileController::HasType(TCars type) const {
    return std::find(_names.begin(), _names.end(), type) != _names.end();
}

}  // namespace InGame
