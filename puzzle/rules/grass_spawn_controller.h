#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/events/event.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/rules/match_tile.h"

namespace InGame {

// The level's grass goal: it starts at the level's `countGrass`, and every match that touches a
// cell with grass covers its other cells with grass, one goal step each.
class GrassSpawnController final : public engine::Component {
  public:
    void Init();
    void CheckMatch(const std::vector<MatchTile>& matchTiles);

    std::string grassPrefab = "Grass";  // template of a grass piece
    std::vector<IntVector2> positions;  // scratch

  private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Init(); }

    engine::Subscription onMatch_;
};

}  // namespace InGame
