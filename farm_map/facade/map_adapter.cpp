// The map facade's spawns, its room checks and the shop's purchases.
//
// [SECTION] helpers
// [SECTION] instance and scene data
// [SECTION] making an item
// [SECTION] spawns
// [SECTION] records for new items
// [SECTION] shop
// [SECTION] tips and highlights
// [SECTION] room

#include "farm_map/facade/map_adapter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/type_cast.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/i_container_data.h"
#include "farm_map/items/spawn_records.h"
#include "farm_map/merge/merge_adapter.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/merge/merge_utility.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "foundation/kit/y_extensions.h"

namespace MetaWorld {

using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::DragSize;
using Map2DragNDrop::Map2dDragNDrop;
using Map2DragNDrop::Map2dGridManager;

// [SECTION] helpers
namespace {

// One slot per world, written in Awake. The static spawns and room checks reach the adapter
// through it, and each of them tests for null before going on.
engine::PerWorld<engine::Ref<MapAdapter>> g_instance;

}  // namespace

// [SECTION] instance and scene data

engine::Event<const SaveSystem::ObjectData&>& MapAdapter::onStoreBuy() {
    // A function-local static is built on first use, so a subscriber does not depend on the
    // initialization order of the source files. Each world gets its own event.
    static engine::PerWorld<engine::Event<const SaveSystem::ObjectData&>> event("OnStoreBuy");
    return *event;
}

MapAdapter* MapAdapter::Instance() {
    return g_instance->Get();
}

void MapAdapter::Awake() {
    // The save system starts before the instance is published, so whatever BeginFarm calls does
    // not yet get this adapter from Instance(). The two lookups at the end only fill the caches
    // early; their results are not needed here.
    SaveSystem::SaveSystemAdapter::BeginFarm();
    *g_instance = this;
    OpenDoor();
    (void)GridManager();
    (void)PlayerHelper();
}

void MapAdapter::OnDestroy() {
    CloseDoor();
}

void MapAdapter::OnEnable() {
    // The callbacks capture this, so the subscriptions must not outlive the enabled state:
    // OnDisable resets all three. A purchase raised while the adapter is disabled therefore makes
    // no item.
    onBuyItem_ = Services::ShopPurchases::OnBuyItem().Subscribe(
        [this](const Services::ShopItemShortInfo& item) { OnBuyBuild(item); });
    using Prototype::CurrencySystem::CurrencySettings;
    balanceAdded_ =
        CurrencySettings::OnAdd().Subscribe([this](const std::string&, int) { OnBalanceChanged(); });
    balanceSpent_ =
        CurrencySettings::OnSpend().Subscribe([this](const std::string&, int) { OnBalanceChanged(); });
}

void MapAdapter::OnDisable() {
    onBuyItem_.Reset();
    balanceAdded_.Reset();
    balanceSpent_.Reset();
    saveAtEndOfFrame_ = false;  // its routine ends with the object's activity
}

Map2dGridManager* MapAdapter::GridManager() const {
    // Asked several times for every item made: the live grid is looked up once.
    if (Map2dGridManager* grid = gridManager_.Get()) {
        return grid;
    }
    // Reached on the first call and again whenever the kept reference gives null. A search that
    // finds nothing stores null, so the next call simply searches again.
    gridManager_ = engine::FindObjectOfType<Map2dGridManager>();
    return gridManager_.Get();
}

MapPlayerHelper* MapAdapter::PlayerHelper() const {
    if (!playerHelper_) {
        playerHelper_ = engine::FindObjectOfType<MapPlayerHelper>();
    }
    return playerHelper_.Get();
}

WorldAreas* MapAdapter::Regions() const {
    if (!regions_) {
        regions_ = engine::FindObjectOfType<WorldAreas>();
    }
    return regions_.Get();
}

void MapAdapter::SetSpawnAreaItemPoint(engine::Transform* point) {
    spawnAreaItemPoint_ = point == nullptr ? nullptr : &point->gameObject();
}

void MapAdapter::SetExceptionAnimalSpawnPosition(engine::Transform* point) {
    exceptionAnimalSpawnPosition_ = point == nullptr ? nullptr : &point->gameObject();
}

engine::Vector3 MapAdapter::SpawnAreaItemPoint() const {
    // Without a point in the scene a new item starts at the world origin. That is only where it
    // first stands, because the spawns that use this point put the item on the grid afterwards;
    // with no camera, the screen centre spawn also looks for the nearest cell from here.
    const engine::GameObject* point = spawnAreaItemPoint_.Get();
    return point == nullptr ? engine::Vector3::zero() : point->transform().position();
}

engine::Vector2 MapAdapter::ExceptionAnimalSpawnPosition() const {
    const engine::GameObject* point = exceptionAnimalSpawnPosition_.Get();
    return point == nullptr ? engine::Vector2::zero() : engine::Vector2(point->transform().position());
}

// [SECTION] making an item

Map2dDragNDrop* MapAdapter::InstantiateDragNDrop(ObjectType itemType, int level, ObjectSort objectSort,
                                                 const SpawnPrefs* spawnPrefs, const std::string* prefab) {
    Map2dGridManager* grid = GridManager();
    // A caller that has already found the template passes it in and saves a second catalogue
    // lookup. A null from TemplateOf ends the spawn below, before the grid hears of it.
    if (prefab == nullptr) {
        prefab = SpawnRecords::TemplateOf(itemType, objectSort, level);
    }
    if (grid == nullptr || !prefab) {
        if (grid == nullptr) {
            engine::Log::Error("No grid to put " + SpawnRecords::KindText(itemType, objectSort, level) +
                               " on");
        }
        return nullptr;
    }
    // The grid is told twice: here, before the object exists, and through AddDragNDrop once it is
    // made and checked. If the template cannot be made or has the wrong draggable, the second call
    // never comes, so the first one does not promise an item.
    grid->BeforeSpawnDragNDrop(itemType, level, objectSort, spawnPrefs);
    engine::Transform* holder = grid->DragNDropsHolder();
    engine::GameObject* object =
        engine::Resources::Instantiate(*prefab, holder == nullptr ? nullptr : &holder->gameObject()).Get();
    if (object == nullptr) {
        engine::Log::Error("The template '" + *prefab + "' could not be made");
        return nullptr;
    }
    // Checked before it is registered: the registry holds map items only.
    auto* dragNDrop =
        engine::FastCast<AreaItemDragNDrop>(object->GetComponentInChildren<Map2dDragNDrop>(true));
    if (dragNDrop == nullptr) {
        engine::Log::Error("Error cast dragNDrop to AreaItemDragNDrop");
        // The object already hangs under the grid's holder, so returning without destroying it
        // would leave something on the map that the registry does not know.
        engine::Destroy(object);
        return nullptr;
    }
    grid->AddDragNDrop(*dragNDrop, spawnPrefs);
    return dragNDrop;
}

// Makes and registers the object, moves it to the position, then gives its item the record. The
// result is not on a cell yet: each caller here follows with a placement on the grid and passes
// the outcome to Settle. Null means nothing was made.
AreaItemDragNDrop* MapAdapter::InstantiateAreaItem(const std::shared_ptr<SaveSystem::ObjectData>& itemData,
                                                   engine::Vector3 position, bool isNew,
                                                   const SpawnPrefs* spawnPrefs, const std::string* prefab) {
    if (itemData == nullptr) {
        engine::Log::Error("No record to make a map item of");
        return nullptr;
    }
    // The static cast relies on InstantiateDragNDrop returning either null or a draggable that
    // passed its cast to AreaItemDragNDrop. If that check were loosened, this line would have
    // undefined behaviour.
    auto* dragNDrop = static_cast<AreaItemDragNDrop*>(
        InstantiateDragNDrop(itemData->itemType, itemData->level, itemData->itemSort, spawnPrefs, prefab));
    if (dragNDrop == nullptr) {
        return nullptr;
    }
    // A quick move is finished when it returns, so OnCreate already finds the item at its position
    // and no glide is left running.
    dragNDrop->AutoMove(position, true);
    if (GridItem* item = dragNDrop->GridItem()) {
        item->OnCreate(itemData, isNew, spawnPrefs);
    }
    return dragNDrop;
}

// When the scene has a player helper, its answer is final and the grid is not asked here. The
// plain search for a free footprint only stands in for an absent helper.
bool MapAdapter::HasRoomFor(const SaveSystem::ObjectData& record) {
    if (MapPlayerHelper* helper = PlayerHelper()) {
        return helper->CanSpawnObject(record, true);
    }
    return HasFreeSpace(GetObjectDragSize(record));
}

// The cheap room check for a record that knows its cell. False does not mean the map is full, only
// that this exact place will not do, so the caller goes on to HasRoomFor.
bool MapAdapter::OwnCellsFree(const SaveSystem::AreaItemData& record, DragSize size) const {
    const Map2dGridManager* grid = GridManager();
    const WorldTilemapMeta* matrix = grid == nullptr ? nullptr : grid->Matrix();
    MetaWorldTile* cell = matrix == nullptr ? nullptr : matrix->FindArea(record.GridPosition(), true);
    if (cell == nullptr || cell->IsOccupied()) {
        return false;
    }
    // The queue must hold the whole footprint: for a size of 4 cells, a queue of 3 gives false.
    // The grid needs no test here, because a null grid gives a null matrix and then a null cell,
    // which has already returned above.
    return static_cast<int>(grid->GetQueue(cell, size, true, true).size()) ==
           Map2DragNDrop::Map2dDragNDropCore::GetDragSizeCount(size);
}

// Last step of every spawn. It hands the placement result back unchanged, so callers can return it
// directly; after false the item has been told to destroy itself and must not be used further.
bool MapAdapter::Settle(AreaItemDragNDrop& item, bool placed) {
    if (!placed) {
        // Room was found before it was made, so this is rare: the item does not stay off the grid.
        engine::Log::Error("'" + item.gameObject().name() + "' found no cell and is taken off the map");
        if (GridItem* gridItem = item.GridItem()) {
            gridItem->SelfDestroy();
        }
    }
    return placed;
}

// [SECTION] spawns

bool MapAdapter::InstantiateAreaItemOnSelfGridPosition(
    const std::shared_ptr<SaveSystem::ObjectData>& itemData, bool isNewObject, const SpawnPrefs* spawnPrefs) {
    MapAdapter* adapter = Instance();
    auto record = engine::FastPointerCast<SaveSystem::AreaItemData>(itemData);
    if (adapter == nullptr || record == nullptr) {
        engine::Log::Error(adapter == nullptr
                               ? "No map to put an item on"
                               : "Invalid cast of the record to AreaItemData: not an item record");
        return false;
    }
    // Its own cells free: room without a search of the whole map (a restore asks for every item).
    // The catalogue is searched once for the footprint and the template both.
    const std::string* prefab = SpawnRecords::FindTemplate(record->itemType, record->itemSort, record->level);
    // The record is refused only when both tests fail. The order matters for cost: when its own
    // cells are free, the second test is not run at all.
    if (!adapter->OwnCellsFree(*record, SpawnRecords::GetObjectDragSize(record->itemType, prefab)) &&
        !adapter->HasRoomFor(*record)) {
        return false;
    }
    // A null prefab is not refused here. InstantiateDragNDrop then asks TemplateOf itself and
    // gives null if that finds nothing either.
    AreaItemDragNDrop* item =
        adapter->InstantiateAreaItem(record, adapter->SpawnAreaItemPoint(), isNewObject, spawnPrefs, prefab);
    // The null test comes first for two reasons: Settle needs an item, and a made item proves that
    // a grid was found, which is why GridManager() is used unchecked on the next line.
    return item != nullptr &&
           adapter->Settle(*item, adapter->GridManager()->PutOnGrid(*item, record->GridPosition(), true));
}

AreaItemDragNDrop* MapAdapter::InstantiateAreaItemInScreenCenter(
    const std::shared_ptr<SaveSystem::ObjectData>& data, bool isNewObject, const SpawnPrefs* spawnPrefs) {
    // A null pointer and a bare ObjectData both give null here and are refused. Unlike
    // SpawnOnPosition, this spawn needs a full item record.
    auto record = std::dynamic_pointer_cast<SaveSystem::AreaItemData>(data);
    if (record == nullptr) {
        engine::Log::Error("Invalid cast of the record to AreaItemData: not an item record");
        return nullptr;
    }
    // Room is checked before anything is made, so a full map costs no object and the grid gets no
    // notice of a spawn.
    if (!HasRoomFor(*record)) {
        return nullptr;
    }
    AreaItemDragNDrop* item = InstantiateAreaItem(record, SpawnAreaItemPoint(), isNewObject, spawnPrefs);
    if (item == nullptr) {
        return nullptr;
    }
    Map2dGridManager& grid = *GridManager();
    const engine::Camera* camera = item->MainCamera();
    bool placed = false;
    // The target is chosen from the most to the least exact. No camera: the cell nearest the spawn
    // point. The centre ray hits a tile: that hit itself. It hits something else: the cell nearest
    // the hit point. It hits nothing: the cell nearest the world point under the screen centre.
    if (camera == nullptr) {
        placed = grid.PutOnGridNearestPoint(*item, engine::Vector2(SpawnAreaItemPoint()), true, false);
    } else {
        // The sizes become floats before the division, so an odd size keeps its half: a screen
        // 1125 wide gives 562.5, where integer division would give 562.
        const engine::Vector3 centre{static_cast<float>(engine::Screen::width()) / 2.0f,
                                     static_cast<float>(engine::Screen::height()) / 2.0f, 0.0f};
        const engine::RaycastHit2D hit = Zeth::YExtensions::TouchToRaycastHit(*camera, centre, "");
        if (hit.collider != nullptr && hit.collider->gameObject().GetComponent<MetaWorldTile>() != nullptr) {
            placed = grid.PutOnGrid(*item, hit, true, false);
        } else {
            const engine::Vector2 point =
                hit.collider != nullptr ? hit.point : engine::Vector2(camera->ScreenToWorldPoint(centre));
            placed = grid.PutOnGridNearestPoint(*item, point, true, false);
        }
    }
    // An item that found no cell is not returned, so a caller never holds one that Settle is
    // taking off the map.
    return Settle(*item, placed) ? item : nullptr;
}

void MapAdapter::InstantiateAreaItemInScreenCenterFromPrefab(const SpawnPrefs& spawnPrefs) {
    // The description holds its data behind an interface, so the identity is reached by a dynamic
    // cast. An empty description and one holding some other kind of data both give null and end in
    // the error below.
    const auto* wanted = dynamic_cast<const SaveSystem::ObjectData*>(spawnPrefs.DatInterface.get());
    if (wanted == nullptr) {
        engine::Log::Error("The spawn description names no item to make");
        return;
    }
    const ObjectType type = wanted->itemType;
    const ObjectSort sort = wanted->itemSort;
    const int level = wanted->level;
    const std::string* prefab = SpawnRecords::TemplateOf(type, sort, level);
    if (!prefab) {
        return;
    }
    // Only the container group is spawned as new and with the spawn description. Other types go in
    // below with false and no description, and that is what the grid's spawn calls and the item's
    // OnCreate receive.
    if (MergeEnumUtility::IsContainerGroup(type)) {
        // Belonging to the container group does not guarantee container data in the template.
        // Without it the item gets a plain record instead of being refused.
        const auto container = SpawnRecords::TemplateContainer(*prefab);
        const std::shared_ptr<SaveSystem::AreaItemData> record =
            container != nullptr ? SpawnRecords::ContainerCopy(*container, type, sort, level)
                                 : SpawnRecords::ItemRecord(type, sort, level);
        (void)InstantiateAreaItemInScreenCenter(record, true, &spawnPrefs);
        return;
    }
    (void)InstantiateAreaItemInScreenCenter(SpawnRecords::ItemRecord(type, sort, level), false, nullptr);
}

// Common end of the position overloads. The record is dereferenced at once and must not be null:
// one overload makes it, the other tests it. The item starts at the position itself with z 0, so a
// placement that is not quick begins there rather than at the spawn point.
bool MapAdapter::SpawnOnPosition(const std::shared_ptr<SaveSystem::ObjectData>& record,
                                 engine::Vector2 position, bool isNew, bool quick,
                                 const SpawnPrefs* spawnPrefs) {
    if (!HasRoomFor(*record)) {
        return false;
    }
    AreaItemDragNDrop* item = InstantiateAreaItem(record, {position.x, position.y, 0.0f}, isNew, spawnPrefs);
    return item != nullptr && Settle(*item, GridManager()->PutOnGrid(*item, position, quick, false));
}

bool MapAdapter::InstantiateAreaItemOnPosition(ObjectType type, ObjectSort sort, int level,
                                               engine::Vector2 position, bool isNew, bool quick,
                                               const SpawnPrefs* spawnPrefs) {
    MapAdapter* adapter = Instance();
    if (adapter == nullptr) {
        engine::Log::Error("No map to put an item on");
        return false;
    }
    // A bare identity: the item makes its own record.
    return adapter->SpawnOnPosition(std::make_shared<SaveSystem::ObjectData>(type, sort, level), position,
                                    isNew, quick, spawnPrefs);
}

bool MapAdapter::InstantiateAreaItemOnPosition(const SaveSystem::ObjectData& objectData,
                                               engine::Vector2 position, bool isNew, bool quick,
                                               const SpawnPrefs* spawnPrefs) {
    const std::shared_ptr<SaveSystem::AreaItemData> record = GetSpawnData(objectData);
    // The test keeps a null record away from the overload for item records, which would log an
    // error. Here it just gives false.
    return record != nullptr && InstantiateAreaItemOnPosition(record, position, isNew, quick, spawnPrefs);
}

bool MapAdapter::InstantiateAreaItemOnPosition(const std::shared_ptr<SaveSystem::AreaItemData>& itemData,
                                               engine::Vector2 position, bool isNew, bool quick,
                                               const SpawnPrefs* spawnPrefs) {
    MapAdapter* adapter = Instance();
    if (adapter == nullptr || itemData == nullptr) {
        engine::Log::Error(adapter == nullptr ? "No map to put an item on"
                                              : "No record to make a map item of");
        return false;
    }
    return adapter->SpawnOnPosition(itemData, position, isNew, quick, spawnPrefs);
}

void MapAdapter::SpawnItemFromPrefab(ObjectType type, ObjectSort sort, int level,
                                     const SpawnPrefs* spawnPrefs) {
    MapAdapter* adapter = Instance();
    // A residue is made at level 1 without a sort whatever was asked: its template is that one.
    const bool residue = MergeEnumUtility::IsResidueType(type);
    // The template must match the record made further down. A residue asked for at level 5 with a
    // sort is looked up at level 1 without one, and its record is built with the same values.
    const std::string* prefab = residue ? SpawnRecords::TemplateOf(type, ObjectSort::None, 1)
                                        : SpawnRecords::TemplateOf(type, sort, level);
    if (adapter == nullptr || !prefab) {
        if (adapter == nullptr) {
            engine::Log::Error("No map to put an item on");
        }
        return;
    }
    std::shared_ptr<SaveSystem::AreaItemData> record;
    bool isNew = true;
    // Container data is tested before the residue case, so a template that carries it takes this
    // branch for any type and keeps the asked sort and level. Containers and residues stay marked
    // as new; only a plain item clears the flag.
    if (const auto container = SpawnRecords::TemplateContainer(*prefab)) {
        record = SpawnRecords::ContainerCopy(*container, type, sort, level);
    } else if (residue) {
        record = SpawnRecords::ItemRecord(type, ObjectSort::None, 1);
        // The amount and currency must be on the record before the spawn, because the item
        // receives its record in OnCreate while it is being made.
        record->additionalData = std::make_shared<ResidueAdditionalData>(
            kResidueAmount, MergeEnumUtility::ConvertTypeToCurrency(type));
    } else {
        record = SpawnRecords::ItemRecord(type, sort, level);
        isNew = false;
    }
    (void)adapter->InstantiateAreaItemInScreenCenter(record, isNew, spawnPrefs);
}

// Gives the tile exactly under the screen centre and looks no further: no main camera, no hit, or
// a hit on an object without a tile of its own all give null. The screen centre spawn instead
// falls back to the nearest cell.
MetaWorldTile* MapAdapter::GetScreenCenterArea() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return nullptr;
    }
    const engine::Vector3 centre{static_cast<float>(engine::Screen::width()) / 2.0f,
                                 static_cast<float>(engine::Screen::height()) / 2.0f, 0.0f};
    const engine::RaycastHit2D hit = Zeth::YExtensions::TouchToRaycastHit(*camera, centre, "");
    return hit.collider == nullptr ? nullptr : hit.collider->gameObject().GetComponent<MetaWorldTile>();
}

