#pragma once

#include <memory>
#include <vector>

#include "farm_map/save/area_item_data.h"

namespace SaveSystem {

// A container's record: the contents it releases when it opens, in release order.
class ContainerItemData : public AreaItemData {
  public:
    ContainerItemData() = default;

    // A new container of the same kind, variety and level holding copies of the same contents.
    // Copies, not the same records: a content record that becomes a live item gets its own id and
    // cell, which must not leak back into the container it came from (a template, say). The id, cell,
    // history record and extra data are not copied.
    [[nodiscard]] static std::shared_ptr<ContainerItemData> CopyOf(const ContainerItemData& other);
    // The contents of a listed container (a first launch's basket or dog house) as new plain items of
    // the same kinds and levels: nothing else of the listed records is kept.
    [[nodiscard]] static std::vector<std::shared_ptr<ObjectData>> FreshContentsOf(
        const ContainerItemData& listed);

    std::shared_ptr<ObjectData> Clone() const override { return std::make_shared<ContainerItemData>(*this); }
    std::string_view ClassName() const override { return "SaveSystem.ContainerItemData"; }
    void Visit(FieldVisitor& visitor) override;

    std::vector<std::shared_ptr<ObjectData>> items;

  protected:
    void VisitInherited(FieldVisitor& visitor);
};

// A dog house's record, written afresh at every save with kind, sort, level and cell only.
class DogHouseData : public ContainerItemData {
  public:
    std::shared_ptr<ObjectData> Clone() const override { return std::make_shared<DogHouseData>(*this); }
    std::string_view ClassName() const override { return "SaveSystem.DogHouseData"; }
    void Visit(FieldVisitor& visitor) override;

    std::int32_t countDogs = 0;  // dogs resting in houses when the record was written
};

}  // namespace SaveSystem
