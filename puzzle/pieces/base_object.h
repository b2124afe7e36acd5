#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/board/state_tile.h"
#include "puzzle/board/t_cars.h"
#include "puzzle/pieces/animator_controller.h"

namespace InGame {

class TransportController;

// The base of every piece of the puzzle board (cars, special vehicles, trains, airplanes, cows,
// obstacles, decorations). A piece takes its cell from its local position under the level's piece
// parent when it is created and registers on it before its first frame; the cell turns the
// registration into its state (TileController::Init).
//
// Kinds of piece, each specified with its own rules:
//   BaseObject
//     TransportController (moving pieces)
//       CarController (tractors; cows; the special vehicles)
//       airplanes, grain trucks and their wagons
//     turn arrows (ArrowSwitchDirectionController), landing fields, rails, blocks, locks,
//     counters, decorations and road signs
class BaseObject : public engine::Component {
  public:
    // Called with the piece's instance id once it has gone after a match took it.
    using MatchCallback = std::function<void(int)>;

    // --- Hits (nothing in the base)
    // A hit without a callback (decorations).
    virtual void Match() {}
    // A match took the piece; `callback` hears its id when it has gone.
    virtual void Match(MatchCallback callback) { (void)callback; }
    // The monster truck's blast; `callback` hears the piece.
    virtual void MatchMonsterTruck(std::function<void(TransportController*)> callback) { (void)callback; }
    // The combine passed over the piece.
    virtual void MatchPolice() {}
    // The colour clear.
    virtual void MatchFour() {}
    // The piece is taken by a running match, or released by it.
    virtual void ChangeUse(bool value) { (void)value; }

    // --- Cells
    // The default registration: UseTile(this, Used, false).
    virtual void Init();
    // Registers `piece` on this piece's cell with that state, through the running level; nothing
    // without one.
    virtual void UseTile(BaseObject& piece, StateTile state, bool initialize);
    virtual void UnUseTile(BaseObject& piece, StateTile state);
    // A piece without a type of its own that still sets its cell's state (landing fields, rails).
    [[nodiscard]] virtual bool HoldsItsCell() const { return false; }

    // --- State
    [[nodiscard]] AnimatorController* animator() const { return _skeletonAnimation.Get(); }
    [[nodiscard]] int InstanceId() const;

    MatchCallback matchCallback;  // set by the match that took the piece
    TCars type = TCars::None;     // template data
    IntVector2 indexCurrentTile;  // the cell the piece stands on
    bool isUse = false;           // taken by a running match

  protected:
    // The adapter among the children, and the cell from the local position.
    void Awake() override;
    // Init().
    void Start() override;
    // Plays the row on track 0 when the piece has an adapter, whose end then carries on; false
    // without one, when the caller carries on at once.
    bool PlayIfAnimated(Animations::AnimationNames name);

    engine::Ref<AnimatorController> _skeletonAnimation;
};

}  // namespace InGame
