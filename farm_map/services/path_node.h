#pragma once

#include "engine/core/component.h"

namespace MetaWorld::Services {

// The dogs' path-finding node on a map cell's object. The farm actors' node component derives from
// it; a cell without one has nothing to tell the dogs.
class IPathNode : public engine::Component {
  public:
    [[nodiscard]] virtual bool walkable() const = 0;
    virtual void SetWalkable(bool value) = 0;
};

}  // namespace MetaWorld::Services
