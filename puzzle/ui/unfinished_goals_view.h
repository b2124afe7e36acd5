#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace InGame {

// On the lose panel: the goal widget's picture and the count still left.
class UnfinishedGoalsView final : public engine::Component {
  public:
    engine::Ref<engine::Image> _viewImage;
    engine::Ref<engine::Text> _countLeftText;

  private:
    // Each time the lose panel shows, so a second loss shows the count of then.
    void OnEnable() override;
};

}  // namespace InGame
