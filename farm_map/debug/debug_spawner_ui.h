#pragma once

#include "engine/core/component.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

// A debug button's item: Spawn creates it in the middle of the screen.
class DebugSpawnerUI final : public engine::Component {
  public:
    void Spawn();

    // --- Scene data: the item to create
    ObjectType type = ObjectType::None;
    ObjectSort sort = ObjectSort::None;
    int level = 1;
};

}  // namespace MetaWorld
