#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/drag/drag_size.h"
#include "farm_map/facade/map_player_helper.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/double_tap_tip.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/regions/area_locks_vfx.h"
#include "farm_map/save/area_item_data.h"
#include "farm_map/save/object_data.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/services/shop_purchases.h"

namespace MetaWorld {

class WorldAreas;

// The map facade, one per farm scene: the one place that turns a record (kind, sort, level, and for
// some kinds contents or extra data) into a map item standing on cells, the room checks before it,
// and the shop's purchases. Most spawns are static and work on Instance().
//
// Making an item: its template comes from the object catalogue; the grid raises
// OnBeforeSpawnDragNDrop, the template is built under the grid's item holder, its draggable is
// registered (OnAddDragNDrop, OnAddNewDragNDrop), moved at once to where it appears, and the item
// binds its record. Only then is it put on the grid: listeners of the grid's events see an item that
// is registered but neither bound nor placed.
//
// Every spawn checks the room for the item's footprint first: without room it makes nothing, shows
// the map-is-occupied tip and answers false (or null). A record the catalogue has no template for is
// logged ("Fail to find the prefab of '...' in area items data;") and refused the same way.
//
// The rest of the game reaches it through its front door, Services::IMapFacade
// (farm_map/services/map_facade.h), which it installs when it wakes and removes when it goes; the
// static operations below are kept for the farm's own facade code and forward to the newest facade.
//
// Its life in the farm: at start it ties the map camera's touches to the drag lock, waits one fixed
// step (the other components of the farm start meanwhile: regions, dogs, the first launch's starter
// items) and restores every saved item on its own cell. It is the one writer of the save game: at
// focus loss, at quit, before a puzzle level (SaveGame), and at the end of every frame in which a
// balance changed (a merge's seeds, a give-out, a pick-up), so that the map on the disk never lags
// behind the balances, which the preferences write at once.
class MapAdapter final : public engine::Component {
  public:
    static constexpr int kResidueAmount = 7;  // currency a residue item made from its template carries

    MapAdapter();
    ~MapAdapter() override;

    // The farm's facade (the newest one); null without a farm.
    [[nodiscard]] static MapAdapter* Instance();

    // --- Scene data (the grid manager and the room checks are found in the scene when unset)
    void SetGridManager(Map2DragNDrop::Map2dGridManager* grid) { gridManager_ = grid; }
    void SetPlayerHelper(MapPlayerHelper* helper) { playerHelper_ = helper; }
    // Where new items appear before they are put on a cell.
    void SetSpawnAreaItemPoint(engine::Transform* point);
    void SetAreaLocksVFX(AreaLocksVFX* pool) { areaLocksVFX_ = pool; }
    void SetExceptionAnimalSpawnPosition(engine::Transform* point);

    [[nodiscard]] Map2DragNDrop::Map2dGridManager* GridManager() const;
    [[nodiscard]] MapPlayerHelper* PlayerHelper() const;
    // The region registry (found in the scene at the first use); null without one.
    [[nodiscard]] WorldAreas* Regions() const;
    [[nodiscard]] engine::Vector3 SpawnAreaItemPoint() const;
    [[nodiscard]] engine::Vector2 ExceptionAnimalSpawnPosition() const;

    // --- Making an item (every spawn ends here)
    // The template of that kind, built, registered and at the holder; null (logged) without one.
    // A caller that found the kind's template already passes it (null: searched here).
    [[nodiscard]] Map2DragNDrop::Map2dDragNDrop* InstantiateDragNDrop(ObjectType itemType, int level,
                                                                      ObjectSort objectSort,
                                                                      const SpawnPrefs* spawnPrefs,
                                                                      const std::string* prefab = nullptr);
    // The same for the record's kind, moved at once to the position, then bound to the record.
    [[nodiscard]] Map2DragNDrop::AreaItemDragNDrop* InstantiateAreaItem(
        const std::shared_ptr<SaveSystem::ObjectData>& itemData, engine::Vector3 position, bool isNew,
        const SpawnPrefs* spawnPrefs, const std::string* prefab = nullptr);

