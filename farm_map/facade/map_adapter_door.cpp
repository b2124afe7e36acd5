// The farm map's front door as the map facade implements it: every operation goes to the facade or to
// its room checks.

#include "farm_map/facade/map_adapter.h"
#include "farm_map/facade/map_player_helper.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::Map2dGridManager;

// Adapts the service interface to one MapAdapter and keeps no state beyond a reference to it.
// Calls take three routes: instance operations run on that very facade, static ones are called on
// the class and so work on whichever facade is newest, and room checks, tips and cell lookups
// first fetch the helper or the grid from the facade. Those two may be absent, so the calls that
// need them answer false or null, or do nothing.
class MapAdapter::Door final : public Services::IMapFacade {
  public:
    explicit Door(MapAdapter& map) : map_(map) {}

    // --- Spawning an item
    bool InstantiateAreaItemOnSelfGridPosition(const std::shared_ptr<SaveSystem::ObjectData>& itemData,
                                               bool isNewObject, const SpawnPrefs* spawnPrefs) override {
        // The MapAdapter:: qualifier is required: this class declares a method of the same name
        // and parameters, which hides the outer one, so an unqualified call would call itself
        // without end. The same holds for the other static forwards below.
        return MapAdapter::InstantiateAreaItemOnSelfGridPosition(itemData, isNewObject, spawnPrefs);
    }
    AreaItemDragNDrop* InstantiateAreaItemInScreenCenter(const std::shared_ptr<SaveSystem::ObjectData>& data,
                                                         bool isNewObject,
                                                         const SpawnPrefs* spawnPrefs) override {
        return map_.InstantiateAreaItemInScreenCenter(data, isNewObject, spawnPrefs);
    }
    void InstantiateAreaItemInScreenCenterFromPrefab(const SpawnPrefs& spawnPrefs) override {
        map_.InstantiateAreaItemInScreenCenterFromPrefab(spawnPrefs);
    }
    bool InstantiateAreaItemOnPosition(const SaveSystem::ObjectData& objectData, engine::Vector2 position,
                                       bool isNew, bool quick, const SpawnPrefs* spawnPrefs) override {
        // Takes a plain description of a kind, for which a record is made; the overload below
        // takes a finished item record instead. The argument's type alone picks between them.
        return MapAdapter::InstantiateAreaItemOnPosition(objectData, position, isNew, quick, spawnPrefs);
    }
    bool InstantiateAreaItemOnPosition(const std::shared_ptr<SaveSystem::AreaItemData>& itemData,
                                       engine::Vector2 position, bool isNew, bool quick,
                                       const SpawnPrefs* spawnPrefs) override {
        return MapAdapter::InstantiateAreaItemOnPosition(itemData, position, isNew, quick, spawnPrefs);
    }
    void SpawnItemFromPrefab(ObjectType type, ObjectSort sort, int level,
                             const SpawnPrefs* spawnPrefs) override {
        MapAdapter::SpawnItemFromPrefab(type, sort, level, spawnPrefs);
    }
    void PlayAreaLockVFX(engine::Vector2 position) override { MapAdapter::PlayAreaLockVFX(position); }

    // --- Room checks: no room without the farm's room checks
    bool CanSpawnObject(ObjectType type, ObjectSort sort, int level, bool showTip) override {
        // The helper is asked for at each call, not kept here, because the facade looks it up
        // lazily and may have none. The null test comes first in the && so that a missing helper
        // answers false; no tip appears then, even with showTip set.
        MapPlayerHelper* helper = map_.PlayerHelper();
        return helper != nullptr && helper->CanSpawnObject(type, sort, level, showTip);
    }
    bool CanSpawnObject(const SaveSystem::ObjectData& objectData, bool showTip) override {
        MapPlayerHelper* helper = map_.PlayerHelper();
        return helper != nullptr && helper->CanSpawnObject(objectData, showTip);
    }
    bool CanSpawnObjects(Records objectsData, std::span<MetaWorldTile* const> includeAreas,
                         bool showTip) override {
        MapPlayerHelper* helper = map_.PlayerHelper();
        // The cells in includeAreas count as free, so a caller can include those its own items are
        // about to leave.
        return helper != nullptr && helper->CanSpawnObjects(objectsData, includeAreas, showTip);
    }
    bool CanSpawnObjects(Records objectsData, bool showTip) override {
        MapPlayerHelper* helper = map_.PlayerHelper();
        return helper != nullptr && helper->CanSpawnObjects(objectsData, showTip);
    }
    bool CanSpawnContainer(const SaveSystem::ContainerItemData* containerData,
                           const GridItem* selfItem) override {
        // Static, so unlike its neighbours it needs no helper in the scene and does not turn a
        // missing one into false. Both pointers are passed on as they come, null included.
        return MapPlayerHelper::CanSpawnContainer(containerData, selfItem);
    }

