#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "farm_map/items/container_probability_grid_item.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/services/work_bar.h"

namespace engine {
class Transform;
}

namespace MetaWorld {

// Trash: a probability container. Level 1 is cleared by taps, one drawn item per tap; from level 2
// on taps do nothing and a double tap calls a dog, whose work releases one item per harvest. A use
// counts only when something is released. When the last use is spent, the trash releases its extra
// items, raises OnDestroyHarvested and goes, then its last drawn item comes.
//
// A trash with extra items saves them as its record's extra data and its uses left beside the save
// (SaveSystem::TrashUses); any other trash saves its uses left. A restored trash is free of any dog.
class Trash : public ContainerProbabilityGridItem {
  public:
    static constexpr float DefaultTimeCooldown = 2.0f;  // s, a dog's work on one harvest

    // --- Template settings
    void SetTimeCooldown(float seconds) { timeCooldown = seconds; }

    // --- Record: the extra items (TrashAdditionalData) and the uses left.
    void OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                  const SpawnPrefs* spawnPrefs) override;
    std::shared_ptr<SaveSystem::ISaveData> ObjectState() override;
    [[nodiscard]] const std::shared_ptr<TrashAdditionalData>& ExtraItems() const {
        return trashAdditionalData;
    }
    // Its saved uses go with it.
    void SelfDestroy() override;

    // --- Taps
    void OnTapRelease() override;
    void OnDoubleTap() override;

    // --- The dog's side
    [[nodiscard]] engine::Transform* TransformComponent() const { return transformComponent; }
    void SetBusy(bool busy) { isBusy = busy; }
    [[nodiscard]] bool IsBusy() const { return isBusy; }
    // Asks the dogs for one unless one already has the job.
    void SearchDog();
    // The dog arrived: the work runs for timeCooldown seconds, then Spawn, then `onDone`.
    void Cooldawn(std::function<void()> onDone);
    // The work is done: free again, one harvest, then the dog's callback.
    void Spawn();

  protected:
    // On the last use the drawn item and the extra items must fit together, the trash's own cells
    // counted as free.
    [[nodiscard]] bool HasRoomFor(const SaveSystem::ObjectData& item) override;
    void CheckDestroy() override;
    void PlayTapAnimation() override {}
    virtual void OnHarvestInvoker();
    virtual void OnDestroyHarvestedInvoker();

  private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    [[nodiscard]] bool HasExtraItems() const;

    float timeCooldown = DefaultTimeCooldown;
    bool isBusy = false;
    engine::Transform* transformComponent = nullptr;  // its own, for the dogs
    engine::Ref<Services::IWorkBar> _bar;
    std::function<void()> callback;
    std::shared_ptr<TrashAdditionalData> trashAdditionalData;
    bool registered_ = false;  // with the dogs' targets
    float workLeft_ = -1.0f;   // s of a work timed without a bar; negative while none runs
};

}  // namespace MetaWorld
