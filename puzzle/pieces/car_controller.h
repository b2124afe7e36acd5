#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "farm_map/services/boosters.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/board/state_tile.h"
#include "puzzle/pieces/effecs.h"
#include "puzzle/pieces/transport_controller.h"

namespace InGame {

class ArrowSwitchDirectionController;
class EffectsController;

// A tractor: it drives in a straight line, one cell per step, until something stops it. During a
// tick every car of the phase's direction tries to move; a stopped car waits for the cell ahead and
// moves on when that cell frees within its own phase. Cows and the special vehicles are cars too.
//
// One step decision (Move), by the state of the cell ahead:
//
// | cell ahead          | what the car does                                                      |
// |---------------------|------------------------------------------------------------------------|
// | (the car is locked) | stays: SetBlockedCar, Arrived                                          |
// | None (off the board,| leaves the board: Remove(true, true, true)                             |
// | or cut out)         |                                                                        |
// | Free, Blockade      | steps: releases its cell, takes the next (a turn arrow there turns it  |
// |                     | now), moves over `speed` s; at the end wears its skin again and, on a  |
// |                     | road sign, stops there (OnActivateSignBlockade), else decides again    |
// | Used and the rest   | stops: Idle, SetBlockedCar, waits for the cell's OnFree, Arrived       |
class CarController : public TransportController {
  public:
    // --- Driving
    void Move() override;
    // The drive of a car just shot onto the board, before any tick: as Move, without the lock test,
    // and stopping in front of a held cell with a match check there instead of Arrived.
    virtual void Spawn();
    // Leaves its cell and the registry, then calls the match's callback when a match took it.
    void Remove(bool changeCounter, bool isArrived, bool isDestroy) override;
    // Shows up after a random delay of real time (0 to 0.8 s): ShowUp and its sound.
    void ShowUp();

    // --- Waiting
    // Stops waiting unless the phase is its direction's.
    void CheckSubscribe(DirectionsCars phase);
    // Stops listening to the cell it waits for (`block` keeps its value).
    void UnSubscribed();
    // The cell it waited for is free: it moves on within its own phase, or asks for another pass.
    void OnTileIsFree();

    // --- Links set by its cell
    void SetBlockade(BaseObject* lock) { blockade = lock; }
    void SetDecor(BaseObject* decoration) { decor = decoration; }
    // A turn arrow: the car changes list and direction at once and keeps driving; its skin follows at
    // the end of the step.
    void SetRotate(const ArrowSwitchDirectionController& arrow);

    // --- Hits
    using BaseObject::Match;  // the hit without a callback stays the base's
    void ChangeUse(bool value) override { isUse = value; }
    // A match took the car: a locked car loses its lock and stays (the lock's removal completes the
    // match); otherwise it plays Destroy and goes at its end.
    void Match(MatchCallback callback) override;
    void MatchMonsterTruck(std::function<void(TransportController*)> callback) override;
    void MatchPolice() override;
    void MatchFour() override;

    // A piece stopped on a road-sign cell; the sign there locks it.
    [[nodiscard]] static engine::EventView<IntVector2> OnActivateSignBlockade() {
        return onActivateSignBlockade().View();
    }
    // A special vehicle acts at a cell (the monster truck's blast, the combine's sweep).
    [[nodiscard]] static engine::EventView<MetaWorld::Services::Boosters, IntVector2>
    OnActivateBoosterByPosition() {
        return onActivateBoosterByPosition().View();
    }
    // A special vehicle acts on every car of a type (the colour clear).
    [[nodiscard]] static engine::EventView<MetaWorld::Services::Boosters, TCars> OnActivateBoosterByColor() {
        return onActivateBoosterByColor().View();
    }

    bool isSpawned = false;                            // just shot: drives once it is set up
    StateTile nextTile = StateTile::None;              // the cell ahead at the last decision
    engine::Ref<BaseObject> decor;                     // bush or grass on the car
    engine::Ref<BaseObject> blockade;                  // lock on the car (blockade, tarpaulin, sleep cloud)
    IntVector2 offset;                                 // grid step of the current direction
    IntVector2 indexNextTile;                          // the cell ahead
    IntVector2 block{-1, -1};                          // the cell it waits for; (-1, -1) none
    engine::Ref<EffectsController> effectsController;  // its smoke and bursts, from its children

  protected:
    // The base's, then its effects.
    void Awake() override;
    // Registers on its cell (turn arrows under it do not turn it now) and in the registry; a shot
    // car then drives.
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // Leaving or matched: ignores the board from now on.
    [[nodiscard]] bool gone() const { return gone_; }
    void MarkGone() { gone_ = true; }
    // Plays the row on track 0 when the car has an adapter.
    void PlayAnimation(Animations::AnimationNames name);
    // Its smoke on while a step runs, off when it stops; a burst where it stands.
    void Smoke(bool on);
    void SpawnEffect(Effecs effect);
    // Stops in front of the held cell ahead and waits for it.
    void Wait();
    // Listens to the cell ahead (`block`) until it frees.
    void WaitFor(IntVector2 cell);

    static engine::Event<IntVector2>& onActivateSignBlockade();
    static engine::Event<MetaWorld::Services::Boosters, IntVector2>& onActivateBoosterByPosition();
    static engine::Event<MetaWorld::Services::Boosters, TCars>& onActivateBoosterByColor();

  private:
    // One step to the cell ahead; `shot`: the drive of Spawn.
    void Step(bool shot);
    // A hit by a booster that removes the car unless it is locked; `removeLocked` takes a locked car
    // too (the monster truck).
    void TakeBoosterHit(bool removeLocked);
    void MatchDecor();

    bool gone_ = false;
    engine::Subscription waitFree_;
    engine::Subscription onUnSubscribed_;
    engine::Subscription onActive_;
};

}  // namespace InGame
