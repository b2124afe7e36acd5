#pragma once

#include "engine/math/vector3.h"

namespace Zeth {

// An area of the world that can tell whether a point lies inside it.
class ISpecificArea {
  public:
    virtual ~ISpecificArea() = default;
    [[nodiscard]] virtual bool IsPointIn(engine::Vector3 point) const = 0;
};

}  // namespace Zeth
