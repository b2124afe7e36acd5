#pragma once

#include <memory>

#include "engine/events/event.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/i_container_data.h"
#include "farm_map/save/container_item_data.h"

namespace MetaWorld {

// A map item that holds other items and, when tapped, releases them all at once and disappears
// (chests, star boxes, fruit). Its record is a ContainerItemData holding the contents; a restored or
// given container record is bound as it is, and one whose list of contents is empty (or holds only
// nulls) is first given copies of the template's contents. Given a record that is no container
// record, the item keeps that record and holds copies of the template's contents in a container
// record of its own, which takes the item's identity, id and cell and is what the item saves.
class ContainerGridItem : public GridItem, public IContainerData {
  public:
    // --- Template settings
    // The template's record; the builder gives every built template its own.
    void SetContainerData(std::shared_ptr<SaveSystem::ContainerItemData> data) {
        containerData = std::move(data);
    }

    // --- Record
    // Binds the record as a map item does but without the spawn description, so that a new container
    // always plays its start animation.
    void OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                  const SpawnPrefs* spawnPrefs) override;
    // The container's record, with the item's cell.
    std::shared_ptr<SaveSystem::ISaveData> ObjectState() override;
    [[nodiscard]] std::shared_ptr<SaveSystem::ContainerItemData> GetContainerItemData() override {
        return containerData;
    }

    // --- Release
    // Raises OnTryTap, plays the tap animation, then releases.
    void OnTapRelease() override;
    // Releases the contents; false when nothing was released (no room: the tip shows and the
    // container stays as it was; no record: logged).
    virtual bool SpawnContainerData();
    // For events bound in a template: the item's own end.
    void Destroy() { SelfDestroy(); }

    // After each release that spawned something: the container (still readable; it may be going).
    [[nodiscard]] static engine::EventView<ContainerGridItem&> OnSpawnContainerData() {
        return onSpawnContainerData().View();
    }

  protected:
    static void RaiseOnSpawnContainerData(ContainerGridItem& container) {
        onSpawnContainerData().Raise(container);
    }
    // One content at the container: an animal through the dogs manager, anything else through the map
    // facade as a new item from a container. False when it was not made.
    bool SpawnContent(const SaveSystem::ObjectData& item);

    std::shared_ptr<SaveSystem::ContainerItemData> containerData;

  private:
    // The item's record's identity, id, history, cell and extra data into the container record.
    void SyncContainerRecord();

    static engine::Event<ContainerGridItem&>& onSpawnContainerData();
};

// A container a tap does not open: it raises OnTryTap and plays the tap animation only (the farm
// actors' basket is one: a merge of baskets creates the animals they hold).
class ClosedContainerGridItem : public ContainerGridItem {
  public:
    void OnTapRelease() override { GridItem::OnTapRelease(); }
};

// Thistles hold contents too, but only a merge of thistles releases them.
class Thistle final : public ClosedContainerGridItem {};

}  // namespace MetaWorld
