/*
 * Drives a camera from the virtual camera that ranks highest among the live ones. UpdateAll walks
 * the brains registered by their constructors. Each chooses afresh, moves the chosen rig after its
 * target, copies the rig's lens, rotation and position to the Camera on its own object, and
 * applies the confiner last. Without a camera or a live virtual camera, nothing changes.
 */
#include "engine/render/camera_brain.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/camera_confiner.h"
#include "engine/render/virtual_camera.h"

namespace engine {
namespace {

std::vector<CameraBrain*>& Brains() {
    static std::vector<CameraBrain*> brains;
    return brains;
}

bool Live(const Component& c) {
    return c.enabled() && c.gameObject().activeInHierarchy() && !c.IsDestroying();
}

}  // namespace

CameraBrain::CameraBrain() {
    Brains().push_back(this);
}

CameraBrain::~CameraBrain() {
    std::erase(Brains(), this);
}

VirtualCamera* CameraBrain::activeVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::all()) {
        if (!Live(*candidate)) {
            continue;
        }
        // Equal priorities go to the larger enabledSerial: with priority 10 twice and serials 3
        // and 7, the second wins whatever the order of the list.
        if (best == nullptr || candidate->priority() > best->priority() ||
            (candidate->priority() == best->priority() &&
             candidate->enabledSerial() > best->enabledSerial())) {
            best = candidate;
        }
    }
    return best;
}

void CameraBrain::ManualUpdate() {
    Camera* camera = GetComponent<Camera>();
    VirtualCamera* virtualCamera = activeVirtualCamera();
    if (camera == nullptr || virtualCamera == nullptr) {
        return;
    }
    Transform& rig = virtualCamera->transform();
    if (const GameObject* target = virtualCamera->follow()) {
        const Vector3 aim = target->transform().position() + virtualCamera->followOffset();
        // The rig keeps its own z, so neither the target's depth nor the offset's z changes the
        // viewing distance.
        rig.SetPosition({aim.x, aim.y, rig.position().z});
    }
    const LensSettings& lens = virtualCamera->lens();
    camera->SetOrthographicSize(lens.orthographicSize);
    camera->SetFieldOfView(lens.fieldOfView);
    camera->SetNearClipPlane(lens.nearClipPlane);
    camera->SetFarClipPlane(lens.farClipPlane);
    camera->transform().SetRotation(rig.rotation());
    Vector3 place = rig.position();
    // Set before confining because HalfViewSize reads the camera's own z and lens; otherwise a
    // perspective view would be measured from its previous place.
    camera->transform().SetPosition(place);
    auto* confiner = virtualCamera->GetComponent<CameraConfiner>();
    if (confiner != nullptr && Live(*confiner)) {
        place = confiner->Confine(place, camera->HalfViewSize());
        camera->transform().SetPosition(place);
    }
}

void CameraBrain::UpdateAll() {
    // A copy: nothing made or destroyed while moving cameras can upset the walk.
    const std::vector<CameraBrain*> brains = Brains();
    for (CameraBrain* brain : brains) {
        if (Live(*brain)) {
            brain->ManualUpdate();
        }
    }
}

}  // namespace engine
