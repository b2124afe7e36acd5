/*
 * Writes the camera's orthographic size into a text label after each frame's updates. Awake fills
 * in whichever reference is unset, and LateUpdate relies on its result.
 */
#include "foundation/camera/camera_statistics_view.h"

#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace Zeth {

void CameraStatisticsView::Awake() {
    if (!view) {
        view = GetComponentInChildren<engine::Text>();
    }
    if (!targetCamera) {
        targetCamera = engine::Camera::main();
    }
    update = view && targetCamera;
}

void CameraStatisticsView::LateUpdate() {
    engine::Text* label = view.Get();
    const engine::Camera* camera = targetCamera.Get();
    if (!update || label == nullptr || camera == nullptr) {
        // Losing the label or camera later ends here too; an inactive object gets no further
        // LateUpdate.
        gameObject().SetActive(false);
        return;
    }
    char scale[32];
    std::snprintf(scale, sizeof scale, "scale %.2f", static_cast<double>(camera->orthographicSize()));
    label->SetText(std::string("Camera:\n ") + scale);
}

}  // namespace Zeth