// [SECTION] records for new items

std::shared_ptr<SaveSystem::AreaItemData> MapAdapter::GetSpawnData(const SaveSystem::ObjectData& item) {
    return SpawnRecords::GetSpawnData(item);
}

// [SECTION] shop

void MapAdapter::OnBuyBuild(const Services::ShopItemShortInfo& item) {
    const Services::ShopItem& shopItem = item.settings;
    switch (shopItem.objectType) {
        case Services::ShopObjectType::Builds:
            OnBuyBuild(shopItem);
            break;
        case Services::ShopObjectType::Basket:
            OnBuyBasket(shopItem);
            break;
        default:
            break;
    }
    // Raised for every purchase, including kinds that make no item here and purchases whose item
    // found no room, since the handlers report nothing back. It comes after the spawn, so an item
    // that was placed is already on the grid when listeners run. The stage is passed as the level.
    onStoreBuy().Raise(SaveSystem::ObjectData(shopItem.type, shopItem.sort, shopItem.stage));
}

void MapAdapter::OnBuyBuild(const Services::ShopItem& shopItem) {
    if (!SpawnRecords::TemplateOf(shopItem.type, shopItem.sort, shopItem.stage)) {
        return;
    }
    const auto record = SpawnRecords::ItemRecord(shopItem.type, shopItem.sort, shopItem.stage);
    // The description and the spawn are given the same record, so the grid's spawn calls and the
    // item's OnCreate are told of the same purchase.
    const SpawnPrefs prefs(record, SpawnPositionMode::ScreenCenter, false, SpawnFromMode::Buy,
                           SpawnMoveMode::Instantly, {});
    (void)InstantiateAreaItemInScreenCenter(record, true, &prefs);
}

