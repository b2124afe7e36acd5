#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace MetaWorld {

// How an item's small icon sits on an icon slot of the interface: its sprite, the change to the slot's
// size and the shift from the slot's place, in canvas units.
struct IconUI {
    std::string sprite;
    engine::Vector2 deltaSize;         // added to the slot's size; (0, 0) keeps it
    engine::Vector2 anchoredPosition;  // from the slot's anchor
};

}  // namespace MetaWorld
