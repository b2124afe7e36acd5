// The records' fields in file order, their constructors and comparisons, and the class list.
//
// [SECTION] Enumerations as the file names them
// [SECTION] Item records
// [SECTION] Regions, tasks and the root
// [SECTION] Class list

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <unordered_map>

#include "farm_map/save/additional_data.h"
#include "farm_map/save/area_item_data.h"
#include "farm_map/save/chest_data.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/dog_data.h"
#include "farm_map/save/game_data.h"
#include "farm_map/save/grid_item_meta_data.h"
#include "farm_map/save/region_data.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/save/task_data.h"

namespace SaveSystem {

// ---------------------------------------------------------------------------------------------
// [SECTION] Enumerations as the file names them
// ---------------------------------------------------------------------------------------------

namespace {

// The parser is a template argument, so each enumeration gets a plain function whose address can
// stand in its EnumInfo. When the parser refuses the name, *value keeps what it held and the
// result is false.
template <class E, std::optional<E> (*Parse)(std::string_view)>
bool ParseAs(std::string_view name, std::int32_t* value) {
    const auto parsed = Parse(name);
    if (parsed) {
        *value = static_cast<std::int32_t>(*parsed);
    }
    return parsed.has_value();
}

// The cast checks no range: a number that matches no enumerator reaches MetaWorld::ToString as it
// is.
template <class E>
std::string NameAs(std::int32_t value) {
    return MetaWorld::ToString(static_cast<E>(value));
}

// The one rule behind the SetGuid methods here: the first non-empty value stays. With "a" stored,
// a later "b" changes nothing, and an empty guid leaves the field untouched.
void SetFirstGuid(NullableText& field, const std::string& guid) {
    if (field.Text().empty() && !guid.empty()) {
        field.Set(guid);
    }
}

// The coordinate arrays are vectors, whose type fixes no length, so a missing entry reads as 0
// instead of running past the end: {7} gives the cell (7, 0).
std::int32_t At(const std::vector<std::int32_t>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

float At(const std::vector<float>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0.0f;
}

}  // namespace

template <>
const EnumInfo& EnumInfoOf<MetaWorld::ObjectType>() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The two function pointers are the NameAs and ParseAs instances for this enumeration,
    // and the three specializations must each pair an enumeration with its own parser.
    static const EnumInfo info{"MetaWorld.ObjectType", &NameAs<MetaWorld::ObjectType>,
                               &ParseAs<MetaWorld::ObjectType, &MetaWorld::ParseObjectType>};
    return info;
}

template <>
const EnumInfo& EnumInfoOf<MetaWorld::ObjectSort>() {
    static const EnumInfo info{"MetaWorld.ObjectSort", &NameAs<MetaWorld::ObjectSort>,
                               &ParseAs<MetaWorld::ObjectSort, &MetaWorld::ParseObjectSort>};
    return info;
}

template <>
const EnumInfo& EnumInfoOf<MetaWorld::Currency>() {
    static const EnumInfo info{"MetaWorld.Currency", &NameAs<MetaWorld::Currency>,
                               &ParseAs<MetaWorld::Currency, &MetaWorld::ParseCurrency>};
    return info;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Item records
// ---------------------------------------------------------------------------------------------

void ObjectData::SetGuid(const std::string& guid) {
    SetFirstGuid(_guid, guid);
}

// Compares kind, sort and level; the guid is left out, so two separately saved items can be equal.
// The cast turns null and records that are no ObjectData into false, while an object of a derived
// class passes it and is judged by the same three values.
bool ObjectData::Equals(const Record* other) const {
    const auto* data = dynamic_cast<const ObjectData*>(other);
    return data != nullptr && data->itemType == itemType && data->itemSort == itemSort &&
           data->level == level;
}

// Leaves the level out, unlike Equals: the same kind and sort at levels 1 and 2 match here.
bool ObjectData::EqualsSort(const ObjectData& other) const {
    return other.itemType == itemType && other.itemSort == itemSort;
}

// Gives the class name, then kind, sort and level joined by dots, in the form
// "SaveSystem.ObjectData: kind.sort.3" for level 3.
std::string ObjectData::ToString() const {
    return std::string(ClassName()) + ": " + MetaWorld::ToString(itemType) + "." +
           MetaWorld::ToString(itemSort) + "." + std::to_string(level);
}

// Used when the record is itself an ObjectData; derived records go through VisitInherited instead.
// The two lists differ only in the name of the guid field, so a field added to one belongs in the
// other at the same place.
void ObjectData::Visit(FieldVisitor& v) {
    v.Int("level", level);
    EnumField(v, "itemType", itemType);
    EnumField(v, "itemSort", itemSort);
    v.String("_guid", _guid);
}

// The standard formatter puts the base class's name and a plus sign before a private field that a
// derived class inherits, hence "ObjectData+_guid". With the plain name, the field would not match
// the one in the file.
void ObjectData::VisitInherited(FieldVisitor& v) {
    v.Int("level", level);
    EnumField(v, "itemType", itemType);
    EnumField(v, "itemSort", itemSort);
    v.String("ObjectData+_guid", _guid);
}

// objectData may be null after reading; SaveSystemAdapter::LoadData drops such entries from the
// history.
void GridItemMetaData::Visit(FieldVisitor& v) {
    RefField(v, "objectData", objectData, "SaveSystem.ObjectData");
    v.Bool("wasInHistory", wasInHistory);
    v.Bool("isUnlockedInCatalog", isUnlockedInCatalog);
}

// Kind and level belong to the base class, so they are assigned in the body and cannot stand in an
// initializer list. The sort is not a parameter and keeps its default; a caller that needs one
// sets it afterwards.
AreaItemData::AreaItemData(MetaWorld::ObjectType type, Vector2Int cell, std::int32_t itemLevel) {
    itemType = type;
    level = itemLevel;
    SetGridPosition(cell);
}

Vector2Int AreaItemData::GridPosition() const {
    return {At(gridPosition, 0), At(gridPosition, 1)};
}

// Needs no list of its own: the one field whose name depends on the class, _guid, is already
// inherited at this level.
void AreaItemData::Visit(FieldVisitor& v) {
    VisitInherited(v);
}

// The class's own fields come first and the base's follow. Each derived record repeats this
// pattern by ending with its base's VisitInherited, and moving that call would change the field
// order.
void AreaItemData::VisitInherited(FieldVisitor& v) {
    RefField(v, "metaData", metaData, "SaveSystem.GridItemMetaData");
    v.IntArray("gridPosition", gridPosition);
    RefField(v, "additionalData", additionalData, "SaveSystem.IAdditionalData");
    ObjectData::VisitInherited(v);
}

// Adds no field of its own, so the record has the fields of an AreaItemData under another class
// name.
void DogHouse::Visit(FieldVisitor& v) {
    AreaItemData::VisitInherited(v);
}

// Copies kind, sort, level and contents. The guid, cell, metadata and additional data are not
// carried over, so the copy starts with the defaults for those.
std::shared_ptr<ContainerItemData> ContainerItemData::CopyOf(const ContainerItemData& other) {
    auto copy = std::make_shared<ContainerItemData>();
    copy->level = other.level;
    copy->itemType = other.itemType;
    copy->itemSort = other.itemSort;
    copy->items.reserve(other.items.size());
    for (const auto& item : other.items) {
        // Each item is cloned, so changing the copy's contents leaves the other container alone. A
        // null entry stays as null, which keeps the indexes of both lists the same.
        copy->items.push_back(item ? item->Clone() : nullptr);
    }
    return copy;
}

// Makes new items from the kind and level of the listed ones, all at cell (0, 0). Unlike CopyOf it
// skips null entries, so the result can be shorter than the list: {A, null, B} gives two items,
// and an index into one does not fit the other.
std::vector<std::shared_ptr<ObjectData>> ContainerItemData::FreshContentsOf(const ContainerItemData& listed) {
    std::vector<std::shared_ptr<ObjectData>> contents;
    for (const auto& item : listed.items) {
        if (item != nullptr) {
            contents.push_back(std::make_shared<AreaItemData>(item->itemType, Vector2Int{0, 0}, item->level));
        }
    }
    return contents;
}

void ContainerItemData::Visit(FieldVisitor& v) {
    VisitInherited(v);
}

void ContainerItemData::VisitInherited(FieldVisitor& v) {
    ListField(v, "items", items, "SaveSystem.ObjectData");
    AreaItemData::VisitInherited(v);
}

// The calls chain from the most derived class down: countDogs, then the items, then the area
// item's fields, then those of ObjectData.
void DogHouseData::Visit(FieldVisitor& v) {
    v.Int("countDogs", countDogs);
    ContainerItemData::VisitInherited(v);
}

// The braces make a vector of the two values x and y; parentheses would take x as an element
// count. The level is a base class member, so it is set in the body.
DogData::DogData(std::int32_t dogId, float x, float y, std::int32_t dogLevel)
    : id(dogId), gridPosition{x, y} {
    level = dogLevel;
}

DogData::DogData(std::int32_t dogId, float x, float y, float lastX, float lastY, std::int32_t dogLevel)
    : id(dogId), gridPosition{x, y}, gridLastPosition{lastX, lastY} {
    level = dogLevel;
}

Vector2 DogData::GridPosition() const {
    return {At(gridPosition, 0), At(gridPosition, 1)};
}

Vector2 DogData::GridLastPosition() const {
    return {At(gridLastPosition, 0), At(gridLastPosition, 1)};
}

void DogData::Visit(FieldVisitor& v) {
    v.Int("id", id);
    v.FloatArray("gridPosition", gridPosition);
    v.FloatArray("gridLastPosition", gridLastPosition);
    v.Bool("isSleeping", isSleeping);
    ObjectData::VisitInherited(v);
}

Vector2Int ChestData::CellPosition2Int() const {
    return {At(CellPosition, 0), At(CellPosition, 1)};
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Regions, tasks and the root
// ---------------------------------------------------------------------------------------------

void AreaLockData::Visit(FieldVisitor& v) {
    v.Int("id", id);
    v.Int("spentPoints", spentPoints);
    v.Bool("isOpen", isOpen);
}

void RegionData::SetGuid(const std::string& guid) {
    SetFirstGuid(_guid, guid);
}

void RegionData::Visit(FieldVisitor& v) {
    v.Int("id", id);
    v.Bool("isOpen", isOpen);
    v.Bool("isInClouds", isInClouds);
    ArrayField(v, "areaLockData", areaLockData, "SaveSystem.AreaLockData");
    v.String("_guid", _guid);
    // The backing fields of the two read-only properties, named as the standard formatter names them.
    EnumField(v, "<ItemType>k__BackingField", itemType_);
    EnumField(v, "<ItemSort>k__BackingField", itemSort_);
}

// The last argument names the declared element type, here interfaces. They do not appear in the
// class list below, since no record is created under an interface's name; the elements are of the
// classes that are listed.
void GameData::Visit(FieldVisitor& v) {
    ListField(v, "_objectMetaData", _objectMetaData, "SaveSystem.IObjectMetaData");
    ListField(v, "_taskContexts", _taskContexts, "SaveSystem.ISaveData");
    ListField(v, "areaItemsData", areaItemsData, "SaveSystem.ISaveData");
    ListField(v, "dynamicItemsData", dynamicItemsData, "SaveSystem.ISaveData");
    ListField(v, "mapItemsData", mapItemsData, "SaveSystem.ISaveData");
}

}  // namespace SaveSystem

namespace MetaWorld {

void ResidueAdditionalData::Visit(SaveSystem::FieldVisitor& v) {
    v.Int("amountOfResidue", amountOfResidue);
    SaveSystem::EnumField(v, "currency", currency);
}

void TrashAdditionalData::Visit(SaveSystem::FieldVisitor& v) {
    SaveSystem::ListField(v, "items", items, "SaveSystem.ObjectData");
}

void ContainerProbabilityData::Visit(SaveSystem::FieldVisitor& v) {
    v.Int("tapsCount", tapsCount);
}

// The class is in kReadOnlyClasses, yet it still needs its field list so that older saves can be
// read.
void TrashProbabilityData::Visit(SaveSystem::FieldVisitor& v) {
    v.Int("tapsCount", tapsCount);
    SaveSystem::ListField(v, "items", items, "SaveSystem.ObjectData");
}

namespace TasksSystem {

void TaskData::SetGuid(const std::string& guid) {
    SaveSystem::SetFirstGuid(_guid, guid);
}

void TaskData::Visit(SaveSystem::FieldVisitor& v) {
    v.Int("id", id);
    v.Bool("isNewQuest", isNewQuest);
    v.Bool("eventsSent", eventsSent);
    v.Int("targetValueProgress", targetValueProgress);
    v.Int("actionsCountProgress", actionsCountProgress);
    v.String("_guid", _guid);
}

void TaskContextData::SetGuid(const std::string& guid) {
    SaveSystem::SetFirstGuid(_guid, guid);
}

void TaskContextData::Visit(SaveSystem::FieldVisitor& v) {
    v.Int("contextIndex", contextIndex);
    v.Int("taskId", taskId);
    v.String("_guid", _guid);
    SaveSystem::RefField(v, "taskData", taskData, "SaveSystem.ISaveData");
    v.Bool("eventSent", eventSent);
}

}  // namespace TasksSystem

// The record is shared with the caller, not copied, so later changes to it are seen through
// DatInterface. Position is left to its default.
SpawnPrefs::SpawnPrefs(std::shared_ptr<SaveSystem::AreaItemData> record)
    : DatInterface(std::move(record)),
      ForcePushOnPosition(true),
      FromMode(SpawnFromMode::SaveData),
      MoveMode(SpawnMoveMode::Instantly),
      PositionMode(SpawnPositionMode::SelfGripPosition) {}

SpawnPrefs::SpawnPrefs(std::shared_ptr<SaveSystem::ISaveData> record, SpawnPositionMode positionMode,
                       bool forcePush, SpawnFromMode fromMode, SpawnMoveMode moveMode,
                       SaveSystem::Vector2 position)
    : DatInterface(std::move(record)),
      ForcePushOnPosition(forcePush),
      FromMode(fromMode),
      MoveMode(moveMode),
      Position(position),
      PositionMode(positionMode) {}

// Builds a plain ObjectData and hands it to the constructor above. The guid and whatever a derived
// class adds are not taken along, and data need not outlive the call.
SpawnPrefs::SpawnPrefs(const SaveSystem::ObjectData& data, SpawnPositionMode positionMode, bool forcePush,
                       SpawnFromMode fromMode, SpawnMoveMode moveMode, SaveSystem::Vector2 position)
    : SpawnPrefs(std::make_shared<SaveSystem::ObjectData>(data.itemType, data.itemSort, data.level),
                 positionMode, forcePush, fromMode, moveMode, position) {}

SpawnPrefs::SpawnPrefs(ObjectType type, ObjectSort sort, std::int32_t level, SpawnPositionMode positionMode,
                       bool forcePush, SpawnFromMode fromMode, SpawnMoveMode moveMode,
                       SaveSystem::Vector2 position)
    : DatInterface([&] {
          // Filled in field by field because AreaItemData's constructor with a kind and level
          // takes a cell and no sort. The lambda runs at once, and its result converts to the
          // interface pointer that DatInterface holds.
          auto data = std::make_shared<SaveSystem::AreaItemData>();
          data->itemType = type;
          data->itemSort = sort;
          data->level = level;
          return data;
      }()),
      ForcePushOnPosition(forcePush),
      FromMode(fromMode),
      MoveMode(moveMode),
      Position(position),
      PositionMode(positionMode) {}

}  // namespace MetaWorld

// ---------------------------------------------------------------------------------------------
// [SECTION] Class list
// ---------------------------------------------------------------------------------------------

namespace SaveSystem {

namespace {

// Gives the factories one common signature, so T must be constructible without arguments. The
// record comes back with its default values.
template <class T>
std::shared_ptr<Record> Make() {
    return std::make_shared<T>();
}

// The names are views of string literals, which live for the whole run; the lookup map below can
// therefore use them as keys without copying.
struct RecordClass {
    std::string_view name;
    RecordFactory make;
};

// The classes that saves are written with: a reader with the standard formatter that declares the
// game's save records knows each of them.
constexpr RecordClass kWrittenClasses[] = {
    {"SaveSystem.GameData", &Make<GameData>},
    {"SaveSystem.GridItemMetaData", &Make<GridItemMetaData>},
    {"SaveSystem.ObjectData", &Make<ObjectData>},
    {"SaveSystem.AreaItemData", &Make<AreaItemData>},
    {"SaveSystem.ContainerItemData", &Make<ContainerItemData>},
    {"SaveSystem.DogHouseData", &Make<DogHouseData>},
    {"SaveSystem.DogHouse", &Make<DogHouse>},
    {"SaveSystem.DogData", &Make<DogData>},
    {"SaveSystem.RegionData", &Make<RegionData>},
    {"SaveSystem.AreaLockData", &Make<AreaLockData>},
    {"MetaWorld.ResidueAdditionalData", &Make<MetaWorld::ResidueAdditionalData>},
    {"MetaWorld.TrashAdditionalData", &Make<MetaWorld::TrashAdditionalData>},
    {"MetaWorld.ContainerProbabilityData", &Make<MetaWorld::ContainerProbabilityData>},
    {"MetaWorld.TasksSystem.TaskContext+TaskContextData", &Make<MetaWorld::TasksSystem::TaskContextData>},
    {"MetaWorld.TasksSystem.TaskData", &Make<MetaWorld::TasksSystem::TaskData>},
};

// Classes read from the saves of earlier versions and never written again.
constexpr RecordClass kReadOnlyClasses[] = {
    {"MetaWorld.TrashProbabilityData", &Make<MetaWorld::TrashProbabilityData>},
};

// Worked out at compile time from kWrittenClasses, so a class added to that table appears here too
// and the two cannot drift apart.
constexpr auto kWrittenNames = [] {
    std::array<std::string_view, std::size(kWrittenClasses)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = kWrittenClasses[i].name;
    }
    return names;
}();

}  // namespace

// The span points into a constant array with static lifetime, so callers may keep it. The names
// come in the order of kWrittenClasses.
std::span<const std::string_view> WrittenRecordClasses() {
    return kWrittenNames;
}

// Asks for an exact match among the written classes only: "MetaWorld.TrashProbabilityData" gives
// false here although FindRecordFactory knows it.
bool IsWrittenRecordClass(std::string_view className) {
    return std::find(kWrittenNames.begin(), kWrittenNames.end(), className) != kWrittenNames.end();
}

RecordFactory FindRecordFactory(std::string_view className) {
    // Filled once, on the first call, and only read after that. It joins both tables, since
    // reading has to know the older classes as well.
    static const std::unordered_map<std::string_view, RecordFactory> factories = [] {
        std::unordered_map<std::string_view, RecordFactory> all;
        for (const RecordClass& cls : kWrittenClasses) {
            // emplace keeps an entry that is already there, so if a name stood in both tables, the
            // written class would win.
            all.emplace(cls.name, cls.make);
        }
        for (const RecordClass& cls : kReadOnlyClasses) {
            all.emplace(cls.name, cls.make);
        }
        return all;
    }();
    const auto found = factories.find(className);
    return found == factories.end() ? nullptr : found->second;
}

// Gives null for a name in neither table, so the caller has to check the result before using it.
std::shared_ptr<Record> CreateRecord(std::string_view className) {
    const RecordFactory factory = FindRecordFactory(className);
    return factory ? factory() : nullptr;
}

}  // namespace SaveSystem