    // --- Spawns
    // On the record's own cell (its grid position), at once; the record must be an item record.
    [[nodiscard]] static bool InstantiateAreaItemOnSelfGridPosition(
        const std::shared_ptr<SaveSystem::ObjectData>& itemData, bool isNewObject,
        const SpawnPrefs* spawnPrefs);
    // On the cell under the middle of the screen, at once and without pushing; when the ray there
    // meets something else, on the free fitting cell nearest to where it met it.
    [[nodiscard]] Map2DragNDrop::AreaItemDragNDrop* InstantiateAreaItemInScreenCenter(
        const std::shared_ptr<SaveSystem::ObjectData>& data, bool isNewObject, const SpawnPrefs* spawnPrefs);
    // The preferences' record's kind in the middle of the screen: a container as a new item with its
    // template's contents and these preferences, anything else as an item not new, without them.
    void InstantiateAreaItemInScreenCenterFromPrefab(const SpawnPrefs& spawnPrefs);
    // Made at the position (z 0) and put on the grid there without pushing, at once when quick: a
    // kind the item makes its own record for, a record for a new item of that kind (GetSpawnData), or
    // the given item record.
    [[nodiscard]] static bool InstantiateAreaItemOnPosition(ObjectType type, ObjectSort sort, int level,
                                                            engine::Vector2 position, bool isNew, bool quick,
                                                            const SpawnPrefs* spawnPrefs);
    [[nodiscard]] static bool InstantiateAreaItemOnPosition(const SaveSystem::ObjectData& objectData,
                                                            engine::Vector2 position, bool isNew, bool quick,
                                                            const SpawnPrefs* spawnPrefs);
    [[nodiscard]] static bool InstantiateAreaItemOnPosition(
        const std::shared_ptr<SaveSystem::AreaItemData>& itemData, engine::Vector2 position, bool isNew,
        bool quick, const SpawnPrefs* spawnPrefs);
    // The record a new item of that kind gets (SpawnRecords::GetSpawnData).
    [[nodiscard]] static std::shared_ptr<SaveSystem::AreaItemData> GetSpawnData(
        const SaveSystem::ObjectData& item);
    // In the middle of the screen: a container kind with its template's contents (new), a residue kind
    // as a level-1 item of no sort carrying kResidueAmount of its currency (new), anything else as an
    // item not new.
    static void SpawnItemFromPrefab(ObjectType type, ObjectSort sort, int level,
                                    const SpawnPrefs* spawnPrefs);
    // The cell the main camera's ray through the middle of the screen meets first, or null.
    [[nodiscard]] static MetaWorldTile* GetScreenCenterArea();

    // --- Shop
    // The shop's purchase: a building or a basket goes to the middle of the screen as a new item;
    // OnStoreBuy follows whatever was bought.
    void OnBuyBuild(const Services::ShopItemShortInfo& item);
    void OnBuyBuild(const Services::ShopItem& shopItem);
    void OnBuyBasket(const Services::ShopItem& shopItem);
    // After every purchase: kind, sort and level (the stage) of what was bought, placed or not.
    [[nodiscard]] static engine::EventView<const SaveSystem::ObjectData&> OnStoreBuy() {
        return onStoreBuy().View();
    }

    // The pooled effect of a cell lock opening.
    static void PlayAreaLockVFX(engine::Vector2 position);

    // --- Tips and highlights on map items (the tutorial and the hints point with them)
    // The templates of the tip bubble (a DoubleTapTip at its root) and of the highlight stroke (a
    // sprite renderer at its root); each item gets its own the first time it needs one.
    void SetDoubleTapTipPrefab(std::string templateName) { doubleTapTipPrefab_ = std::move(templateName); }
    void SetVisuallySelectPrefab(std::string templateName) {
        visuallySelectPrefabDefalut_ = std::move(templateName);
    }
    [[nodiscard]] const std::string& DoubleTapTipPrefab() const { return doubleTapTipPrefab_; }
    // The items of that kind (any sort with anySort, any level for -1) show their bubble with the
    // text. With canMergeOnly only a group that would merge (three or more) shows it, and level -1
    // means each level from 0 to 29 on its own.
    void ShowTip(ObjectType type, ObjectSort sort, int level, const std::string& text, bool pulsationEffect,
                 bool canMergeOnly, bool showArrow, bool anySort);
    void ShowTip(std::span<GridItem* const> items, const std::string& text, bool pulsationEffect,
                 bool showArrow);
    void ShowTip(GridItem& gridItem, const std::string& text, bool pulsationEffect, bool showArrow);
    // The same with the exact sort, the bubbles readied but not shown.
    void PrepareTip(ObjectType type, ObjectSort sort, int level, const std::string& text, bool canMergeOnly,
                    bool showArrow);
    void PrepareTip(std::span<GridItem* const> items, const std::string& text, bool showArrow);
    void HideTip(ObjectType type, ObjectSort sort, int level, bool anySort);
    void HideTipAll();
    // The matching items show their highlight stroke.
    void VisuallySelect(ObjectType type, ObjectSort sort, int level, bool anySort);
    void VisuallySelect(GridItem& gridItem);
    void VisuallyDiselect(GridItem& gridItem);
    void VisuallyDisselectAll();

    // --- Room
    // The footprint of a kind (SpawnRecords::GetObjectDragSize).
    [[nodiscard]] static Map2DragNDrop::DragSize GetObjectDragSize(const SaveSystem::ObjectData& objectData);
    [[nodiscard]] static Map2DragNDrop::DragSize GetObjectDragSize(ObjectType type, ObjectSort sort,
                                                                   int leve);
    [[nodiscard]] static bool HasFreeSpace(Map2DragNDrop::DragSize dragSize);
    // Whether every footprint finds room at once, in list order, each avoiding the cells found for the
    // ones before; `includeAreas` count as free (each once).
    [[nodiscard]] static bool HasFreeSpace(std::span<const Map2DragNDrop::DragSize> dragsSize,
                                           std::span<MetaWorldTile* const> includeAreas);
    // How many of them find room that way.
    [[nodiscard]] static int FreeSpace(std::span<const Map2DragNDrop::DragSize> dragsSize,
                                       std::span<MetaWorldTile* const> includeAreas);

