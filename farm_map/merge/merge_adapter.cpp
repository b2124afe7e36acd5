// The merge controller: following the focused item, the group check while it is dragged, and the
// merge on release.
//
// [SECTION] counts and events
// [SECTION] following the focus
// [SECTION] the group check
// [SECTION] the merge

#include "farm_map/merge/merge_adapter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/area_item_focus.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/i_container_data.h"
#include "farm_map/items/merge_vfx.h"
#include "farm_map/merge/merge_core.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/services/animal_creator.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld::MergeSystem {

using Map2DragNDrop::AreaItemDragNDrop;
using Records = std::vector<std::shared_ptr<SaveSystem::ObjectData>>;

namespace {

// The reference point of the draggable's contact point, or of its movable without one.
engine::Vector2 ContactOf(const AreaItemDragNDrop& dragNDrop) {
    const Map2DragNDrop::ContactPoint* contact = dragNDrop.ContactPoint();
    return contact != nullptr ? contact->PointV2() : engine::Vector2(dragNDrop.Movable().position());
}

// The items equal to the dragged one connected to the cells it would stand on if dropped now: its
// footprint at the cell under its reference point, where the grid places it and the merge spawns,
// and the four neighbours of each of those cells. Not its corner points: they follow the finger's
// offset into the cells left of and above the drop. Not one flood from one item either: two parts
// of a group may touch only through the drop cell.
std::vector<AreaItemDragNDrop*> GroupAtDrop(const Map2DragNDrop::Map2dGridManager& grid,
                                            const AreaItemDragNDrop& focus) {
    std::vector<AreaItemDragNDrop*> group;
    const WorldTilemapMeta* matrix = grid.Matrix();
    MetaWorldTile* drop = grid.FindAreaByWorldPosition(ContactOf(focus), false);
    // An empty result makes DragCheck drop the marked group, so a release off the grid merges
    // nothing.
    if (matrix == nullptr || drop == nullptr) {
        return group;
    }
    const std::vector<MetaWorldTile*> footprint = grid.GetQueue(drop, focus.Size(), false, false);
    // A copy, because the loop below appends to starts while it walks the footprint. With cells
    // (4,5) and (5,5), and all neighbours on the map, starts ends with 10 entries: the 2 cells and
    // 4 neighbours of each, the two cells among them again. Such repeats are harmless, as items
    // already in the group are skipped.
    std::vector<MetaWorldTile*> starts = footprint;
    for (const MetaWorldTile* cell : footprint) {
        const engine::Vector2Int p = cell->PositionOnTilemap();
        for (const engine::Vector2Int next :
             {engine::Vector2Int{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}}) {
            if (MetaWorldTile* neighbour = matrix->FindArea(next, true)) {
                starts.push_back(neighbour);
            }
        }
    }
    const auto inGroup = [&group](const Map2DragNDrop::Map2dDragNDrop* item) {
        return std::any_of(group.begin(), group.end(), [item](const AreaItemDragNDrop* member) {
            return static_cast<const Map2DragNDrop::Map2dDragNDrop*>(member) == item;
        });
    };
    for (MetaWorldTile* start : starts) {
        const Map2DragNDrop::Map2dDragNDrop* there = grid.FindDragNDropByTile(start);
        // An item found from an earlier cell has already brought in its connected items, so
        // searching from it again would add nothing.
        if (there == nullptr || inGroup(there)) {
            continue;
        }
        for (AreaItemDragNDrop* member : grid.FindMerge(focus, start)) {
            // Searches from different cells can meet the same item; it must enter once, since the
            // group's size decides the merge and its yield.
            if (!inGroup(member)) {
                group.push_back(member);
            }
        }
    }
    return group;
}

}  // namespace

// [SECTION] counts and events

std::pair<int, int> MergeAdapter::CountToSpawn(int merge) {
    // Rounds to the nearest third, so a remainder of 2 earns a further result and a remainder of 1
    // gives one item back: 3 gives {1, 0}, 4 gives {1, 1}, 5 gives {2, 0}, 7 gives {2, 1}. The
    // test below 1 is needed for 2, which would otherwise round up to a full result.
    const double thirds = static_cast<double>(merge) / 3.0;
    const int count = thirds < 1.0 ? 0 : static_cast<int>(std::lround(thirds));
    const int left = merge % 3 == 1 ? 1 : 0;
    return {count, left};
}

engine::Event<const MergeInfo&>& MergeAdapter::onBeforeMerge() {
    static engine::PerWorld<engine::Event<const MergeInfo&>> event("OnBeforeMerge");
    return *event;
}

