#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"

// Holds the scroll view of its object for scenes that place it; enabling it does nothing further.
class ScrollRectStartPosition final : public engine::Component {
  public:
    [[nodiscard]] engine::ScrollRect* scroll() const { return scroll_.Get(); }

  private:
    void Awake() override { scroll_ = GetComponent<engine::ScrollRect>(); }

    engine::Ref<engine::ScrollRect> scroll_;  // taken when it wakes
};
