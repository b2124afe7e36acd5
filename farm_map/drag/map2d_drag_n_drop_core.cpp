/*
 * Backs the drag switches that a world's draggables share. The flag setter raises its event only
 * on a real change, and locking clears the flag first, so that event's listeners still read the
 * old lock and tap values.
 */
#include "farm_map/drag/map2d_drag_n_drop_core.h"

#include "engine/core/per_world.h"
#include "farm_map/grid/footprint.h"

namespace Map2DragNDrop {

engine::Event<>& Map2dDragNDropCore::onDragCallback() {
    static engine::PerWorld<engine::Event<>> event("OnDragCallback");
    return *event;
}

void Map2dDragNDropCore::SetIsDragging(bool value) {
    if (value == *isDragging_) {
        return;
    }
    *isDragging_ = value;
    onDragCallback().Raise();
}

void Map2dDragNDropCore::SetIsLock(bool value) {
    if (value) {
        SetIsDragging(false);
    }
    *canTap_ = !value;
    *isLock_ = value;
}

int Map2dDragNDropCore::GetDragSizeCount(DragSize size) {
    return static_cast<int>(FootprintOffsets(size).size());
}

}  // namespace Map2DragNDrop