void MapAdapter::OnBuyBasket(const Services::ShopItem& shopItem) {
    const std::string* prefab = SpawnRecords::TemplateOf(ObjectType::Basket, shopItem.sort, 1);
    if (!prefab) {
        return;
    }
    const auto container = SpawnRecords::TemplateContainer(*prefab);
    // A basket without container data is refused, while the spawn from a description falls back to
    // a plain record in that case.
    if (container == nullptr) {
        engine::Log::Error("IContainerData not found in the '" +
                           SpawnRecords::KindText(ObjectType::Basket, shopItem.sort, shopItem.stage) + "'");
        return;
    }
    const auto record =
        SpawnRecords::ContainerCopy(*container, ObjectType::Basket, shopItem.sort, shopItem.stage);
    const SpawnPrefs prefs(record, SpawnPositionMode::ScreenCenter, false, SpawnFromMode::Buy,
                           SpawnMoveMode::Instantly, {});
    (void)InstantiateAreaItemInScreenCenter(record, true, &prefs);
}

void MapAdapter::PlayAreaLockVFX(engine::Vector2 position) {
    const MapAdapter* adapter = Instance();
    // The effect is optional: without an adapter or a pool the call does nothing.
    if (AreaLocksVFX* pool = adapter == nullptr ? nullptr : adapter->areaLocksVFX_.Get()) {
        pool->Play(position);
    }
}

