#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/button.h"
#include "farm_map/drag/map2d_drag_n_drop.h"

namespace MetaWorld {

// A debug button that deletes the map item the player last touched. Hidden until an item is focused,
// and again after it deleted one.
class DebugRemoveFocused final : public engine::Component {
  public:
    // Remembers the item and shows the button.
    void OnAreaItemFocused(Map2DragNDrop::Map2dDragNDrop& dragNDrop);
    // Destroys the remembered map item, when it is one and still there, then forgets it and hides the
    // button; nothing when no item is remembered or it is gone.
    void OnClick();

    // --- Scene data
    engine::Ref<engine::Button> button;

  private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Map2DragNDrop::Map2dDragNDrop> _currentFocused;
    engine::Subscription focused_;
    engine::Subscription click_;
};

}  // namespace MetaWorld
