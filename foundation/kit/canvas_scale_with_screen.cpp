/*
 * Resolves the scalers on waking and enlarges their reference resolutions at start, by the phone
 * or tablet amount that the device type selects.
 */
#include "foundation/kit/canvas_scale_with_screen.h"

#include "engine/core/game_object.h"
#include "foundation/kit/device_screen_utils.h"

namespace Zeth {

engine::Vector2 CanvasScaleWithScreen::GetReferenceResolution() const {
    return DeviceScreenUtils::GetDeviceType() == DeviceScreenUtils::DeviceType::Phone ? phoneAdd_
                                                                                      : tabletAdd_;
}

void CanvasScaleWithScreen::Awake() {
    if (canvases_.empty()) {
        if (engine::CanvasScaler* scaler = GetComponentInParent<engine::CanvasScaler>(true)) {
            canvases_.emplace_back(scaler);
        }
    }
}

void CanvasScaleWithScreen::Start() {
    if (canvases_.empty()) {
        return;
    }
    const engine::Vector2 add = GetReferenceResolution();
    for (const engine::Ref<engine::CanvasScaler>& canvas : canvases_) {
        if (engine::CanvasScaler* scaler = canvas.Get()) {
            // Adds to the present value instead of replacing it, so a second run would add again:
            // 1920 x 1080 on a tablet with the default amount becomes 2320 x 1480.
            scaler->SetReferenceResolution(scaler->referenceResolution() + add);
        }
    }
}

}  // namespace Zeth