engine::Event<const MergeInfo&>& MergeAdapter::onMerge() {
    static engine::PerWorld<engine::Event<const MergeInfo&>> event("OnMerge");
    return *event;
}

void MergeAdapter::OutsideMerge(const MergeInfo& info) {
    onMerge().Raise(info);
}

Services::IMapFacade* MergeAdapter::Map() {
    return Services::MapFacade::Installed();
}

std::vector<AreaItemDragNDrop*> MergeAdapter::MergeGroup() const {
    std::vector<AreaItemDragNDrop*> group;
    for (const auto& ref : _mergeDragNDrops) {
        // Members destroyed since the last check are left out, so the list can be shorter than the
        // stored one; OnRelease counts it again for that reason.
        if (AreaItemDragNDrop* item = ref.Get()) {
            group.push_back(item);
        }
    }
    return group;
}

// [SECTION] following the focus

void MergeAdapter::OnEnable() {
    onFocused_ = AreaItemFocus::Focused().Subscribe(
        [this](Map2DragNDrop::Map2dDragNDrop& dragNDrop) { OnFocused(dragNDrop); });
}

void MergeAdapter::OnDisable() {
    // The handlers capture this object, so none of the three subscriptions may stay while it is
    // disabled.
    onFocused_.Reset();
    onDrag_.Reset();
    onAlfaRelease_.Reset();
}

void MergeAdapter::OnFocused(Map2DragNDrop::Map2dDragNDrop& dragNDrop) {
    // The previous item's subscriptions go before the cast is tested, so a focus of the wrong type
    // leaves neither the old item nor its handlers behind.
    onDrag_.Reset();
    onAlfaRelease_.Reset();
    auto* item = dynamic_cast<AreaItemDragNDrop*>(&dragNDrop);
    _focusDragNDrop = item;
    if (item == nullptr) {
        engine::Log::Error("Error cast dragNDrop to AreaItemDragNDrop");
        return;
    }
    onDrag_ = item->Drag().Subscribe([this](engine::Vector2) { DragCheck(); });
    onAlfaRelease_ = item->AlfaRelease().Subscribe([this](Map2DragNDrop::Map2dDragNDrop&) { OnRelease(); });
}

// [SECTION] the group check

const MergeableData* MergeAdapter::RuleOf(const AreaItemDragNDrop& dragNDrop) const {
    // Null stands for no rules, no grid item or no rule for this kind and level; callers treat
    // them alike and do not merge.
    const MergeData* rules = ScriptableAdapter::MergeData();
    const GridItem* item = dragNDrop.GridItem();
    return rules == nullptr || item == nullptr ? nullptr : rules->GetMergeableData(*item);
}

void MergeAdapter::DragCheck() {
    // The search is costly for every drag event, so it runs only once the delay has fallen below
    // zero. The delay counts down in these calls alone, by one frame's time each.
    _updateDelay -= engine::Time::deltaTime();
    if (_updateDelay >= 0.0f) {
        return;
    }
    _updateDelay = UpdateDelay;
    AreaItemDragNDrop* focus = _focusDragNDrop.Get();
    Services::IMapFacade* map = Map();
    Map2DragNDrop::Map2dGridManager* grid = map == nullptr ? nullptr : map->GridManager();
    const MergeableData* rule = focus == nullptr ? nullptr : RuleOf(*focus);
    if (rule == nullptr || grid == nullptr) {
        return;
    }
    std::vector<AreaItemDragNDrop*> group = GroupAtDrop(*grid, *focus);
    if (group.empty()) {
        ClearMergeData();
        return;
    }
    // The dragged item counts towards the required amount: where the rule asks for 3, two
    // neighbours are enough.
    group.push_back(focus);
    // The old group is dropped before the new one is marked, so items that are no longer in reach
    // lose their marker. If the new group is too small, the cleared state stays and a release does
    // not merge.
    ClearMergeData();
    if (static_cast<int>(group.size()) < rule->requiredAmountToMerge) {
        return;
    }
    for (AreaItemDragNDrop* member : group) {
        _mergeDragNDrops.emplace_back(member);
        if (AreaItemFocus* marker = member->ItemFocus()) {
            marker->ShowMergeFocus(*focus);
        }
    }
    // Set only for a group that reached the required amount; OnRelease takes it as leave to try
    // the merge.
    _isMergeFocus = true;
}

