// A cell's registrations: its state, the links between its pieces and its top piece.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/pieces/arrow_switch_direction_controller.h"
#include "puzzle/pieces/base_object.h"
#include "puzzle/pieces/car_controller.h"

namespace {

using InGame::BaseObject;
using InGame::StateTile;
using InGame::TCars;
using InGame::TileController;

// Drives one cell by hand through Init, the call by which a piece comes onto the cell or leaves
// it, and checks what the cell then reports: its state, top piece, list of pieces and free event.
// A piece arrives with Used or Blockade and leaves with Free, or with None if it only passes over.
// The fixture keeps the same cell for a whole test, so a test that loops must take its pieces off
// before the next round.
class TileControllerTest : public engine::test::WorldTest {
  protected:
    TileControllerTest() {
        tile = engine::GameObject::Create("Tile")->AddComponent<TileController>();
        Step();
    }

    // A piece of that type, standing alone (no level: it registers nowhere by itself).
    template <class T = BaseObject>
    T* Piece(TCars type) {
        auto* piece = engine::GameObject::Create(InGame::ToString(type))->AddComponent<T>();
        // Set by hand before the piece is registered, because the cell reports this type as its
        // Car.
        piece->type = type;
        return piece;
    }
    // Registers the piece on (2, 2) as a live arrival: the false at the end is what set-up passes
    // as true.
    void Use(BaseObject& piece) { tile->Init({2, 2}, piece, StateTile::Used, false); }

    TileController* tile = nullptr;
};

TEST_F(TileControllerTest, TheTopPieceIsTheCarWhateverLiesOnItAndInWhateverOrder) {
    // Six covers in two orders make twelve rounds on the same cell.
    for (const TCars cover : {TCars::Tarpaliun, TCars::SleepCloud, TCars::Blockade, TCars::Grass, TCars::Snow,
                              TCars::ArrowSwitchDirection}) {
        for (const bool carFirst : {true, false}) {
            auto* car = Piece<InGame::CarController>(TCars::TractorRed);
            BaseObject* lying = cover == TCars::ArrowSwitchDirection
                                    ? Piece<InGame::ArrowSwitchDirectionController>(cover)
                                    : Piece(cover);
            if (carFirst) {
                Use(*car);
                Use(*lying);
            } else {
                Use(*lying);
                tile->Init({2, 2}, *car, StateTile::Used, true);  // set-up: the arrow does not turn it
            }
            EXPECT_EQ(tile->Car, TCars::TractorRed)
                << InGame::ToString(cover) << (carFirst ? " after" : " before");
            // The id ties the top piece to this very car, not just to a piece of its type.
            EXPECT_EQ(tile->Id, car->InstanceId());
            EXPECT_EQ(tile->State, StateTile::Used);
            // Both pieces leave, so the next round starts from an empty cell; a leftover car would
            // otherwise answer for the new one.
            tile->Init({2, 2}, *car, StateTile::Free, false);
            tile->Init({2, 2}, *lying, StateTile::Free, false);
            EXPECT_EQ(tile->Car, TCars::None);
        }
    }
}

TEST_F(TileControllerTest, LocksAndDecorationsAreLinkedToTheCarOnTheCell) {
    auto* car = Piece<InGame::CarController>(TCars::TractorBlue);
    BaseObject* lock = Piece(TCars::Blockade);
    BaseObject* grass = Piece(TCars::Grass);
    // The lock comes before the car and the grass after it, so the links have to be made in either
    // order of arrival.
    Use(*lock);
    Use(*car);
    Use(*grass);
    EXPECT_EQ(car->blockade.Get(), lock);
    EXPECT_EQ(car->decor.Get(), grass);
    // A lock leaving does not free the cell: the car keeps it.
    tile->Init({2, 2}, *lock, StateTile::Free, false);
    EXPECT_EQ(tile->State, StateTile::Used);
}

TEST_F(TileControllerTest, ACellIsFreedByItsLastHolderAndSaysSo) {
    int freed = 0;
    const engine::Subscription onFree = tile->OnFree().Subscribe([&] { ++freed; });
    auto* car = Piece<InGame::CarController>(TCars::TractorGreen);
    Use(*car);
    EXPECT_EQ(freed, 0);
    tile->Init({2, 2}, *car, StateTile::Free, false);
    EXPECT_EQ(tile->State, StateTile::Free);
    EXPECT_EQ(freed, 1);
}

TEST_F(TileControllerTest, ACarLeavingARoadSignLeavesItABlockadeWithoutFreeingIt) {
    int freed = 0;
    const engine::Subscription onFree = tile->OnFree().Subscribe([&] { ++freed; });
    BaseObject* sign = Piece(TCars::SignBlockade);
    tile->Init({2, 2}, *sign, StateTile::Blockade, false);
    EXPECT_EQ(tile->State, StateTile::Blockade);
    auto* car = Piece<InGame::CarController>(TCars::TractorRed);
    Use(*car);
    EXPECT_EQ(tile->State, StateTile::Used);
    tile->Init({2, 2}, *car, StateTile::Free, false);
    // The sign is still registered, so the state goes Blockade, Used, Blockade and never passes
    // through Free; that is why the count of frees stays 0.
    EXPECT_EQ(tile->State, StateTile::Blockade);
    EXPECT_EQ(freed, 0);
}

TEST_F(TileControllerTest, PiecesThatPassOverACellLeaveItsState) {
    for (const TCars booster : {TCars::Combine, TCars::Four}) {
        auto* vehicle = Piece<InGame::CarController>(booster);
        Use(*vehicle);
        // The vehicle registers with Used like a car, yet only the list of pieces shows it.
        EXPECT_EQ(tile->State, StateTile::Free) << InGame::ToString(booster);
        EXPECT_EQ(tile->Pieces(), std::vector<BaseObject*>{vehicle});
        // Leaving with None takes it off the list, so the second booster finds the cell empty.
        tile->Init({2, 2}, *vehicle, StateTile::None, false);
        EXPECT_TRUE(tile->Pieces().empty());
    }
}

TEST_F(TileControllerTest, ACutOutCellStaysCutOut) {
    // Init with a position and no piece is what cuts the cell out.
    tile->Init({2, 2});
    EXPECT_EQ(tile->State, StateTile::Hide);
    Use(*Piece<InGame::CarController>(TCars::TractorRed));
    EXPECT_EQ(tile->State, StateTile::Hide);
}

}  // namespace