// [SECTION] tips and highlights

std::vector<GridItem*> MapAdapter::AllItems() const {
    // Collected anew on each call from the grid's registry. Draggables without an item are left
    // out, so loops over the result need no null test; without a grid the list is empty.
    std::vector<GridItem*> items;
    if (const Map2dGridManager* grid = GridManager()) {
        for (AreaItemDragNDrop* dragNDrop : grid->GetItemDragNDropsOfType<AreaItemDragNDrop>()) {
            if (GridItem* item = dragNDrop->GridItem()) {
                items.push_back(item);
            }
        }
    }
    return items;
}

std::vector<GridItem*> MapAdapter::MatchingItems(ObjectType type, ObjectSort sort, int level,
                                                 bool anySort) const {
    std::vector<GridItem*> items = AllItems();
    // Level -1 matches every level, and anySort drops the sort test. With items of one type and
    // sort at levels 1, 2 and 2, asking for level 2 keeps two of them and asking for -1 keeps all
    // three.
    std::erase_if(items, [&](const GridItem* item) {
        return item->ItemType() != type || (!anySort && item->ItemSort() != sort) ||
               (level != -1 && item->Level() != level);
    });
    return items;
}

// Gives the item's bubble, making it at the first need and storing it on the item, so later calls
// reuse it. Null means the template could not supply one, and the callers then skip that item.
DoubleTapTip* MapAdapter::TipOf(GridItem& gridItem) {
    if (DoubleTapTip* tip = gridItem.GetDoubleTapTip()) {
        return tip;
    }
    engine::GameObject* made = engine::Resources::Instantiate(doubleTapTipPrefab_).Get();
    DoubleTapTip* tip = made == nullptr ? nullptr : made->GetComponent<DoubleTapTip>();
    if (tip == nullptr) {
        engine::Log::Error("The tip bubble template '" + doubleTapTipPrefab_ + "' has no DoubleTapTip");
        if (made != nullptr) {
            engine::Destroy(made);
        }
        return nullptr;
    }
    gridItem.SetDoubleTapTip(*tip);
    return tip;
}

