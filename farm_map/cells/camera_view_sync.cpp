/*
 * Turns the camera's zoom into an outline width and writes it to the materials of the dogs and of
 * the extra models. LateUpdate only counts time; when a period is full, UpdateView reads the
 * camera, WidthAt computes a width for each enabled group, and UpdateMeshRenderers sets it. The
 * extra models live in two lists by renderer type, which the add and remove methods edit and Alive
 * flattens for each update.
 */
#include "farm_map/cells/camera_view_sync.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/time/time.h"
#include "farm_map/services/dog_models.h"
#include "foundation/camera/meta_camera.h"

namespace MetaWorld {

namespace {

template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, std::span<T* const> renderers) {
    // Each renderer is compared with the list as it grows, so a duplicate within the same span is
    // dropped too.
    for (T* renderer : renderers) {
        const engine::Ref<T> ref(renderer);
        if (renderer != nullptr && std::find(list.begin(), list.end(), ref) == list.end()) {
            list.push_back(ref);
        }
    }
}

template <class T>
void RemoveEach(std::vector<engine::Ref<T>>& list, std::span<T* const> renderers) {
    for (T* renderer : renderers) {
        std::erase(list, engine::Ref<T>(renderer));
    }
}

// Copies the live entries as base pointers, so both lists can go through the same update. Empty
// references are skipped but stay in the list.
template <class T>
std::vector<engine::Renderer*> Alive(const std::vector<engine::Ref<T>>& list) {
    std::vector<engine::Renderer*> renderers;
    for (const engine::Ref<T>& ref : list) {
        if (T* renderer = ref.Get()) {
            renderers.push_back(renderer);
        }
    }
    return renderers;
}

}  // namespace

int CameraViewSync::OutlineWidth() {
    // The name is looked up on the first call only; later calls reuse the id.
    static const int id = engine::Shader::PropertyToID("_OutlineWidth");
    return id;
}

void CameraViewSync::LateUpdate() {
    _time += engine::Time::deltaTime();
    if (_time >= updateRate) {
        // Restarts from zero, dropping the excess: with a rate of 0.4 and frames of 0.15, the
        // update comes on the third frame at 0.45 and the 0.05 is lost.
        _time = 0.0f;
        UpdateView();
    }
}

void CameraViewSync::UpdateView() {
    const Zeth::MetaCamera* camera = Zeth::MetaCamera::Instance();
    // The timer has already restarted, so without a camera the next try comes a full period later.
    if (camera == nullptr) {
        return;
    }
    const float size = camera->OrthographicSize();
    if (updateDogsMaterials) {
        // The maximum outline goes in as the closest width and the minimum as the widest; swapping
        // them would thicken outlines when zooming out.
        UpdateDogsView(WidthAt(size, camera->MinOrtho(), camera->MaxnOrtho(), dogMaxOutline, dogMinOutline));
    }
    if (updateAdditionalMaterials) {
        UpdateAdditionalMaterials(WidthAt(size, camera->MinOrtho(), camera->MaxnOrtho(), additionalMaxOutline,
                                          additionalMinOutline));
    }
}

float CameraViewSync::WidthAt(float lensSize, float minOrtho, float maxOrtho, float closest, float widest) {
    // The equality test prevents a division by zero. For a range of 4 to 12, size 6 gives t =
    // 0.25, and widths 4 and 1 then give 4 + 0.25 * (1 - 4) = 3.25.
    const float t =
        minOrtho == maxOrtho ? 0.0f : std::clamp((lensSize - minOrtho) / (maxOrtho - minOrtho), 0.0f, 1.0f);
    return closest + t * (widest - closest);
}

void CameraViewSync::UpdateDogsView(float value) {
    UpdateMeshRenderers(Services::DogModels::OutlinedRenderers(), value);
}

void CameraViewSync::UpdateAdditionalMaterials(float value) {
    UpdateMeshRenderers(Alive(additionalSkinnedMeshRenderers), value);
    UpdateMeshRenderers(Alive(additionalMeshMaterials), value);
}

void CameraViewSync::UpdateMeshRenderers(std::span<engine::Renderer* const> renderers, float value) {
    for (engine::Renderer* renderer : renderers) {
        if (renderer == nullptr) {
            continue;
        }
        for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
            if (material != nullptr) {
                material->SetFloat(OutlineWidth(), value);
            }
        }
    }
}

// Adding sets no width; a new renderer gets one at the next update made while the additional
// switch is on.
void CameraViewSync::AddAdditionalMeshRenderers(std::span<engine::MeshRenderer* const> renderers) {
    AddOnce(additionalMeshMaterials, renderers);
}

void CameraViewSync::AddAdditionalSkinnedMeshRenderer(
    std::span<engine::SkinnedMeshRenderer* const> renderers) {
    AddOnce(additionalSkinnedMeshRenderers, renderers);
}

void CameraViewSync::RemoveAdditionalSkinnedMeshRenderer(
    std::span<engine::SkinnedMeshRenderer* const> renderers) {
    RemoveEach(additionalSkinnedMeshRenderers, renderers);
}

void CameraViewSync::RemoveAdditionalMeshRenderers(std::span<engine::MeshRenderer* const> renderers) {
    RemoveEach(additionalMeshMaterials, renderers);
}

}  // namespace MetaWorld
