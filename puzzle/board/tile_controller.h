#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/board/state_tile.h"
#include "puzzle/board/t_cars.h"
#include "puzzle/pieces/base_object.h"

namespace InGame {

class CarController;

// One cell of the puzzle grid: its state and the pieces on it. A registration (Init) turns a piece's
// arrival or departure into the cell's state, links the locks, decorations and turn arrows of the
// cell to the car on it, and announces when the cell has become free.
//
// Registration of `piece` with `newState`:
//   1. Only a piece that changes cell states (PuzzleUtils::CanChangeState) with a state other than
//      None sets the state; Free on a road-sign cell makes it Blockade instead. A cut-out cell stays
//      cut out.
//   2. Used links: a car takes the cell's locks and decorations and turns on its turn arrow (unless
//      `initialize`); a lock, a decoration or a turn arrow goes to the cars on the cell.
//   3. Used and Blockade add the piece to the cell's pieces, None and Free take it away; the top
//      piece is then chosen anew (below) and the cell's sprite coloured after it.
//   4. A cell that is now Free raises OnFree.
//
// The top piece (Car and Id) is the piece that holds the cell when one does, else the lock, then the
// grass, then the turn arrow lying there; bushes and blockade locks are never on top. It does not
// depend on the order in which the pieces registered.
class TileController final : public engine::Component {
  public:
    // --- Registration
    void Init(IntVector2 cell, BaseObject& piece, StateTile newState, bool initialize);
    // A cell cut out of the board: Hide, its sprite fully transparent and its pictures hidden.
    void Init(IntVector2 cell);

    // --- Pieces. Pointers are valid until the end of the current call.
    // The first car (CarController) on the cell, or null.
    [[nodiscard]] CarController* GetCar() const;
    // The first tarpaulin or sleep cloud, or null.
    [[nodiscard]] BaseObject* GetBlocker() const;
    // The first road sign, or null.
    [[nodiscard]] BaseObject* GetSignBlockade() const;
    // The pieces still on the cell, in registration order.
    [[nodiscard]] std::vector<BaseObject*> Pieces() const;
    [[nodiscard]] bool HasType(TCars type) const;

    // Raised at the end of every registration after which the cell is Free; the cars and trains
    // waiting for the cell listen.
    [[nodiscard]] engine::EventView<> OnFree() { return onFree_.View(); }

    StateTile State = StateTile::Free;
    TCars Car = TCars::None;                           // the top piece's type
    std::vector<TCars> _names;                         // the pieces' types, in registration order
    std::vector<engine::Ref<BaseObject>> Controllers;  // the pieces, in registration order
    IntVector2 Indexes;                                // stored at each registration
    int Id = -1;                                       // instance id of the top piece, -1 when empty
    engine::Ref<engine::SpriteRenderer> sRender;  // the cell's sprite, coloured by Car (the state's tint)

  private:
    void Awake() override;

    [[nodiscard]] bool CheckState(const BaseObject& piece, StateTile newState);
    void CheckBlockade(BaseObject& piece, bool initialize);
    void ChangeControllers(BaseObject& piece, StateTile newState);
    void SetChild();
    void SetColor();

    engine::Event<> onFree_{"OnFree"};
};

}  // namespace InGame