void MapAdapter::ShowTip(ObjectType type, ObjectSort sort, int level, const std::string& text,
                         bool pulsationEffect, bool canMergeOnly, bool showArrow, bool anySort) {
    // The merge count has to be taken level by level: one item on each of levels 1, 2 and 3 must
    // count as 1 three times, not as 3 together. The request is therefore split into levels 0 to
    // 29. Each inner call has a real level, so the recursion goes one step deep.
    if (level == -1 && canMergeOnly) {
        for (int each = 0; each < 30; ++each) {
            ShowTip(type, sort, each, text, pulsationEffect, true, showArrow, anySort);
        }
        return;
    }
    const std::vector<GridItem*> items = MatchingItems(type, sort, level, anySort);
    // The number of matches decides for the whole group: either all of them get the tip or none
    // does. With anySort, items of different sorts are counted together.
    if (canMergeOnly && MergeSystem::MergeAdapter::CountToSpawn(static_cast<int>(items.size())).first == 0) {
        return;
    }
    ShowTip(items, text, pulsationEffect, showArrow);
}

void MapAdapter::ShowTip(std::span<GridItem* const> items, const std::string& text, bool pulsationEffect,
                         bool showArrow) {
    for (GridItem* item : items) {
        if (item != nullptr) {
            ShowTip(*item, text, pulsationEffect, showArrow);
        }
    }
}

