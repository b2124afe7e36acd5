#pragma once

namespace MetaWorld::Services {

// The dogs' path-finding node on a map cell's object. The farm actors' node component implements it;
// a cell without one has nothing to tell the dogs.
class IPathNode {
  public:
    virtual ~IPathNode() = default;
    [[nodiscard]] virtual bool walkable() const = 0;
    virtual void SetWalkable(bool value) = 0;
};

}  // namespace MetaWorld::Services
