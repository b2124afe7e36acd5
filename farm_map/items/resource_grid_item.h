#pragma once

#include "engine/core/per_world.h"
#include "engine/events/event.h"
#include "farm_map/items/grid_item.h"

namespace MetaWorld {

// A map item collected by one tap: the first tap release raises OnTryTap, plays the tap animation,
// then raises the kind's own OnUse and the item goes. Listeners (the currency effects, seed energy,
// the resource hub) read the item during OnUse, before it is gone. Later taps in the same life do
// nothing, so a resource pays once.
template <class Kind>
class ResourceGridItem : public GridItem {
  public:
    void OnTapRelease() override {
        if (used) {
            return;
        }
        used = true;
        GridItem::OnTapRelease();
        static_cast<Kind*>(this)->OnUseMeInvocator();
    }

    // Every item of the kind at its use.
    [[nodiscard]] static engine::EventView<Kind&> OnUse() { return onUse().View(); }

    [[nodiscard]] bool Used() const { return used; }

  protected:
    // The kind's OnUse, then the item's end.
    void InvokeUse() {
        onUse().Raise(*static_cast<Kind*>(this));
        SelfDestroy();
    }

    bool used = false;

  private:
    static engine::Event<Kind&>& onUse() {
        static engine::PerWorld<engine::Event<Kind&>> event("OnUse");
        return *event;
    }
};

// A coin's use may be extended by a kind built on it; the others are final.
class Coin : public ResourceGridItem<Coin> {
  public:
    virtual void OnUseMeInvocator() { InvokeUse(); }
};

class Crystal final : public ResourceGridItem<Crystal> {
  public:
    void OnUseMeInvocator() { InvokeUse(); }
};

class Wood final : public ResourceGridItem<Wood> {
  public:
    void OnUseMeInvocator() { InvokeUse(); }
};

class Heart final : public ResourceGridItem<Heart> {
  public:
    void OnUseMeInvocator() { InvokeUse(); }
};

class Seed final : public ResourceGridItem<Seed> {
  public:
    void OnUseMeInvocator() { InvokeUse(); }
};

}  // namespace MetaWorld