void MapAdapter::ShowTip(GridItem& gridItem, const std::string& text, bool pulsationEffect, bool showArrow) {
    if (DoubleTapTip* tip = TipOf(gridItem)) {
        tip->ShowTip(text, pulsationEffect, showArrow);
    }
}

// Works like ShowTip, with the same split by level and the same merge count, but the sort is
// always compared.
void MapAdapter::PrepareTip(ObjectType type, ObjectSort sort, int level, const std::string& text,
                            bool canMergeOnly, bool showArrow) {
    if (level == -1 && canMergeOnly) {
        for (int each = 0; each < 30; ++each) {
            PrepareTip(type, sort, each, text, true, showArrow);
        }
        return;
    }
    const std::vector<GridItem*> items = MatchingItems(type, sort, level, false);
    if (canMergeOnly && MergeSystem::MergeAdapter::CountToSpawn(static_cast<int>(items.size())).first == 0) {
        return;
    }
    PrepareTip(items, text, showArrow);
}

void MapAdapter::PrepareTip(std::span<GridItem* const> items, const std::string& text, bool showArrow) {
    for (GridItem* item : items) {
        // TipOf makes a bubble for an item that has none, so after this call a later ShowTip on
        // that item finds one ready. Null entries in the list are skipped.
        if (DoubleTapTip* tip = item == nullptr ? nullptr : TipOf(*item)) {
            tip->PrepareTip(text, showArrow);
        }
    }
}