    // --- Start, restore and save
    // Writes the map items into the save game, runs the save callbacks in registration order, then
    // writes the file. False when the file was not written.
    [[nodiscard]] bool SaveGame();
    // Run at every save, after the map items and before the file (the dogs, the catalogue).
    void AddToOnSaveCallback(std::function<void()> action);
    // The registered map items' records, in registration order, replace the save game's item list;
    // records that could not be restored at start follow, unchanged. A registry entry whose object
    // is gone marks the pass: unless saveGameDataOnError, the list then keeps its previous content.
    void SaveGridItems();
    // Every saved item record, in list order, on its own cell. A record that cannot be restored (a
    // kind or variety that is no member, no template for its level, a cell the map does not have, no
    // room) is logged and kept off the map, and goes back into the list at every save; it is never
    // put on another cell. A record listed twice is restored once.
    void LoadNSpawnAreaItemsData();
    // The camera's touches switch the drag lock and taps; a drag switches the camera's control off.
    void PrepareCameraControl();
    void SetSaveGameDataOnError(bool value) { saveGameDataOnError = value; }
    // The records kept from the last restore because they could not be put on the map.
    [[nodiscard]] const std::vector<std::shared_ptr<SaveSystem::ISaveData>>& UnrestoredItems() const {
        return unrestoredItems_;
    }
    // The restore has run.
    [[nodiscard]] bool IsRestored() const { return restored_; }
    // Saves the game once the restore has run (at once when it has): for items put on the map before
    // it, such as the first launch's starter items, which must not wait for the first focus loss.
    void SaveAfterRestore();

  private:
    // The front door's implementation: each operation forwards to this facade.
    class Door;
    // Installs the door as the farm's, and takes it away again while it is still the installed one.
    void OpenDoor();
    void CloseDoor();

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    engine::Routine FarmStart();
    // A balance changed: the game is saved at the end of this frame (once, whatever else changed).
    void OnBalanceChanged();
    engine::Routine SaveAtEndOfFrame();

    static engine::Event<const SaveSystem::ObjectData&>& onStoreBuy();

    // The registered map items of that kind (any sort with anySort, any level for -1).
    [[nodiscard]] std::vector<GridItem*> MatchingItems(ObjectType type, ObjectSort sort, int level,
                                                       bool anySort) const;
    [[nodiscard]] std::vector<GridItem*> AllItems() const;
    // The item's bubble, made from the template the first time; null without a template.
    [[nodiscard]] DoubleTapTip* TipOf(GridItem& gridItem);
    // Room for the record's footprint, with the tip when there is none.
    [[nodiscard]] bool HasRoomFor(const SaveSystem::ObjectData& record);
    // Why a saved record cannot stand on the map: a kind or variety that is no member, a cell the map
    // does not have; empty when it can.
    [[nodiscard]] std::string UnusableRecord(const SaveSystem::AreaItemData& record) const;
    // The record's own cell and the rest of its footprint exist, take items and are free.
    [[nodiscard]] bool OwnCellsFree(const SaveSystem::AreaItemData& record,
                                    Map2DragNDrop::DragSize size) const;
    // Puts a made item on the grid; one that finds no cell goes again.
    [[nodiscard]] bool Settle(Map2DragNDrop::AreaItemDragNDrop& item, bool placed);
    [[nodiscard]] bool SpawnOnPosition(const std::shared_ptr<SaveSystem::ObjectData>& record,
                                       engine::Vector2 position, bool isNew, bool quick,
                                       const SpawnPrefs* spawnPrefs);

    // Scene data.
    mutable engine::Ref<Map2DragNDrop::Map2dGridManager> gridManager_;
    mutable engine::Ref<MapPlayerHelper> playerHelper_;
    engine::Ref<engine::GameObject> spawnAreaItemPoint_;
    engine::Ref<AreaLocksVFX> areaLocksVFX_;
    mutable engine::Ref<WorldAreas> regions_;
    engine::Ref<engine::GameObject> exceptionAnimalSpawnPosition_;
    std::string doubleTapTipPrefab_;           // template of the tip bubble
    std::string visuallySelectPrefabDefalut_;  // template of the highlight stroke
    bool saveGameDataOnError = false;          // rewrite the item list even when the pass met a dead item

    // Run time.
    std::vector<std::function<void()>> onSaveCallback_;
    std::vector<std::shared_ptr<SaveSystem::ISaveData>> unrestoredItems_;
    bool restored_ = false;
    bool saveAfterRestore_ = false;
    bool balanceChanged_ = false;    // since the last save
    bool saveAtEndOfFrame_ = false;  // the end-of-frame save is waiting

    std::unique_ptr<Door> door_;
    engine::Subscription onBuyItem_;
    engine::Subscription balanceAdded_;
    engine::Subscription balanceSpent_;
    // Held, not left behind: a handler outliving the facade of an earlier farm visit would call into it.
    std::vector<engine::Subscription> cameraControl_;
};

}  // namespace MetaWorld
