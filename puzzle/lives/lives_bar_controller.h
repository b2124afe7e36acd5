/*
 * Declares a component that writes the life count into a text and listens for changes only while
 * it is enabled.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/text.h"

namespace Lives {

// The number of lives the player has.
class LivesBarController final : public engine::Component {
  public:
    void Change();

    engine::Ref<engine::Text> counter;

  private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    engine::Subscription onChanged_;
};

}  // namespace Lives
