/*
 * Turns map events into one-shot sounds. OnEnable subscribes five handlers and OnDisable resets
 * those subscriptions. The handlers choose a clip list, or the fixed clip, some of them by the
 * kind of item, and hand it to the Play overloads, which end in the audio controller. OnRelease
 * has no subscription here and runs only when something calls it.
 */
#include "farm_map/items/meta_sfx.h"

#include "engine/platform/log.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/container_grid_item.h"
#include "farm_map/merge/merge_adapter.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/merge/merge_info.h"
#include "farm_map/regions/world_area.h"
#include "farm_map/services/tree_events.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/kit/y_extensions.h"

namespace Merge::MetaGame::Code::Audio {

using MetaWorld::ObjectType;

// --- Lifecycle

void MetaSfx::OnEnable() {
    // The lambdas capture this, so they must not outlive the component; each subscription is kept
    // in a member for OnDisable to reset.
    onMerge_ = MetaWorld::MergeSystem::MergeAdapter::OnMerge().Subscribe(
        [this](const MetaWorld::MergeSystem::MergeInfo& info) { OnMerge(info); });
    onUnlockRegion_ = MetaWorld::WorldArea::OnUnlockRegion().Subscribe(
        [this](MetaWorld::WorldArea& region) { OnUnlockRegion(region); });
    onSpawnContainerData_ = MetaWorld::ContainerGridItem::OnSpawnContainerData().Subscribe(
        [this](MetaWorld::ContainerGridItem& container) { OnSpawnContainerData(container); });
    onHarvest_ = MetaWorld::Services::TreeEvents::Harvest().Subscribe(
        [this](const SaveSystem::ObjectData& product) { OnHarvest(product); });
    onAddNewDragNDrop_ = Map2DragNDrop::Map2dGridManager::OnAddNewDragNDrop().Subscribe(
        [this](Map2DragNDrop::Map2dDragNDrop& dragNDrop) { OnAddNewDragNDrop(dragNDrop); });
}

void MetaSfx::OnDisable() {
    onMerge_.Reset();
    onUnlockRegion_.Reset();
    onSpawnContainerData_.Reset();
    onHarvest_.Reset();
    onAddNewDragNDrop_.Reset();
}

// --- Reactions

void MetaSfx::OnRelease() {
    Play(onReleaseClips);
}

void MetaSfx::OnMerge(const MetaWorld::MergeSystem::MergeInfo& info) {
    // Baskets and animals merge with their own sound.
    const bool animals = MetaWorld::MergeEnumUtility::IsAnimalContainer(info.ItemType) ||
                         MetaWorld::MergeEnumUtility::IsAnimal(info.ItemType);
    Play(animals ? onMergeAnimalContainerClips : onMergeGeneralClips);
}

void MetaSfx::OnUnlockRegion(MetaWorld::WorldArea& /*region*/) {
    Play(onUnlockWorldAreaClips);
}

void MetaSfx::OnSpawnContainerData(MetaWorld::ContainerGridItem& container) {
    const ObjectType type = container.ItemType();
    // The two tests have no kind in common, so their order does not matter. A kind in neither,
    // such as Basket, releases without a sound.
    if (IsResourceContainer(type)) {
        Play(onSpawnFromResourceClips);
    } else if (IsBoxContainer(type)) {
        Play(onSpawnFromContainerClips);
    }
}

void MetaSfx::OnHarvest(const SaveSystem::ObjectData& /*product*/) {
    // Harvests share the list of resource containers; the product is not looked at.
    Play(onSpawnFromResourceClips);
}

void MetaSfx::OnAddNewDragNDrop(Map2DragNDrop::Map2dDragNDrop& dragNDrop) {
    // The event passes the base type, but the grid item is read through AreaItemDragNDrop. A
    // pointer cast gives null on a mismatch instead of throwing, so another draggable is logged
    // and skipped.
    const auto* item = dynamic_cast<const Map2DragNDrop::AreaItemDragNDrop*>(&dragNDrop);
    if (item == nullptr) {
        engine::Log::Error("Invalid cast Map2dDragNDrop to AreaItemDragNDrop");
        return;
    }
    const MetaWorld::GridItem* gridItem = item->GridItem();
    if (gridItem != nullptr && IsNewObjectSounded(gridItem->ItemType())) {
        Play(CreateObjectClip);
    }
}

// --- Kinds

bool MetaSfx::IsResourceContainer(ObjectType type) {
    switch (type) {
        case ObjectType::Trash:
        case ObjectType::FruitTree:
        case ObjectType::AgriculturalCrops:
        case ObjectType::OakTree:
        case ObjectType::AppleFruit:
        case ObjectType::PeachFruit:
        case ObjectType::CherryFruit:
            return true;
        default:
            return false;
    }
}

bool MetaSfx::IsBoxContainer(ObjectType type) {
    // Crystal is added only here: it releases with the box sound, but its arrival on the map plays
    // nothing.
    return IsNewObjectSounded(type) || type == ObjectType::Crystal;
}

bool MetaSfx::IsNewObjectSounded(ObjectType type) {
    return type == ObjectType::Chest || type == ObjectType::StarBox || type == ObjectType::Star ||
           type == ObjectType::Box;
}

// --- Playing

void MetaSfx::Play(const std::vector<std::string>& clips) {
    // The drawn clip name selects the string overload below, so this does not call itself.
    Play(Zeth::YExtensions::RandomOne(clips));
}

// Play(CreateObjectClip) also lands here, since a character pointer converts to a string but not
// to a vector.
void MetaSfx::Play(const std::string& clip) {
    ::Audio::AudioController::PlaySound(clip, ::Audio::StreamGroup::FX, 1.0f, false, 1.0f);
}

}  // namespace Merge::MetaGame::Code::Audio
