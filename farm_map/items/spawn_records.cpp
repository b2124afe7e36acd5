/*
 * Builds the records that new map items are spawned from and finds the drag size of their
 * templates. GetSpawnData branches by kind: some containers copy their template's contents, a
 * basket gets one dog, a residue keeps its amount, and the rest get a bare record. Templates are
 * found in the catalogue by FindTemplate, and their components are read from prototypes. Drag
 * sizes are remembered per world.
 */
#include "farm_map/items/spawn_records.h"

#include <string>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/platform/log.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/drag/map2d_drag_n_drop.h"
#include "farm_map/items/i_container_data.h"
#include "farm_map/items/template_prototypes.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/merge/merge_utility.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/container_item_data.h"

namespace MetaWorld {

using Map2DragNDrop::DragSize;

std::string SpawnRecords::KindText(ObjectType type, ObjectSort sort, int level) {
    return ToString(type) + "." + ToString(sort) + "." + std::to_string(level);
}

const std::string* SpawnRecords::TemplateOf(ObjectType type, ObjectSort sort, int level) {
    // The same search as FindTemplate, but a miss is logged. An entry with an empty prefab name
    // counts as a miss too.
    const std::string* prefab = FindTemplate(type, sort, level);
    if (prefab == nullptr) {
        engine::Log::Error(MetaGameObjects::NotFoundMessage(type, sort, level));
    }
    return prefab;
}

std::shared_ptr<SaveSystem::ContainerItemData> SpawnRecords::TemplateContainer(const std::string& prefab) {
    engine::GameObject* prototype = TemplatePrototypes::Get(prefab);
    IContainerData* container =
        prototype == nullptr ? nullptr : prototype->GetComponentInChildren<IContainerData>(true);
    // The record comes from the prototype, so GetSpawnData passes it through ContainerCopy instead
    // of handing it out.
    return container == nullptr ? nullptr : container->GetContainerItemData();
}

std::shared_ptr<SaveSystem::ContainerItemData> SpawnRecords::ContainerCopy(
    const SaveSystem::ContainerItemData& templateRecord, ObjectType type, ObjectSort sort, int level) {
    auto copy = SaveSystem::ContainerItemData::CopyOf(templateRecord);
    // The kind asked for is written over whatever the template's record says; the rest comes from
    // the copy.
    copy->itemType = type;
    copy->itemSort = sort;
    copy->level = level;
    return copy;
}

std::shared_ptr<SaveSystem::AreaItemData> SpawnRecords::ItemRecord(ObjectType type, ObjectSort sort,
                                                                   int level) {
    auto record = std::make_shared<SaveSystem::AreaItemData>();
    record->itemType = type;
    record->itemSort = sort;
    record->level = level;
    return record;
}

std::shared_ptr<SaveSystem::AreaItemData> SpawnRecords::GetSpawnData(const SaveSystem::ObjectData& item) {
    const ObjectType type = item.itemType;
    switch (type) {
        case ObjectType::Trash:
        case ObjectType::Chest:
        case ObjectType::StarBox:
        case ObjectType::Box: {
            const std::string* prefab = TemplateOf(type, item.itemSort, item.level);
            const auto container = prefab ? TemplateContainer(*prefab) : nullptr;
            if (container != nullptr) {
                return ContainerCopy(*container, type, item.itemSort, item.level);
            }
            // Reached when the template is missing or carries no container data. The item still
            // gets a record of its kind, but without contents.
            return ItemRecord(type, item.itemSort, item.level);
        }
        case ObjectType::Basket: {
            // A basket without a sort draws a random breed. It is drawn once into a local so that
            // the basket and the dog inside it agree.
            const ObjectSort sort = item.itemSort == ObjectSort::None
                                        ? MergeUtility::RandomEnumValue(MergeEnumUtility::DogBreeds())
                                        : item.itemSort;
            auto basket = std::make_shared<SaveSystem::ContainerItemData>();
            basket->itemType = ObjectType::Basket;
            basket->itemSort = sort;
            basket->level = 1;
            basket->items.push_back(std::make_shared<SaveSystem::ObjectData>(ObjectType::Dog, sort, 1));
            return basket;
        }
        default:
            break;
    }
    // Residues are recognised by a predicate rather than by case labels, so they are handled after
    // the switch lets them through.
    if (MergeEnumUtility::IsResidueType(type)) {
        // Its own copy: the record handed in may be a container's content, which must stay the
        // container's.
        const auto* residue = dynamic_cast<const SaveSystem::AreaItemData*>(&item);
        if (residue == nullptr) {
            engine::Log::Error("A residue item needs its item record with its amount: " + item.ToString());
            return nullptr;
        }
        auto copy = ItemRecord(type, item.itemSort, item.level);
        if (const auto* amount = dynamic_cast<const ResidueAdditionalData*>(residue->additionalData.get())) {
            // Copied by value: if the source holds 30, the new record holds its own 30, and
            // changing one leaves the other alone.
            copy->additionalData = std::make_shared<ResidueAdditionalData>(*amount);
        } else {
            copy->additionalData = residue->additionalData;
        }
        return copy;
    }
    return ItemRecord(type, item.itemSort, item.level);
}

// As GetPrefab finds it, without a copy of its name.
const std::string* SpawnRecords::FindTemplate(ObjectType type, ObjectSort sort, int level) {
    const MetaGameObjects* catalogue = ScriptableAdapter::MetaGameObjects();
    const MetaObjectItem* entry = catalogue == nullptr ? nullptr : catalogue->Find(type, sort, level);
    // Points into the catalogue's entry, so it is valid only as long as that entry; null stands
    // for no catalogue, no entry or an empty name.
    return entry == nullptr || entry->prefab.empty() ? nullptr : &entry->prefab;
}

DragSize SpawnRecords::GetObjectDragSize(ObjectType type, ObjectSort sort, int level) {
    if (type == ObjectType::Dog || type == ObjectType::Puppy) {
        return DragSize::None;  // without a search of the catalogue
    }
    return GetObjectDragSize(type, FindTemplate(type, sort, level));
}

DragSize SpawnRecords::GetObjectDragSize(ObjectType type, const std::string* prefab) {
    // Checked here as well because this overload can be called directly with a template name.
    if (type == ObjectType::Dog || type == ObjectType::Puppy) {
        return DragSize::None;
    }
    if (prefab == nullptr) {
        return DragSize::One;
    }
    // A prototype sleeps as its template built it: its footprint is looked for once (a restore asks
    // for every item's). Known by the catalogue's own text of the name, so that asking again costs
    // no search by name; the name and the prototype kept beside it tell a stale answer (another
    // catalogue, another scene's prototypes).
    struct Known {
        std::string name;
        // Tests false once the prototype is gone, which makes the remembered size unusable.
        engine::Ref<engine::GameObject> prototype;
        DragSize size = DragSize::One;
    };
    static engine::PerWorld<std::unordered_map<const std::string*, Known>> footprints;
    // The key is an address, which may later hold another string, so a hit also needs equal text
    // and a live prototype. Otherwise the size is looked up again and the entry overwritten.
    if (const auto known = footprints->find(prefab);
        known != footprints->end() && known->second.name == *prefab && known->second.prototype) {
        return known->second.size;
    }
    engine::GameObject* prototype = TemplatePrototypes::Get(*prefab);
    if (prototype == nullptr) {
        // This fallback and the one below return before the map is written, so a failed lookup is
        // tried again on the next call.
        return DragSize::One;
    }
    const Map2DragNDrop::Map2dDragNDrop* dragNDrop =
        prototype->GetComponentInChildren<Map2DragNDrop::Map2dDragNDrop>(true);
    if (dragNDrop == nullptr) {
        engine::Log::Error("Map2dDragNDrop not found on '" + prototype->name() + "' prefab!");
        return DragSize::One;
    }
    (*footprints)[prefab] = Known{*prefab, prototype, dragNDrop->Size()};
    return dragNDrop->Size();
}

}  // namespace MetaWorld
