/*
 * Holds what path nodes share: place, walkable flag, tint and hover selection. The grid creator
 * calls Init before neighbours are collected, since that step needs the place.
 */
#include "farm_actors/pathfinding/node_base.h"

#include "engine/core/per_world.h"
#include "engine/platform/random.h"

namespace Scripts::Tiles {

engine::Event<NodeBase*>& NodeBase::onHoverTile() {
    static engine::PerWorld<engine::Event<NodeBase*>> event("OnHoverTile");
    return *event;
}

void NodeBase::OnEnable() {
    // The handler captures this, so OnDisable must drop the subscription. Each hover reaches all
    // enabled nodes, and those not named deselect themselves.
    onHover_ = onHoverTile().View().Subscribe([this](NodeBase* node) { _selected = node == this; });
}

void NodeBase::OnDisable() {
    onHover_.Reset();
}

void NodeBase::Init(bool walkable, std::unique_ptr<ICoords> coords) {
    walkable_ = walkable;
    if (engine::SpriteRenderer* renderer = _renderer.Get()) {
        // Only a tinted node draws from the random source, so that the farm's draws stay the same.
        const float t = engine::Random::value();
        // The tint is kept so that RevertTile can restore it after a search has coloured the node.
        _defaultColor = walkable ? engine::Color::Lerp(_walkableColor, engine::Color::white(), t) : _obstacleColor;
        renderer->SetColor(_defaultColor);
    }
    coords_ = std::move(coords);
}

float NodeBase::GetDistance(const NodeBase& other) const {
    // Without a place on either side the cost is 0, not an error.
    if (coords_ == nullptr || other.coords_ == nullptr) {
        return 0.0f;
    }
    return coords_->GetDistance(*other.coords_);
}

void NodeBase::SetColor(engine::Color color) {
    if (engine::SpriteRenderer* renderer = _renderer.Get()) {
        renderer->SetColor(color);
    }
}

void NodeBase::RevertTile() {
    SetColor(_defaultColor);
}

}  // namespace Scripts::Tiles
