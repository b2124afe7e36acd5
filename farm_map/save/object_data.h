#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "farm_map/save/save_record.h"
#include "farm_map/save/save_vectors.h"

namespace SaveSystem {

// A record that carries an identifier.
class ISaveData : public Record {
  public:
    [[nodiscard]] virtual const std::string& Guid() const = 0;
    virtual void SetGuid(const std::string& guid) = 0;
};

// The identity of one thing on the map: kind, variety, level and an id.
class ObjectData : public ISaveData {
  public:
    ObjectData() = default;
    ObjectData(MetaWorld::ObjectType type, MetaWorld::ObjectSort sort, std::int32_t itemLevel)
        : level(itemLevel), itemType(type), itemSort(sort) {}

    // The id; setting it keeps the first non-empty value for good.
    [[nodiscard]] const std::string& Guid() const override { return _guid.Text(); }
    void SetGuid(const std::string& guid) override;

    // Same kind, variety and level, for any record derived from ObjectData; identity does not count.
    [[nodiscard]] bool Equals(const Record* other) const;
    // Same kind and variety; the level is ignored.
    [[nodiscard]] bool EqualsSort(const ObjectData& other) const;
    // The class name, then ": kind.sort.level".
    [[nodiscard]] std::string ToString() const;

    // A copy of this record with its own class (shallow for the records it points at).
    [[nodiscard]] virtual std::shared_ptr<ObjectData> Clone() const {
        return std::make_shared<ObjectData>(*this);
    }

    std::string_view ClassName() const override { return "SaveSystem.ObjectData"; }
    void Visit(FieldVisitor& visitor) override;

    std::int32_t level = 0;                                    // merge level
    MetaWorld::ObjectType itemType = MetaWorld::ObjectType{};  // kind; 0 (Trash) until set
    MetaWorld::ObjectSort itemSort = MetaWorld::ObjectSort{};  // variety; 0 (BorderCollie) until set

  protected:
    // The inherited fields, as a derived record writes them after its own.
    void VisitInherited(FieldVisitor& visitor);

  private:
    NullableText _guid;  // null until the owner gives one
};

// A kind, variety and level without the id: the key by which the catalogue and the history find an
// item's kind.
struct ObjectKind {
    MetaWorld::ObjectType type = MetaWorld::ObjectType{};
    MetaWorld::ObjectSort sort = MetaWorld::ObjectSort{};
    std::int32_t level = 0;

    [[nodiscard]] static ObjectKind Of(const ObjectData& data) {
        return {data.itemType, data.itemSort, data.level};
    }
    bool operator==(const ObjectKind&) const = default;
};

struct ObjectKindHash {
    std::size_t operator()(const ObjectKind& kind) const noexcept {
        const auto part = [](auto value) { return static_cast<std::uint32_t>(value); };
        const std::uint64_t mixed =
            (static_cast<std::uint64_t>(part(kind.type)) << 32 | part(kind.sort)) * 0x9E3779B97F4A7C15ull ^
            part(kind.level) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(mixed ^ (mixed >> 29));
    }
};

// What is known of each kind.
template <class Value>
using ObjectKindMap = std::unordered_map<ObjectKind, Value, ObjectKindHash>;

}  // namespace SaveSystem
