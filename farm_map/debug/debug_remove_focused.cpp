/*
 * Keeps the draggable that last raised the focus event, so that one click can destroy its map
 * item. A focus event stores it and shows the button; a click on it uses it up and hides the
 * button. Both subscriptions live only while the component is enabled.
 */
#include "farm_map/debug/debug_remove_focused.h"

#include "engine/core/game_object.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/items/area_item_focus.h"
#include "farm_map/items/grid_item.h"

namespace MetaWorld {

void DebugRemoveFocused::Start() {
    if (engine::Button* b = button.Get()) {
        b->gameObject().SetActive(false);
    }
}

void DebugRemoveFocused::OnEnable() {
    focused_ = AreaItemFocus::Focused().Subscribe(
        [this](Map2DragNDrop::Map2dDragNDrop& dragNDrop) { OnAreaItemFocused(dragNDrop); });
    if (engine::Button* b = button.Get()) {
        click_ = b->onClick().Subscribe([this] { OnClick(); });
    }
}

void DebugRemoveFocused::OnDisable() {
    focused_.Reset();
    click_.Reset();
}

void DebugRemoveFocused::OnAreaItemFocused(Map2DragNDrop::Map2dDragNDrop& dragNDrop) {
    _currentFocused = &dragNDrop;
    if (engine::Button* b = button.Get()) {
        b->gameObject().SetActive(true);
    }
}

void DebugRemoveFocused::OnClick() {
    Map2DragNDrop::Map2dDragNDrop* focused = _currentFocused.Get();
    if (focused == nullptr) {
        return;
    }
    // A draggable of another kind, or one without a map item, is left alone but still forgotten
    // below.
    if (auto* item = dynamic_cast<Map2DragNDrop::AreaItemDragNDrop*>(focused)) {
        if (GridItem* gridItem = item->GridItem()) {
            gridItem->SelfDestroy();
        }
    }
    // Forgotten at once, so a further click has no effect until another item is focused.
    _currentFocused = nullptr;
    if (engine::Button* b = button.Get()) {
        b->gameObject().SetActive(false);
    }
}

}  // namespace MetaWorld