void MergeAdapter::ClearMergeData() {
    AreaItemDragNDrop* focus = _focusDragNDrop.Get();
    if (focus != nullptr) {
        // Takes back the mark MergeItems sets before its checks. After a refused merge the grid
        // would otherwise skip placing the item that was just dropped.
        focus->SetIsDestroying(false);
    }
    if (!_mergeDragNDrops.empty()) {
        // The markers are hidden before the list is cleared, as the list is the only way back to
        // those items here.
        for (AreaItemDragNDrop* member : MergeGroup()) {
            if (member == focus) {
                continue;
            }
            if (AreaItemFocus* marker = member->ItemFocus()) {
                marker->HideMergeFocus();
            }
        }
        _mergeDragNDrops.clear();
    }
    _isMergeFocus = false;
}

void MergeAdapter::OnRelease() {
    AreaItemDragNDrop* focus = _focusDragNDrop.Get();
    if (!_isMergeFocus || focus == nullptr) {
        ClearMergeData();
        return;
    }
    // The group dates from the last delayed check, so the rule and the number of living members
    // are tested again. After a successful merge nothing is cleared here: MergeItems has reset the
    // group itself, and the dragged item must keep its destroying mark.
    const MergeableData* rule = RuleOf(*focus);
    const std::vector<AreaItemDragNDrop*> group = MergeGroup();
    if (rule == nullptr || static_cast<int>(group.size()) < rule->requiredAmountToMerge ||
        !MergeItems(group, *rule)) {
        ClearMergeData();
    }
}

// [SECTION] the merge

