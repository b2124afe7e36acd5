#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "farm_map/fwd.h"
#include "farm_map/items/tree_settings.h"
#include "farm_map/save/object_data.h"
#include "farm_map/save/object_type.h"
#include "farm_map/services/work_bar.h"

namespace engine {
class Transform;
}

namespace MetaWorld {

// The harvest of a tree map item (beside its FruitTree or OakTree): a dog sent to it works for
// timeCooldown seconds while the tree's work bar fills, then the tree puts its product (its `type`
// and `level`, sort None) on the map at its root and announces the harvest. It is a work target for
// the dogs while it lives (ItemsManager).
class BaseTree : public engine::Component {
  public:
    // --- Template settings
    void SetSettings(const TreeSettings& settings);
    [[nodiscard]] ObjectType Type() const { return type; }
    [[nodiscard]] int Level() const { return level; }
    [[nodiscard]] float TimeCooldown() const { return timeCooldown; }

    // --- The dogs' side
    [[nodiscard]] bool IsBusy() const { return isBusy; }
    // Asks the dogs for one when the tree is free and gives something; nothing calls it yet (a hook
    // for a tap on the tree).
    virtual void SearchDog();
    // The dog arrived: the work bar runs for timeCooldown seconds, then Spawn.
    virtual void Cooldawn(std::function<void()> onDone);
    // The work is done: before-harvest event, the dog's callback, free again, the product placed; the
    // harvest events follow only when the product found room.
    virtual void Spawn();
    virtual void SetBusy(bool busy) { isBusy = busy; }
    // The tree's own map item (null before it wakes or once it is gone).
    [[nodiscard]] GridItem* Item() const;
    [[nodiscard]] engine::Transform* TransformComponent() const { return transformComponent; }

    // --- Events
    // After a tree's product was placed; the product (sort None), for the raise only.
    [[nodiscard]] static engine::EventView<const SaveSystem::ObjectData&> Harvest();
    // The tree is being destroyed (its object goes at the end of the frame).
    [[nodiscard]] engine::EventView<> OnDestroyed() { return onDestroyed_.View(); }

  protected:
    // Raises the harvest event and then the map's harvest event.
    void OnHarvest();
    virtual void OnBeforeHarvestInvoker();
    virtual void OnHarvestInvoker();
    virtual void OnDestroyHarvestedInvoker();

  private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Template settings.
    int countActions = 2;                   // not read
    float timeCooldown = 2.0f;              // s of work per harvest, game time; default 2
    ObjectType type = ObjectType::None;     // the product's kind; None: no dog comes
    int level = 1;                          // the product's level

    // Run time.
    bool isBusy = false;
    engine::Transform* transformComponent = nullptr;  // its own, for the dogs
    engine::Ref<Services::IWorkBar> _bar;
    engine::Ref<GridItem> _gridItem;
    std::function<void()> callback;
    bool registered_ = false;
    engine::Event<> onDestroyed_{"OnDestroyed"};
};

// A tree's harvest with the defaults.
class TreeController final : public BaseTree {};

}  // namespace MetaWorld