void MapAdapter::HideTip(ObjectType type, ObjectSort sort, int level, bool anySort) {
    for (GridItem* item : MatchingItems(type, sort, level, anySort)) {
        // Asks the item itself instead of TipOf, so hiding never makes a bubble just to hide it.
        if (DoubleTapTip* tip = item->GetDoubleTapTip()) {
            tip->HideTip();
        }
    }
}

void MapAdapter::HideTipAll() {
    for (GridItem* item : AllItems()) {
        if (DoubleTapTip* tip = item->GetDoubleTapTip()) {
            tip->HideTip();
        }
    }
}

void MapAdapter::VisuallySelect(ObjectType type, ObjectSort sort, int level, bool anySort) {
    for (GridItem* item : MatchingItems(type, sort, level, anySort)) {
        VisuallySelect(*item);
    }
}

// The stroke is made at the first selection and kept on the item. Deselecting only disables it, so
// later selections just enable it again.
void MapAdapter::VisuallySelect(GridItem& gridItem) {
    engine::SpriteRenderer* stroke = gridItem.HighlightStroke();
    if (stroke == nullptr) {
        engine::GameObject* made = engine::Resources::Instantiate(visuallySelectPrefabDefalut_).Get();
        stroke = made == nullptr ? nullptr : made->GetComponent<engine::SpriteRenderer>();
        if (stroke == nullptr) {
            engine::Log::Error("The highlight template '" + visuallySelectPrefabDefalut_ + "' has no sprite");
            if (made != nullptr) {
                engine::Destroy(made);
            }
            return;
        }
        gridItem.HighlightStrokeTip(*stroke);
    }
    stroke->SetEnabled(true);
}

