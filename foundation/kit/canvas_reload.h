#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"

// Sets its canvas pixel-perfect and puts it on a sorting layer and order at start.
class CanvasReload final : public engine::Component {
  public:
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

  private:
    void Awake() override;
    void Start() override;

    std::string sortingLayerName_;        // scene data
    int sortingOrder_ = 0;                // scene data
    engine::Ref<engine::Canvas> canvas_;  // the canvas on its object, taken when it wakes
};
