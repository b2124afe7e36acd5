#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"

namespace MetaWorld {
class IGridItem;
}

namespace Merge::MetaGame::Code::ResourcesSystem {

// Funnels the uses of every resource item (seed, coin, crystal, wood, heart, residue) into one event
// for the tasks. Listens while enabled.
class ResourcesEvents final : public engine::Component {
  public:
    using Listener = std::function<void(MetaWorld::IGridItem&)>;

    // A resource item collected, read before it goes.
    [[nodiscard]] static engine::EventView<MetaWorld::IGridItem&> OnResourcePick() {
        return onResourcePick().View();
    }
    // Scene data: the component's own listener, run after OnResourcePick.
    void SetOnResourcePickUnity(Listener listener) { onResourcePickUnity_ = std::move(listener); }

  private:
    void OnEnable() override;
    void OnDisable() override;
    void Pick(MetaWorld::IGridItem& item);

    static engine::Event<MetaWorld::IGridItem&>& onResourcePick();

    Listener onResourcePickUnity_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Merge::MetaGame::Code::ResourcesSystem
