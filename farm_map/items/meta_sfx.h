#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/events/subscription.h"
#include "farm_map/save/object_type.h"

namespace SaveSystem {
class ObjectData;
}
namespace MetaWorld {
class ContainerGridItem;
class WorldArea;
}  // namespace MetaWorld
namespace MetaWorld::MergeSystem {
class MergeInfo;
}
namespace Map2DragNDrop {
class Map2dDragNDrop;
}

namespace Merge::MetaGame::Code::Audio {

// The farm map's sound effects: while enabled it answers merges, region reveals, released containers,
// tree harvests and new chests, star boxes, stars and boxes with one clip of the matching list, picked
// at random and played once in FX at full volume.
class MetaSfx final : public engine::Component {
  public:
    // The fixed clip of a new chest, star box, star or box on the map.
    static constexpr const char* CreateObjectClip = "create_object_on_metascene";

    // --- Reactions (the component subscribes all but OnRelease)
    void OnRelease();
    void OnMerge(const MetaWorld::MergeSystem::MergeInfo& info);
    void OnUnlockRegion(MetaWorld::WorldArea& region);
    void OnSpawnContainerData(MetaWorld::ContainerGridItem& container);
    void OnHarvest(const SaveSystem::ObjectData& product);
    void OnAddNewDragNDrop(Map2DragNDrop::Map2dDragNDrop& dragNDrop);

    // --- Which list answers a kind
    // Resource containers (trash, trees, crops, fruit) release with one sound, box-like ones with another.
    [[nodiscard]] static bool IsResourceContainer(MetaWorld::ObjectType type);
    [[nodiscard]] static bool IsBoxContainer(MetaWorld::ObjectType type);
    // The kinds whose arrival on the map plays CreateObjectClip.
    [[nodiscard]] static bool IsNewObjectSounded(MetaWorld::ObjectType type);

    // Scene data: clip names, none by default.
    std::vector<std::string> onReleaseClips;
    std::vector<std::string> onMergeGeneralClips;
    std::vector<std::string> onMergeAnimalContainerClips;
    std::vector<std::string> onUnlockWorldAreaClips;
    std::vector<std::string> onSpawnFromResourceClips;
    std::vector<std::string> onSpawnFromContainerClips;

  private:
    void OnEnable() override;
    void OnDisable() override;

    static void Play(const std::vector<std::string>& clips);
    static void Play(const std::string& clip);

    engine::Subscription onMerge_;
    engine::Subscription onUnlockRegion_;
    engine::Subscription onSpawnContainerData_;
    engine::Subscription onHarvest_;
    engine::Subscription onAddNewDragNDrop_;
};

}  // namespace Merge::MetaGame::Code::Audio
