#pragma once

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "farm_actors/pathfinding/grid_creator.h"

namespace Pathfinding::Scripts::Grid {

// The farm's path-node grid, one per farm scene: when it starts, every node of the grid creator
// gets its place and then collects its neighbours. It starts before the dogs do.
class GridManager final : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -100;

    // The newest one; null without a farm.
    [[nodiscard]] static GridManager* Instance() { return instance_->Get(); }

    // --- Scene data
    void SetGrid(GridCreator* grid) { _grid = grid; }

    // The node at exactly that place, or null. Valid until the end of the current call.
    [[nodiscard]] ::Scripts::Tiles::NodeBase* GetTileAtPosition(engine::Vector2 pos) const;
    [[nodiscard]] const GridCreator::Tiles& Tiles() const { return tiles_; }
    // Builds the grid now (the start does it; tests that make nodes later call it again).
    void Build();

  private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<GridCreator> _grid;
    GridCreator::Tiles tiles_;

    static inline engine::PerWorld<engine::Ref<GridManager>> instance_;
};

}  // namespace Pathfinding::Scripts::Grid
