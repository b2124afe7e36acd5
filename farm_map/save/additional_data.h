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

// What earlier versions of the game saved for a trash with extra items: its uses left and the extra
// items together. Readers with the standard formatter do not know this class, so it is only read:
// the load turns it into TrashAdditionalData and the uses left into SaveSystem::TrashUses, and saves
// never hold it again.
class TrashProbabilityData : public SaveSystem::IAdditionalData {
  public:
    TrashProbabilityData() = default;
    TrashProbabilityData(std::int32_t taps, std::vector<std::shared_ptr<SaveSystem::ObjectData>> contents)
        : tapsCount(taps), items(std::move(contents)) {}
    std::string_view ClassName() const override { return "MetaWorld.TrashProbabilityData"; }
    void Visit(SaveSystem::FieldVisitor& visitor) override;

    std::int32_t tapsCount = 0;
    std::vector<std::shared_ptr<SaveSystem::ObjectData>> items;
};

}  // namespace MetaWorld
