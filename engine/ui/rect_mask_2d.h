#pragma once

#include "engine/core/component.h"
#include "engine/ui/detail/ui_part.h"

namespace engine {

// Clips the elements below its object to its rectangle while it is enabled: they draw only inside
// it and the pointer hits them only inside it (the viewport of a scroll view, for instance).
class RectMask2D final : public Component, public detail::UiPart {
  private:
    [[nodiscard]] Kind uiKind() const override { return Kind::Mask; }
};

}  // namespace engine
