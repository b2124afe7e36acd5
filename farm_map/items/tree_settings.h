#pragma once

#include "farm_map/save/object_type.h"

namespace MetaWorld {

// What a tree gives when a dog has worked it: its product's kind and level (sort None), after that
// many seconds of work. A product kind of None: the tree gives nothing and no dog is sent to it.
struct TreeSettings {
    ObjectType type = ObjectType::None;
    int level = 1;
    float timeCooldown = 2.0f;  // s, game time

    bool operator==(const TreeSettings&) const = default;
};

}  // namespace MetaWorld
