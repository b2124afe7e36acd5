// The tests of piece types, apart from the board: the level files' reader and checker link them
// without a running world.
#include "puzzle/board/puzzle_utils.h"

namespace InGame {

// None counts as special too, and a type missing from the list, such as Cow or SignBlockade, gives
// false through the default branch.
bool PuzzleUtils::IsSpecial(TCars type) {
    switch (type) {
        case TCars::None:
        case TCars::Block:
        case TCars::Tire:
        case TCars::Airplane:
        case TCars::Truck:
        case TCars::ArrowSwitchDirection:
        case TCars::Trailer:
        case TCars::BrokenCar:
        case TCars::Grass:
        case TCars::Smog:
        case TCars::Barrier:
            return true;
        default:
            return false;
    }
}

bool PuzzleUtils::IsTractor(TCars type) {
    return type == TCars::TractorBlue || type == TCars::TractorGreen || type == TCars::TractorRed ||
           type == TCars::TractorYellow || type == TCars::TractorViolet;
}

bool PuzzleUtils::IsBooster(TCars type) {
    return type == TCars::TowTruck || type == TCars::MonsterTruck || type == TCars::Combine ||
           type == TCars::Four;
}

// SignBlockade is no lock, close as its name is to Blockade: it changes the cell's state instead,
// as CanChangeState shows.
bool PuzzleUtils::IsLock(TCars type) {
    return type == TCars::Blockade || type == TCars::Tarpaliun || type == TCars::SleepCloud;
}

bool PuzzleUtils::IsDecor(TCars type) {
    return type == TCars::Snow || type == TCars::Grass;
}

// Snow, the locks, Airplane and the turn arrow reach the default branch and give false, while a
// tractor gives true there through IsTractor. A new type therefore does not change cell states
// until it gets a case here.
bool PuzzleUtils::CanChangeState(TCars type) {
    switch (type) {
        case TCars::Combine:
        case TCars::Four:
            return false;
        case TCars::Block:
        case TCars::Smog:
        case TCars::Tire:
        case TCars::BrokenCar:
        case TCars::Truck:
        case TCars::Trailer:
        case TCars::Barrier:
        case TCars::SignBlockade:
        case TCars::Cow:
        case TCars::TowTruck:
        case TCars::MonsterTruck:
            return true;
        default:
            return IsTractor(type);
    }
}

}  // namespace InGame