bool MergeAdapter::MergeItems(const std::vector<AreaItemDragNDrop*>& items, const MergeableData& rule) {
    AreaItemDragNDrop* focus = _focusDragNDrop.Get();
    Services::IMapFacade* map = Map();
    Map2DragNDrop::Map2dGridManager* grid = map == nullptr ? nullptr : map->GridManager();
    GridItem* dragged = focus == nullptr ? nullptr : focus->GridItem();
    if (dragged == nullptr || grid == nullptr) {
        return false;
    }
    // The grid skips the placement of an item marked so on this release.
    focus->SetIsDestroying(true);

    const engine::Vector2 drop = ContactOf(*focus);
    // The spawn point is the centre of the choice for all that follows: the cell under the contact
    // point, else the nearest one found for a single-cell item, else the bare drop position.
    MetaWorldTile* spawnCell = grid->FindAreaByWorldPosition(drop, true);
    if (spawnCell == nullptr) {
        spawnCell = grid->FindNearestTile(drop, {}, Map2DragNDrop::DragSize::One, true);
    }
    const engine::Vector2 spawnPosition =
        spawnCell != nullptr ? engine::Vector2(spawnCell->WorldPosition()) : drop;

    const ObjectType spawnType = dragged->ItemType();
    const ObjectSort spawnSort = dragged->ItemSort();
    const int merge = static_cast<int>(items.size());
    const auto [count, left] = CountToSpawn(merge);
    // Nothing but the destroying mark has changed so far, and OnRelease undoes that. A group of 2
    // stops here even where a rule asks for only 2.
    if (count <= 0) {
        return false;
    }
    MergeInfo info;
    info.Amount = count;
    info.ItemSort = spawnSort;
    info.ItemType = spawnType;
    info.LeftCount = left;
    info.Level = dragged->Level();
    info.MergingCount = merge;
    info.Position = {drop.x, drop.y, 0.0f};
    info.SpawnLevel = rule.spawnLevel;

    // What the merge yields, each entry `count` times.
    Records results;
    // These kinds yield what they contain instead of an item of the next level.
    const bool contentsMerge =
        (spawnType == ObjectType::Trash && MergeCore::IsTrashOnMerge(dragged->GetObjectData())) ||
        spawnType == ObjectType::Thistle;
    if (contentsMerge) {
        auto* container = dynamic_cast<IContainerData*>(dragged);
        const auto record = container == nullptr ? nullptr : container->GetContainerItemData();
        if (record == nullptr) {
            engine::Log::Error("Invalid cast GridItem to IContainerData");
            return false;
        }
        // Copies the list but shares its records: the entries outlive the dragged item, and the
        // removal of nulls below leaves the container's own list alone.
        results = record->items;
    } else {
        const std::optional<AdditionalSpawnData>& extras = dragged->AdditionalData();
        if (extras && extras->spawnItemsOnMerge) {
            results = extras->itemsToSpawn;
        }
        // The grown item is left out only when the extras are spawned on merge and also stop the
        // growth. With two extras that do not stop it and a count of 2, the three entries give six
        // objects.
        if (!extras || !extras->spawnItemsOnMerge || !extras->stopToGrow) {
            results.push_back(
                std::make_shared<SaveSystem::ObjectData>(spawnType, spawnSort, rule.spawnLevel));
        }
    }
    // The loops below dereference each entry without a test.
    std::erase(results, nullptr);
    // Keeps the dragged item's present level, because a leftover has not merged.
    const auto leftover = std::make_shared<SaveSystem::ObjectData>(spawnType, spawnSort, dragged->Level());

    // Everything that will stand on cells, checked at once; the group's cells are about to be free.
    Records placed;
    for (const auto& result : results) {
        // Animals take no cell and a basket is replaced by its animals, so counting either could
        // refuse a merge that fits. For a group of 7 with one ordinary result, the list holds two
        // results and one leftover.
        if (result->itemType != ObjectType::Basket && !MergeEnumUtility::IsAnimal(result->itemType)) {
            placed.insert(placed.end(), static_cast<size_t>(count), result);
        }
    }
    placed.insert(placed.end(), static_cast<size_t>(left), leftover);
    std::vector<MetaWorldTile*> groupCells;
    // Goes through cells rather than items, so a member that covers several cells contributes each
    // of them. Both sides are compared as IGridItem pointers, the type the cell stores.
    for (MetaWorldTile* cell : grid->Areas()) {
        const IGridItem* occupant = cell->IsOccupied() ? cell->OccupiedItem() : nullptr;
        if (occupant != nullptr &&
            std::any_of(items.begin(), items.end(), [&](const AreaItemDragNDrop* member) {
                return static_cast<const IGridItem*>(member->GridItem()) == occupant;
            })) {
            groupCells.push_back(cell);
        }
    }
    // The last point at which the merge can be refused; past it the group is destroyed and the
    // function returns true.
    if (!map->CanSpawnObjects(placed, groupCells, true)) {
        return false;
    }

    // Raised while the group still stands on the map, so listeners can look at the items about to
    // go.
    onBeforeMerge().Raise(info);
    // Destroyed before anything is spawned, to free the cells the room check counted as free. The
    // dragged item and its draggable are still read below, so they must stay readable until this
    // function returns.
    grid->DestroyAreaItem(items);
    // Reset by hand instead of through ClearMergeData, which would take the destroying mark off
    // the dragged item.
    _mergeDragNDrops.clear();
    _isMergeFocus = false;

    // The Merge mode tells new items where they come from; Warehouse::OnCreate, for one, chooses
    // between Merge and Create by it.
    const SpawnPrefs prefs(nullptr, SpawnPositionMode::WorldPosition, false, SpawnFromMode::Merge,
                           SpawnMoveMode::Default, {});
    // Stays null for other kinds, and a basket among their results then creates nothing.
    auto* basket =
        dragged->ItemType() == ObjectType::Basket ? dynamic_cast<IContainerData*>(dragged) : nullptr;
    const auto animals = basket == nullptr ? nullptr : basket->GetContainerItemData();
    for (const auto& result : results) {
        if (result->itemType == ObjectType::Basket) {
            // A basket merge brings the dragged basket's animals instead.
            for (int i = 0; animals != nullptr && i < count; ++i) {
                // The whole list is repeated for each result: a basket with one dog gives one dog
                // for a group of 3 and two for a group of 6.
                for (const auto& animal : animals->items) {
                    if (animal != nullptr) {
                        (void)Services::AnimalCreator::CreateAnimal(animal->itemType, animal->level,
                                                                    animal->itemSort, spawnPosition);
                    }
                }
            }
            continue;
        }
        // Each copy asks for the same position; the room check above covered them all together.
        for (int i = 0; i < count; ++i) {
            (void)map->InstantiateAreaItemOnPosition(*result, spawnPosition, true, false, &prefs);
        }
    }
    for (int i = 0; i < left; ++i) {
        (void)map->InstantiateAreaItemOnPosition(*leftover, spawnPosition, false, false, &prefs);
    }
    // The effect is optional, and its absence does not hold back the event below.
    if (MergeVFX* effects = MergeVFX::Instance()) {
        effects->Play(ContactOf(*focus));
    }
    // Read again after the spawning, so OnMerge reports the contact point as it is now, while
    // OnBeforeMerge carried the one taken at the drop.
    const engine::Vector2 contact = ContactOf(*focus);
    info.Position = {contact.x, contact.y, 0.0f};
    onMerge().Raise(info);
    return true;
}

}  // namespace MetaWorld::MergeSystem