void MapAdapter::VisuallyDiselect(GridItem& gridItem) {
    if (engine::SpriteRenderer* stroke = gridItem.HighlightStroke()) {
        stroke->SetEnabled(false);
    }
}

void MapAdapter::VisuallyDisselectAll() {
    for (GridItem* item : AllItems()) {
        VisuallyDiselect(*item);
    }
}

// [SECTION] room

DragSize MapAdapter::GetObjectDragSize(const SaveSystem::ObjectData& objectData) {
    return GetObjectDragSize(objectData.itemType, objectData.itemSort, objectData.level);
}

DragSize MapAdapter::GetObjectDragSize(ObjectType type, ObjectSort sort, int leve) {
    return SpawnRecords::GetObjectDragSize(type, sort, leve);
}

bool MapAdapter::HasFreeSpace(DragSize dragSize) {
    const MapAdapter* adapter = Instance();
    const Map2dGridManager* grid = adapter == nullptr ? nullptr : adapter->GridManager();
    // No adapter and no grid both count as no room. The two empty lists mean that no cell is
    // avoided and none is specially included.
    return grid != nullptr && grid->FindFreeArea({}, {}, dragSize) != nullptr;
}

bool MapAdapter::HasFreeSpace(std::span<const DragSize> dragsSize,
                              std::span<MetaWorldTile* const> includeAreas) {
    // True only when every footprint found a place: three sizes with a count of 2 give false. An
    // empty list gives 0 == 0, which is true even without a grid.
    return FreeSpace(dragsSize, includeAreas) == static_cast<int>(dragsSize.size());
}

int MapAdapter::FreeSpace(std::span<const DragSize> dragsSize, std::span<MetaWorldTile* const> includeAreas) {
    const MapAdapter* adapter = Instance();
    const Map2dGridManager* grid = adapter == nullptr ? nullptr : adapter->GridManager();
    if (grid == nullptr) {
        return 0;
    }
    // Each area found is kept from the later footprints, its included cells too: a cell about to be
    // cleared makes room for one item only.
    std::vector<MetaWorldTile*> avoided;
    // A copy, because cells are erased from it as they are used up while the caller's list must
    // stay as it is. The whole count is a trial on these two lists; nothing is put on the grid.
    std::vector<MetaWorldTile*> included(includeAreas.begin(), includeAreas.end());
    int count = 0;
    // Sizes are tried in the given order, and one that does not fit is passed over so later ones
    // still get their turn. With two free cells and three sizes of One, the first two each take a
    // cell, the third finds none, and the result is 2. The count holds for this order, not for the
    // best packing.
    for (const DragSize size : dragsSize) {
        MetaWorldTile* area = grid->FindFreeArea(avoided, included, size);
        if (area == nullptr) {
            continue;
        }
        ++count;
        for (MetaWorldTile* cell : grid->GetQueue(area, size, false, false)) {
            avoided.push_back(cell);
            std::erase(included, cell);
        }
    }
    return count;
}

}  // namespace MetaWorld
