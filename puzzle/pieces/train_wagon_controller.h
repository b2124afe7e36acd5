#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "puzzle/pieces/transport_controller.h"

namespace InGame {

class RailRoadController;

// A wagon of a grain truck: it follows the truck's track from its first cell, cell by cell in the
// train phase, and leaves the board at the track's last cell (or at a track cell off the board).
class TrainWagonController final : public TransportController {
  public:
    TrainWagonController() {
        type = TCars::Trailer;
        direction = Directions::Track;
    }

    // Starts on the track: registered, one moving piece more, then its first step.
    void Spawn(const std::vector<engine::Ref<RailRoadController>>& track);
    void Move() override;
    void Remove(bool changeCounter, bool isArrived, bool isDestroy) override;
    void ChangeSprite() override;
    void SetPoints(const std::vector<engine::Ref<RailRoadController>>& track) { tracks = track; }
    void OnTileIsFree();
    void UnSubscribed();

    Directions currentDirection = Directions::Right;
    int point = 1;
    std::vector<engine::Ref<RailRoadController>> tracks;
    IntVector2 indexNextTile;
    IntVector2 block{-1, -1};

  protected:
    void Start() override;
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] IntVector2 TrackCell(std::size_t index) const;

    engine::Subscription waitFree_;
    engine::Subscription onCompleted_;
    bool initialized_ = false;
    bool gone_ = false;
};

}  // namespace InGame
