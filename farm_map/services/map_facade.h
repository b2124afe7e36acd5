#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "farm_map/fwd.h"

namespace MetaWorld::Services {

// The farm map's front door: what the map items, the merge, the regions, the currencies, the puzzle
// hand-off and the layers above (the puzzle, the farm actors, the features, the guidance) ask of the
// farm. The map facade (MapAdapter) implements it and installs it when the farm scene wakes; reach it
// through MapFacade::Installed(), which is null while no farm runs. Callers include this header and
// farm_map/fwd.h, never the facade's headers.
//
// Every spawn checks the room for the item's footprint first: without room it makes nothing, shows
// the map-is-occupied tip and answers false (or null). Positions are world points on the map plane.
// The pointers it returns are valid until the end of the current call.
class IMapFacade {
  public:
    using Records = std::span<const std::shared_ptr<SaveSystem::ObjectData>>;

    virtual ~IMapFacade() = default;

    // --- Spawning an item
    // On the record's own cell (its grid position), at once; the record must be an item record.
    [[nodiscard]] virtual bool InstantiateAreaItemOnSelfGridPosition(
        const std::shared_ptr<SaveSystem::ObjectData>& itemData, bool isNewObject,
        const SpawnPrefs* spawnPrefs) = 0;
    // On the cell under the middle of the screen, at once and without pushing; when that cell is
    // taken, on the free fitting cell nearest to it. The new item's draggable, or null.
    [[nodiscard]] virtual Map2DragNDrop::AreaItemDragNDrop* InstantiateAreaItemInScreenCenter(
        const std::shared_ptr<SaveSystem::ObjectData>& data, bool isNewObject,
        const SpawnPrefs* spawnPrefs) = 0;
    // The kind `spawnPrefs.DatInterface` names in the middle of the screen: a container as a new item
    // with its template's contents, anything else as an item not new.
    virtual void InstantiateAreaItemInScreenCenterFromPrefab(const SpawnPrefs& spawnPrefs) = 0;
    // Made at the position and put on the grid there without pushing, at once when quick: the record a
    // new item of that identity gets (SpawnRecords::GetSpawnData), or the given item record.
    [[nodiscard]] virtual bool InstantiateAreaItemOnPosition(const SaveSystem::ObjectData& objectData,
                                                             engine::Vector2 position, bool isNew, bool quick,
                                                             const SpawnPrefs* spawnPrefs) = 0;
    [[nodiscard]] virtual bool InstantiateAreaItemOnPosition(
        const std::shared_ptr<SaveSystem::AreaItemData>& itemData, engine::Vector2 position, bool isNew,
        bool quick, const SpawnPrefs* spawnPrefs) = 0;
    // In the middle of the screen: a container kind with its template's contents, a residue kind
    // carrying its standard amount, anything else as an item not new.
    virtual void SpawnItemFromPrefab(ObjectType type, ObjectSort sort, int level,
                                     const SpawnPrefs* spawnPrefs) = 0;
    // The pooled effect of a cell lock opening, at a world point.
    virtual void PlayAreaLockVFX(engine::Vector2 position) = 0;

    // --- Room checks (the map-is-occupied tip shows on a refusal when showTip)
    [[nodiscard]] virtual bool CanSpawnObject(ObjectType type, ObjectSort sort, int level, bool showTip) = 0;
    [[nodiscard]] virtual bool CanSpawnObject(const SaveSystem::ObjectData& objectData, bool showTip) = 0;
    // Every record at once, each on cells of its own; `includeAreas` count as free (cells about to be
    // cleared).
    [[nodiscard]] virtual bool CanSpawnObjects(Records objectsData,
                                               std::span<MetaWorldTile* const> includeAreas,
                                               bool showTip) = 0;
    [[nodiscard]] virtual bool CanSpawnObjects(Records objectsData, bool showTip) = 0;
    // Whether a container's contents fit once it has left its own cells (those of `selfItem`); true
    // without a container. Shows the tip on a refusal.
    [[nodiscard]] virtual bool CanSpawnContainer(const SaveSystem::ContainerItemData* containerData,
                                                 const GridItem* selfItem) = 0;

    // --- The player helper window's tips (nothing without the window)
    virtual void ShowTipMapIsOccupied() = 0;
    virtual void ShowTipLivesMissing() = 0;
    virtual void ShowTipWarehouseIsFull(ObjectType warehouse) = 0;

    // --- Tips and highlights on map items (the tutorial and the hints point with them)
    // The items of that kind (any sort with anySort, any level for -1) show their bubble with the
    // text. With canMergeOnly only a group that would merge shows it, and level -1 means each level
    // from 0 to 29 on its own.
    virtual void ShowTip(ObjectType type, ObjectSort sort, int level, const std::string& text,
                         bool pulsationEffect, bool canMergeOnly, bool showArrow, bool anySort) = 0;
    virtual void ShowTip(GridItem& gridItem, const std::string& text, bool pulsationEffect,
                         bool showArrow) = 0;
    // The same with the exact sort, the bubbles readied but not shown.
    virtual void PrepareTip(ObjectType type, ObjectSort sort, int level, const std::string& text,
                            bool canMergeOnly, bool showArrow) = 0;
    virtual void HideTip(ObjectType type, ObjectSort sort, int level, bool anySort) = 0;
    virtual void HideTipAll() = 0;
    virtual void VisuallySelect(ObjectType type, ObjectSort sort, int level, bool anySort) = 0;
    virtual void VisuallySelect(GridItem& gridItem) = 0;
    virtual void VisuallyDiselect(GridItem& gridItem) = 0;
    virtual void VisuallyDisselectAll() = 0;

    // --- The save game
    // Writes the map items into the save game, runs the save callbacks, then writes the file. False
    // when the file was not written.
    [[nodiscard]] virtual bool SaveGame() = 0;
    // Run at every save, in registration order, after the map items and before the file.
    virtual void AddToOnSaveCallback(std::function<void()> action) = 0;
    // The saved items are back on their cells (the farm's start has restored them).
    [[nodiscard]] virtual bool IsRestored() const = 0;

    // --- The grid, its cells and the regions (null when the farm has none)
    [[nodiscard]] virtual Map2DragNDrop::Map2dGridManager* GridManager() const = 0;
    [[nodiscard]] virtual WorldAreas* Regions() const = 0;
    // The cell the main camera's ray through the middle of the screen meets first.
    [[nodiscard]] virtual MetaWorldTile* GetScreenCenterArea() = 0;
    // The interactable cell at the world point; with lookNearest also a little below, left, right
    // and above it.
    [[nodiscard]] virtual MetaWorldTile* FindAreaByWorldPosition(engine::Vector2 point,
                                                                 bool lookNearest) const = 0;
    // The interactable cell at that grid position (clamped into the map); null when it is not
    // interactable, or with an error in the log when the map has no cell there.
    [[nodiscard]] virtual MetaWorldTile* GetAreaByGridPosition(engine::Vector2Int cell) const = 0;
};

// The installed front door: one per running world, the newest farm's.
class MapFacade {
  public:
    // The service stays the caller's. Uninstall removes it when it is still the installed one (an
    // older farm going after a newer one has woken leaves the newer one in place).
    static void Install(IMapFacade* service);
    static void Uninstall(const IMapFacade* service);
    // The farm's front door; null while no farm runs.
    [[nodiscard]] static IMapFacade* Installed();
};

}  // namespace MetaWorld::Services
