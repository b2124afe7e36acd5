#pragma once

#include <memory>
#include <vector>

#include "farm_map/save/object_data.h"

namespace SaveSystem {

// Extra state of an item's kind, kept in AreaItemData::additionalData.
class IAdditionalData : public Record {};

}  // namespace SaveSystem

namespace MetaWorld {

// The amount of currency a residue item carries.
class ResidueAdditionalData : public SaveSystem::IAdditionalData {
  public:
    ResidueAdditionalData() = default;
    ResidueAdditionalData(std::int32_t amount, Currency kind) : amountOfResidue(amount), currency(kind) {}
    std::string_view ClassName() const override { return "MetaWorld.ResidueAdditionalData"; }
    void Visit(SaveSystem::FieldVisitor& visitor) override;

    std::int32_t amountOfResidue = 0;
    Currency currency = Currency::None;
};

// The extra items a trash releases when it is cleared.
class TrashAdditionalData : public SaveSystem::IAdditionalData {
  public:
    TrashAdditionalData() = default;
    explicit TrashAdditionalData(std::vector<std::shared_ptr<SaveSystem::ObjectData>> contents)
        : items(std::move(contents)) {}
    std::string_view ClassName() const override { return "MetaWorld.TrashAdditionalData"; }
    void Visit(SaveSystem::FieldVisitor& visitor) override;

    std::vector<std::shared_ptr<SaveSystem::ObjectData>> items;
};

// The taps left of a probability container.
class ContainerProbabilityData : public SaveSystem::IAdditionalData {
  public:
    ContainerProbabilityData() = default;
    explicit ContainerProbabilityData(std::int32_t taps) : tapsCount(taps) {}
    std::string_view ClassName() const override { return "MetaWorld.ContainerProbabilityData"; }
    void Visit(SaveSystem::FieldVisitor& visitor) override;

    std::int32_t tapsCount = 0;
};

// The uses left of a trash together with the extra items it releases when cleared, so that a trash
// saved before it is cleared keeps both.
class TrashProbabilityData : public ContainerProbabilityData {
  public:
    TrashProbabilityData() = default;
    TrashProbabilityData(std::int32_t taps, std::vector<std::shared_ptr<SaveSystem::ObjectData>> contents)
        : ContainerProbabilityData(taps), items(std::move(contents)) {}
    std::string_view ClassName() const override { return "MetaWorld.TrashProbabilityData"; }
    void Visit(SaveSystem::FieldVisitor& visitor) override;

    std::vector<std::shared_ptr<SaveSystem::ObjectData>> items;
};

}  // namespace MetaWorld
