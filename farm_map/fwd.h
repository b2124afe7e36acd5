#pragma once

// The farm map's public types, declared ahead. A header that only names them (a pointer, a
// reference, an engine::Ref, a shared_ptr) includes this instead of their headers; the code that uses
// them includes the real header. With farm_map/services/map_facade.h it is the farm map's front door
// for the layers above.

#include <cstdint>

namespace MetaWorld {

// --- Vocabulary (farm_map/save/object_type.h, farm_map/save/spawn_prefs.h)
enum class ObjectType : std::int32_t;
enum class ObjectSort : std::int32_t;
enum class Currency : std::int32_t;
enum class SpawnFromMode : std::int32_t;
enum class SpawnMoveMode : std::int32_t;
enum class SpawnPositionMode : std::int32_t;
class SpawnPrefs;

// --- Cells (farm_map/cells/)
class CameraViewSync;
class FadeController;
class MetaWorldTile;
class WorldTilemapMeta;
struct MapLayout;

// --- Map items (farm_map/items/)
class AreaItemFocus;
class ContainerGridItem;
class DoubleTapTip;
class DynamicEventsCover;
class GridItem;
class IContainerData;
class IGridItem;
class IMetaObjectInfo;
class RecycledBooster;
class ResourcesEvents;
class Trash;

// --- Merge (farm_map/merge/)
class MergeEnumUtility;
class MergeUtility;
namespace MergeSystem {
class MergeAdapter;
class MergeInfo;
class MergeVFX;
}  // namespace MergeSystem
namespace SeedSystem {
class SeedCore;
}  // namespace SeedSystem

// --- Regions (farm_map/regions/)
class WorldArea;
class WorldAreas;
class WorldVirtualArea;

// --- Currencies (farm_map/currency/)
class CurrencyBarController;
class CurrencySystemAdapter;
class CurrencyUIVisualEffects;
class RewardedCoinsBase;
class RewardedCoinsView;

// --- Data assets (farm_map/data/)
class AnimalsBalance;
class CurrenciesBalance;
class MetaGameObjects;
class ScriptableAdapter;

// --- The facade (farm_map/facade/); the layers above use Services::MapFacade instead
class MapAdapter;
class MapPlayerHelper;

// --- Puzzle hand-off (farm_map/puzzle_handoff/)
class MergePuzzleUtility;
class MergeToInGameAdapter;
namespace PuzzleToMeta {
enum class PuzzleVerifierState : std::int32_t;
class PuzzleVerifierCore;
}  // namespace PuzzleToMeta

// --- The front door and the ports the layers above implement (farm_map/services/)
namespace Services {
class IMapFacade;
class MapFacade;
class IAnimalCreator;
class IAnimatedHintArrow;
class IDogModels;
class IDogsManager;
class IDogsRegistry;
class IDogHouses;
class IItemsManager;
class ILivesStore;
class INeighborExchange;
class IParcelDelivery;
class IPathNode;
class IPlayerHelperWindow;
class ITutorialControl;
class ITutorialProgress;
class IWorkBar;
struct ShopItem;
struct ShopItemShortInfo;
enum class Boosters : std::int32_t;
enum class PanelsNames : std::int32_t;
enum class ShopObjectType : std::int32_t;
}  // namespace Services

}  // namespace MetaWorld

// --- Save records (farm_map/save/)
namespace SaveSystem {
class AreaItemData;
class ContainerItemData;
class DogData;
class DogHouseData;
class GameData;
class GridItemMetaData;
class IAdditionalData;
class ISaveData;
class ObjectData;
class ResidueAdditionalData;
class SaveSystemAdapter;
class SaveSystemCore;
}  // namespace SaveSystem

// --- Drag and drop, and the grid (farm_map/drag/, farm_map/grid/)
namespace Map2DragNDrop {
enum class DragSize : std::int32_t;
enum class DragState : std::int32_t;
class AreaItemDragNDrop;
class Map2dDragNDrop;
class Map2dDragNDropCore;
class Map2dGridManager;
}  // namespace Map2DragNDrop

namespace Warehouses {
class WarehousesDatabase;
}  // namespace Warehouses
