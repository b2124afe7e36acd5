#pragma once

#include <string>

#include "engine/math/color.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// Item descriptions with their values, and which trash a merge sweeps away.
class MergeCore {
  public:
    // Every "{val}" replaced by "<color=#RRGGBBAA>value</color>".
    [[nodiscard]] static std::string FormatDescriptionText(const std::string& description,
                                                           const std::string& value,
                                                           engine::Color balanceColor);
    [[nodiscard]] static std::string FormatDescriptionText(const std::string& description, int value,
                                                           engine::Color balanceColor);
    // The kind's description from the catalogue, with the kind's currency value filled in when the
    // currency table has a row for it. Throws what MetaGameObjects::GetObjectInfo throws for a kind
    // without info, and std::logic_error before the data assets are loaded.
    [[nodiscard]] static std::string FormatDescriptionText(const SaveSystem::ObjectData& objectData,
                                                           engine::Color balanceColor);
    // Trash below level 3: a merge next to it sweeps it away.
    [[nodiscard]] static bool IsTrashOnMerge(const SaveSystem::ObjectData& objectData);
};

}  // namespace MetaWorld
