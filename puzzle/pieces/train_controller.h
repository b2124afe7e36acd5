#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "puzzle/pieces/transport_controller.h"

namespace InGame {

class RailRoadController;

// A grain truck: in the train phase of every tick it follows its track cell by cell, waiting where
// a cell ahead is held and moving on when that cell frees within the train phase. Wagons appear
// behind it at the track's first cell, one per step once it has left that cell, until it pulls
// `countWagons`. At the track's end (or a track cell off the board) it flies to the goal icon, and
// counts as delivered when the flight has ended.
class TrainController final : public TransportController {
  public:
    TrainController() {
        type = TCars::Truck;
        direction = Directions::Track;
    }

    void Move() override;
    // The skin of its type and the way it is heading.
    void ChangeSprite() override;
    // The flight has ended: out of the trains, its goal - 1, destroyed, the phase moves on.
    void RemoveCar();
    // Heading from `current` to `next`; the skin follows.
    void CheckRotation(IntVector2 current, IntVector2 next);
    // The way from `current` to `next` (sideways first); `unchanged` for the same cell.
    [[nodiscard]] static Directions Heading(IntVector2 current, IntVector2 next, Directions unchanged);
    void OnTileIsFree();
    void UnSubscribed();

    // The truck starts its flight to the goal.
    [[nodiscard]] static engine::EventView<> OnCompleted() { return onCompleted().View(); }

    Directions currentDirection = Directions::Right;      // the way its skin shows
    int countWagons = 4;                                  // level data
    std::vector<engine::Ref<RailRoadController>> tracks;  // level data: entry 0 is its first cell
    std::string trainWagon = "Trailer";                   // template of a wagon
    int point = 1;                                        // the track cell it drives to next
    float durationUI = 0.5f;                              // s, game time: the flight to the goal
    IntVector2 indexNextTile;
    IntVector2 block{-1, -1};  // the cell it waits for

  protected:
    void Start() override;
    void Init() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static engine::Event<>& onCompleted();
    [[nodiscard]] IntVector2 TrackCell(std::size_t index) const;
    void MoveToUIPosition();
    // A wagon at the track's first cell when that cell is free.
    void CreateNextElement();

    engine::Subscription waitFree_;
    int wagons_ = 0;
    bool flying_ = false;
    bool removed_ = false;
};

}  // namespace InGame
