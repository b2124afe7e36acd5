#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/particle_system.h"
#include "puzzle/pieces/transport_controller.h"

namespace InGame {

class HelicopterLandingController;

// An airplane: in the airplane phase of every tick it waits until every cell of its landing field
// is free; then it flies in over the field, sprays it, leaves the field held for the rest of the
// level and flies away, counted off its goal at the landing.
class HelicopterController final : public TransportController {
  public:
    HelicopterController() {
        type = TCars::Airplane;
        direction = Directions::Fly;
    }

    void Move() override;
    // Waters the field half a second later and flies away.
    void Activate();
    // Plays or stops both sprays.
    void VisibleWater(bool visible);

    [[nodiscard]] bool IsSpraying() const { return spraying_; }
    [[nodiscard]] bool HasLanded() const { return landed_; }

    std::vector<engine::Ref<HelicopterLandingController>> lands;  // level data: the first anchors the flight
    float hight = 1.0f;                                           // above the first landing cell
    float distance = 12.0f;                                       // where it comes from and goes to
    engine::Ref<engine::ParticleSystem> leftWater;                // the spray under each wing
    engine::Ref<engine::ParticleSystem> rightWater;
    engine::Vector2 centerPosition;
    engine::Vector2 startPosition;
    engine::Vector2 endPosition;

  protected:
    // No skin: the plane wears its template's picture.
    void Start() override { Init(); }
    void Init() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] bool FieldIsFree() const;

    bool landed_ = false;
    bool spraying_ = false;
};

}  // namespace InGame
