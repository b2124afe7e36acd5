#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "farm_map/data/icon_ui.h"
#include "farm_map/drag/drag_size.h"
#include "farm_map/items/additional_spawn_data.h"
#include "farm_map/items/container_contents.h"
#include "farm_map/items/i_meta_object_info.h"
#include "farm_map/items/recycled_booster_settings.h"
#include "farm_map/items/tree_settings.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// One entry of the object catalogue: a kind, sort and level with its template, pictures and info.
struct MetaObjectItem {
    MetaObjectItem() = default;
    // Sort None, level 0.
    explicit MetaObjectItem(ObjectType kind) : itemData(kind, ObjectSort::None, 0) {}
    MetaObjectItem(ObjectType kind, ObjectSort sort, int level) : itemData(kind, sort, level) {}
    // Sort and level 0, as a template dropped into the catalogue gets before it is checked.
    MetaObjectItem(ObjectType kind, std::string templateName)
        : itemData(kind, ObjectSort{}, 0), prefab(std::move(templateName)) {}

    SaveSystem::ObjectData itemData;  // kind, sort, level (no id)
    std::string prefab;               // the template's name; empty: none
    std::string sprite;               // the sprite the item shows on the map
    std::string spriteUI;             // the sprite windows show for it
    IconUI iconUI;                    // its small icon: sprite, size change and shift
    // The template's settings.
    std::string itemName;
    std::string itemDescription;  // may hold "{val}"
    Map2DragNDrop::DragSize footprint = Map2DragNDrop::DragSize::One;
    std::optional<AdditionalSpawnData> additionalSpawnData;
    std::optional<ContainerContents> container;            // the contents of a container kind's template
    std::vector<RecycledBoosterSettings> recycledBooster;  // what a recycled booster's tap grants
    std::optional<TreeSettings> tree;                      // what a tree's harvest gives
};

// A name and description as the catalogue gives them for a template.
class MetaObjectInfo final : public IMetaObjectInfo {
  public:
    MetaObjectInfo(std::string name, std::string description)
        : name_(std::move(name)), description_(std::move(description)) {}
    [[nodiscard]] std::string FormattedName() const override { return name_; }
    [[nodiscard]] std::string Description() const override { return description_; }

  private:
    std::string name_;
    std::string description_;
};

// The object catalogue, the data asset "MetaGameObjects": which template, sprites and icon belong to
// each kind, sort and level. Every lookup takes the first matching entry in catalogue order.
//
// JSON: { "objects": [ {
//     "itemType": "Coin", "itemSort": "None", "level": 1,        kind by member name, sort, level
//     "prefab": "Coin_1",                                          template name
//     "sprite": "Coin_1", "spriteUI": "Coin_1", "iconUI": "icon_Coin_1",   sprite names
//     "iconUIDeltaSize": [0, 0], "iconUIAnchoredPosition": [0, 0],  the icon on its slot; default 0
//     "itemName": "Coin", "itemDescription": "Gives {val} coins",  shown in windows; may be absent
//     "footprint": "One",                                          DragSize member name; default One
//     "additionalSpawnData": { "spawnItemsOnMerge": true, "stopToGrow": false,
//                              "itemsToSpawn": [ { "itemType": "Seed", "itemSort": "None", "level": 1 } ] },
//     "container": { "items": [ { "itemType": "Coin", "itemSort": "None", "level": 1 }, ... ],
//                    "probability": [ 60, 40 ], "countTaps": 3,             percent per item; uses
//                    "probabilityCounts": [ { "count": 1, "probability": 70 }, ... ] },
//     "recycledBooster": [ { "name": "TowTruck", "count": 1 }, ... ]   Boosters member name; count
//     "tree": { "type": "Wood", "level": 1, "timeCooldown": 2 }   a tree's product kind, its level and
//                                                                  the seconds a dog works for it
//   }, ... ] }
// An entry with a bad kind is dropped with a warning; other bad fields keep their defaults.
class MetaGameObjects {
  public:
    [[nodiscard]] static MetaGameObjects FromJson(const nlohmann::json& asset);

    // The template of the first entry of that kind, level and sort (note the order), or none.
    [[nodiscard]] std::optional<std::string> GetPrefab(ObjectType itemType, int level, ObjectSort sort) const;
    // The info of the first entry of that kind, sort and level. Throws std::invalid_argument with
    // "Object hasn't info. '{kind}.{sort}.{level}'" when there is no such entry or it has no template.
    [[nodiscard]] MetaObjectInfo GetObjectInfo(ObjectType itemType, ObjectSort sort, int level) const;
    [[nodiscard]] MetaObjectInfo GetObjectInfo(const SaveSystem::ObjectData& objectData) const;
    [[nodiscard]] std::optional<std::string> GetSpriteUI(ObjectType itemType, ObjectSort sort,
                                                         int level) const;
    [[nodiscard]] std::optional<std::string> GetSpriteUI(const SaveSystem::ObjectData& objectData) const;
    // The icon of the first entry with that record's kind, sort and level; none without a sprite.
    [[nodiscard]] std::optional<IconUI> GetIconUI(const SaveSystem::ObjectData& objectData) const;
    // The first entry of that kind, sort and level, or null. Valid while the catalogue is not changed.
    [[nodiscard]] const MetaObjectItem* Find(ObjectType itemType, ObjectSort sort, int level) const;
    // The first entry whose template is that one, or null.
    [[nodiscard]] const MetaObjectItem* FindByPrefab(std::string_view prefab) const;
    // Copies of the entries of that kind (and sort), in catalogue order.
    [[nodiscard]] std::vector<MetaObjectItem> GetItems(ObjectType type, ObjectSort sort) const;
    [[nodiscard]] std::vector<MetaObjectItem> GetItems(ObjectType type) const;

    // Throws std::invalid_argument with "Fail to find the prefab of '{kind}:{sort}:{level}' in area
    // items data;". For callers that cannot go on without the template.
    [[noreturn]] static void ThrowNotFoundException(ObjectType type, ObjectSort sort, int level);
    // That message, for callers that log it and refuse.
    [[nodiscard]] static std::string NotFoundMessage(ObjectType type, ObjectSort sort, int level);

    // Tools: a new entry of that kind (sort None, level 0); removal of the first entry equal to one.
    void AddItem(ObjectType itemType);
    bool RemoveItem(const MetaObjectItem& entry);

    std::vector<MetaObjectItem> objects;

  private:
    // Where the first entry of each kind is: a search is one look-up instead of a walk over the
    // entries (hundreds of bytes each). Rebuilt when the list has moved or changed size; a hit is
    // checked against its entry, and a miss or a changed entry falls back to the walk.
    [[nodiscard]] const SaveSystem::ObjectKindMap<size_t>& Index() const;
    mutable SaveSystem::ObjectKindMap<size_t> firstOf_;
    mutable const MetaObjectItem* indexOf_ = nullptr;
    mutable size_t indexSize_ = 0;
};

}  // namespace MetaWorld
