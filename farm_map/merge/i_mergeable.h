#pragma once

#include "farm_map/save/object_type.h"

namespace MetaWorld::MergeSystem {

// What the merge rules key on: the kind and the level (the sort plays no part).
class IMergeable {
  public:
    virtual ~IMergeable() = default;
    [[nodiscard]] virtual int Level() const = 0;
    [[nodiscard]] virtual ObjectType ItemType() const = 0;
};

}  // namespace MetaWorld::MergeSystem
