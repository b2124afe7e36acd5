#pragma once

#include <memory>
#include <optional>
#include <string>

#include "farm_map/fwd.h"

namespace MetaWorld {

// The records and footprints of new map items, read from the item catalogue and the items' templates
// without making an item: what the facade spawns, what a container releases, what a lock holds.
class SpawnRecords {
  public:
    // The record a new item of that kind gets, always its own: trash, chests, star boxes and boxes
    // copy their template's contents; a basket is a level-1 basket holding one level-1 dog of its
    // sort (a random breed for none); a residue copies its item record with its amount (null, logged,
    // for a bare record, which carries no amount); anything else a plain item record.
    [[nodiscard]] static std::shared_ptr<SaveSystem::AreaItemData> GetSpawnData(
        const SaveSystem::ObjectData& item);
    // Dogs and puppies stand on no cell (None); a kind without a template takes one cell; else the
    // footprint of its template's draggable.
    [[nodiscard]] static Map2DragNDrop::DragSize GetObjectDragSize(ObjectType type, ObjectSort sort,
                                                                   int level);
    // The same for a kind whose catalogue template is already known (null: none), so that a caller
    // that makes the item too searches the catalogue once.
    [[nodiscard]] static Map2DragNDrop::DragSize GetObjectDragSize(ObjectType type,
                                                                   const std::string* prefab);
    // The catalogue's template of that kind; null, silently, when it has none.
    [[nodiscard]] static const std::string* FindTemplate(ObjectType type, ObjectSort sort, int level);

    // The catalogue's template of that kind (its own text, valid while the catalogue stands); null,
    // logged as the data error it is, when it has none.
    [[nodiscard]] static const std::string* TemplateOf(ObjectType type, ObjectSort sort, int level);
    // The container record a template holds (the template's own, not a copy); null when the template
    // is no container.
    [[nodiscard]] static std::shared_ptr<SaveSystem::ContainerItemData> TemplateContainer(
        const std::string& prefab);
    // A new record with the template's contents (copies of them) and that kind, sort and level.
    [[nodiscard]] static std::shared_ptr<SaveSystem::ContainerItemData> ContainerCopy(
        const SaveSystem::ContainerItemData& templateRecord, ObjectType type, ObjectSort sort, int level);
    // A plain item record of that kind, sort and level.
    [[nodiscard]] static std::shared_ptr<SaveSystem::AreaItemData> ItemRecord(ObjectType type,
                                                                              ObjectSort sort, int level);
    // "Type.Sort.level", as the data errors name a kind.
    [[nodiscard]] static std::string KindText(ObjectType type, ObjectSort sort, int level);
};

}  // namespace MetaWorld
