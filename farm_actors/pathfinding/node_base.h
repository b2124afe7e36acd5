#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "farm_actors/pathfinding/i_coords.h"
#include "farm_map/services/path_node.h"

namespace Pathfinding::Scripts {
class Pathfinding;
}

namespace Scripts::Tiles {

// A path node on a map cell's object: whether dogs may step on it, its place on the grid, its
// neighbours, and what the last search that reached it left in it (G, H, the node it came from).
//
// Debug tints go to `_renderer` when the scene sets one; the farm sets none.
class NodeBase : public MetaWorld::Services::IPathNode {
  public:
    // --- Set-up
    // Stores the flag and the place; picks the node's tint when it has a renderer.
    virtual void Init(bool walkable, std::unique_ptr<ICoords> coords);
    // Collects the neighbours from the grid manager.
    virtual void CacheNeighbors() = 0;

    // --- Walkability (the map cell's interactable flag is copied here once the tutorial is complete)
    [[nodiscard]] bool walkable() const override { return walkable_; }
    void SetWalkable(bool value) override { walkable_ = value; }
    [[nodiscard]] bool Walkable() const { return walkable_; }

    // --- Place and neighbours
    // Null before Init.
    [[nodiscard]] const ICoords* Coords() const { return coords_.get(); }
    // The nodes around this one, in the order the grid found them; entries may read null.
    [[nodiscard]] const std::vector<engine::Ref<NodeBase>>& Neighbors() const { return neighbors_; }
    // The grid's cost estimate between the two places (0 for a node without a place).
    [[nodiscard]] float GetDistance(const NodeBase& other) const;

    // --- What a search leaves
    [[nodiscard]] NodeBase* Connection() const { return connection_.Get(); }
    void SetConnection(NodeBase* node) { connection_ = node; }
    [[nodiscard]] float G() const { return g_; }
    [[nodiscard]] float H() const { return h_; }
    [[nodiscard]] float F() const { return g_ + h_; }
    void SetG(float g) { g_ = g; }
    void SetH(float h) { h_ = h; }

    // --- Debug tints (nothing without a renderer)
    void SetRenderer(engine::SpriteRenderer* renderer) { _renderer = renderer; }
    void SetColors(engine::Color walkable, engine::Color obstacle) {
        _walkableColor = walkable;
        _obstacleColor = obstacle;
    }
    void SetColor(engine::Color color);
    void RevertTile();

    // A node named by a hover marks itself selected; nothing in the farm raises it.
    [[nodiscard]] static engine::EventView<NodeBase*> OnHoverTile() { return onHoverTile().View(); }
    [[nodiscard]] bool Selected() const { return _selected; }

  protected:
    std::vector<engine::Ref<NodeBase>> neighbors_;

  private:
    friend class ::Pathfinding::Scripts::Pathfinding;

    void OnEnable() override;
    void OnDisable() override;
    static engine::Event<NodeBase*>& onHoverTile();

    // Scene data.
    engine::Color _obstacleColor{0.3f, 0.3f, 0.3f, 1.0f};
    engine::Color _walkableColor{1.0f, 1.0f, 1.0f, 1.0f};  // the tint range runs from it to white
    engine::Ref<engine::SpriteRenderer> _renderer;
    bool walkable_ = true;

    // Run time.
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _selected = false;
    std::unique_ptr<ICoords> coords_;
    engine::Ref<NodeBase> connection_;
    float g_ = 0.0f;
    float h_ = 0.0f;
    // The search's own marks: which search last opened or closed the node, and when it was opened.
    std::uint32_t openedBy_ = 0;
    std::uint32_t closedBy_ = 0;
    std::uint32_t openOrder_ = 0;

    engine::Subscription onHover_;
};

}  // namespace Scripts::Tiles