    // --- The player helper window's tips
    void ShowTipMapIsOccupied() override {
        // Without a helper the request is dropped silently; the caller gets no sign that no tip
        // was shown.
        if (MapPlayerHelper* helper = map_.PlayerHelper()) {
            helper->ShowTipMapIsOccupied();
        }
    }
    void ShowTipLivesMissing() override {
        if (MapPlayerHelper* helper = map_.PlayerHelper()) {
            helper->ShowTipLivesMissing();
        }
    }
    void ShowTipWarehouseIsFull(ObjectType warehouse) override {
        if (MapPlayerHelper* helper = map_.PlayerHelper()) {
            helper->ShowTipWarehouseIsFull(warehouse);
        }
    }

    // --- Tips and highlights
    void ShowTip(ObjectType type, ObjectSort sort, int level, const std::string& text, bool pulsationEffect,
                 bool canMergeOnly, bool showArrow, bool anySort) override {
        // The four flags are all bool, so swapping two of them still compiles. Their order must
        // match the facade's: pulsation, merge only, arrow, any sort.
        map_.ShowTip(type, sort, level, text, pulsationEffect, canMergeOnly, showArrow, anySort);
    }
    void ShowTip(GridItem& gridItem, const std::string& text, bool pulsationEffect, bool showArrow) override {
        map_.ShowTip(gridItem, text, pulsationEffect, showArrow);
    }
    void PrepareTip(ObjectType type, ObjectSort sort, int level, const std::string& text, bool canMergeOnly,
                    bool showArrow) override {
        map_.PrepareTip(type, sort, level, text, canMergeOnly, showArrow);
    }
    void HideTip(ObjectType type, ObjectSort sort, int level, bool anySort) override {
        map_.HideTip(type, sort, level, anySort);
    }
    void HideTipAll() override { map_.HideTipAll(); }
    void VisuallySelect(ObjectType type, ObjectSort sort, int level, bool anySort) override {
        map_.VisuallySelect(type, sort, level, anySort);
    }
    void VisuallySelect(GridItem& gridItem) override { map_.VisuallySelect(gridItem); }
    void VisuallyDiselect(GridItem& gridItem) override { map_.VisuallyDiselect(gridItem); }
    void VisuallyDisselectAll() override { map_.VisuallyDisselectAll(); }

    // --- The save game
    bool SaveGame() override { return map_.SaveGame(); }
    void AddToOnSaveCallback(std::function<void()> action) override {
        // The callback is handed over, not copied. There is no matching removal here, so whatever
        // it captures has to stay valid for as long as this facade can save.
        map_.AddToOnSaveCallback(std::move(action));
    }
    bool IsRestored() const override { return map_.IsRestored(); }

    // --- The grid, its cells and the regions
    Map2dGridManager* GridManager() const override { return map_.GridManager(); }
    WorldAreas* Regions() const override { return map_.Regions(); }
    MetaWorldTile* GetScreenCenterArea() override { return MapAdapter::GetScreenCenterArea(); }
    MetaWorldTile* FindAreaByWorldPosition(engine::Vector2 point, bool lookNearest) const override {
        const Map2dGridManager* grid = map_.GridManager();
        // Null means either that there is no grid or that the grid found no cell; callers cannot
        // tell the two apart.
        return grid == nullptr ? nullptr : grid->FindAreaByWorldPosition(point, lookNearest);
    }
    MetaWorldTile* GetAreaByGridPosition(engine::Vector2Int cell) const override {
        const Map2dGridManager* grid = map_.GridManager();
        return grid == nullptr ? nullptr : grid->GetAreaByGridPosition(cell);
    }

  private:
    // Not owned. The facade owns this door through door_, so the reference holds for the door's
    // whole life.
    MapAdapter& map_;
};

// The door receives *this while the facade is still being constructed, and members declared after
// door_ do not exist yet. That works because Door's constructor only stores the reference; it must
// not call into the facade. Nothing is installed at this point.
MapAdapter::MapAdapter() : door_(std::make_unique<Door>(*this)) {}

// Defined here, not in the header, because destroying the unique_ptr needs the complete Door type,
// which exists only in this source file.
MapAdapter::~MapAdapter() = default;

void MapAdapter::OpenDoor() {
    // Only a raw pointer is handed out and door_ keeps ownership, so CloseDoor has to run before
    // the facade is destroyed, or the service would be left with a dangling pointer.
    Services::MapFacade::Install(door_.get());
}

void MapAdapter::CloseDoor() {
    // Passes its own door to say which one is leaving. If a second facade has installed its door
    // before the first one goes, the first one's call leaves the second's door in place.
    Services::MapFacade::Uninstall(door_.get());
}

}  // namespace MetaWorld
