/*
 * Looks the canvas up on waking and applies the scene's values at start; values set later do not
 * reach the canvas.
 */
#include "foundation/kit/canvas_reload.h"

#include "engine/core/game_object.h"

void CanvasReload::Awake() {
    canvas_ = GetComponent<engine::Canvas>();
}

void CanvasReload::Start() {
    engine::Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) {
        return;
    }
    canvas->SetPixelPerfect(true);
    canvas->SetSortingOrder(sortingOrder_);
    canvas->SetSortingLayerName(sortingLayerName_);
}
