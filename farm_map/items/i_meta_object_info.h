#pragma once

#include <string>

namespace MetaWorld {

// The name and description that windows and tips show for an item.
class IMetaObjectInfo {
  public:
    virtual ~IMetaObjectInfo() = default;
    [[nodiscard]] virtual std::string FormattedName() const = 0;
    // May hold the placeholder "{val}" (see MergeCore::FormatDescriptionText).
    [[nodiscard]] virtual std::string Description() const = 0;
};

}  // namespace MetaWorld
