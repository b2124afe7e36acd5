#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "farm_map/items/container_grid_item.h"
#include "farm_map/merge/merge_utility.h"

namespace MetaWorld {

// A container that releases one item per use, drawn from its contents by percentage, and disappears
// when its uses are spent (trash). The uses left travel with the record (ContainerProbabilityData);
// a new container starts with the template's.
//
// A use counts only when something is released: without room (the tip shows) or when the draw finds
// no content, the container and its uses stay as they were.
class ContainerProbabilityGridItem : public ContainerGridItem {
  public:
    // --- Template settings
    void SetCountTaps(int taps) { countTaps = taps; }
    void SetProbability(std::vector<int> percentages) { probability = std::move(percentages); }
    void SetIdleParticles(engine::GameObject* particles) { idleParticles = particles; }

    [[nodiscard]] int CountTaps() const { return countTaps; }

    // --- Record: the uses left come from the record's extra data and go back into it.
    void OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                  const SpawnPrefs* spawnPrefs) override;
    std::shared_ptr<SaveSystem::ISaveData> ObjectState() override;

    // --- Release: one drawn item.
    bool SpawnContainerData() override;

    // When the uses are spent, before the container goes.
    [[nodiscard]] engine::EventView<> OnDestroyed() { return onDestroyed_.View(); }

  protected:
    // Whether the drawn item finds room; the tip shows when it does not.
    [[nodiscard]] virtual bool HasRoomFor(const SaveSystem::ObjectData& item);
    // One use spent; when none is left: OnDestroyed, the container goes, its idle particles stop.
    virtual void CheckDestroy();
    // The drawn content at the container, as a new item from a container. False when it was not made
    // (no record for it: the container removes itself, logged "Spawn data is empty!").
    bool SpawnItem(const SaveSystem::ObjectData& item);
    // The content drawn by percentage; null when the draw finds none.
    [[nodiscard]] std::shared_ptr<SaveSystem::ObjectData> DrawItem() const;
    void SetIdleParticlesActive(bool active);

    int countTaps = 1;             // uses left; the template's for a new container
    std::vector<int> probability;  // percent, one per content

  private:
    engine::Ref<engine::GameObject> idleParticles;  // optional
    engine::Event<> onDestroyed_{"OnDestroyed"};
};

}  // namespace MetaWorld
