#pragma once

#include <optional>
#include <string_view>

#include "farm_map/save/object_type.h"

namespace MetaGame {

// The component class that implements each map kind, by name; nothing for the kinds served by a
// plain or shared class (animals, berries, decor, residues, thistles...).
class MetaObjectsBridge {
  public:
    [[nodiscard]] static std::optional<std::string_view> GetTypeOf(MetaWorld::ObjectType type);
};

}  // namespace MetaGame
