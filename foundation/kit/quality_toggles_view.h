#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/ui/toggle_group.h"
#include "foundation/kit/toggle_value.h"

namespace Zeth::QualitySettings {

// A panel of exclusive toggles for one stored setting: showing it marks the stored value's toggle
// and stores nothing; choosing a toggle stores its value and applies it at once.
class QualityTogglesView : public engine::Component {
  public:
    // Scene data, set before it is enabled.
    void SetToggles(std::vector<engine::Ref<ToggleValue>> toggles) { toggles_ = std::move(toggles); }
    void SetToggleGroup(engine::ToggleGroup* group) { toggleGroup_ = group; }

  protected:
    [[nodiscard]] virtual int LoadStored() const = 0;
    virtual void Choose(int value) = 0;

  private:
    void OnEnable() override;
    void OnDisable() override { subscriptions_.clear(); }

    std::vector<engine::Ref<ToggleValue>> toggles_;  // scene data
    engine::Ref<engine::ToggleGroup> toggleGroup_;   // makes them exclusive
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Zeth::QualitySettings
