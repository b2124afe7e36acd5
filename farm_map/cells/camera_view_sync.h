#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace MetaWorld {

// Scales the outline of the 3D dogs and of other outlined models with the map camera's zoom: widest
// outline at the closest zoom. Updates every `updateRate` seconds of game time, not every frame.
class CameraViewSync final : public engine::Component {
  public:
    // The material parameter every outlined model of the game has.
    [[nodiscard]] static int OutlineWidth();

    // The width for a lens size: `closest` at minOrtho (and when the range is empty), `widest` at
    // maxOrtho, straight between and clamped beyond.
    [[nodiscard]] static float WidthAt(float lensSize, float minOrtho, float maxOrtho, float closest,
                                       float widest);

    // One outline update now, from the map camera's lens size within its rest range.
    void UpdateView();
    void UpdateDogsView(float value);
    void UpdateAdditionalMaterials(float value);
    // Sets the outline width on every own material of each renderer.
    static void UpdateMeshRenderers(std::span<engine::Renderer* const> renderers, float value);

    // The extra outlined models: added once each, removed when present.
    void AddAdditionalMeshRenderers(std::span<engine::MeshRenderer* const> renderers);
    void AddAdditionalSkinnedMeshRenderer(std::span<engine::SkinnedMeshRenderer* const> renderers);
    void RemoveAdditionalSkinnedMeshRenderer(std::span<engine::SkinnedMeshRenderer* const> renderers);
    void RemoveAdditionalMeshRenderers(std::span<engine::MeshRenderer* const> renderers);

    [[nodiscard]] bool UpdateAdditionalMaterial() const { return updateAdditionalMaterials; }
    void SetUpdateAdditionalMaterial(bool value) { updateAdditionalMaterials = value; }

    // --- Scene data
    float updateRate = 0.4f;  // s, game time
    bool updateDogsMaterials = false;
    float dogMinOutline = 1.0f;  // at the widest zoom
    float dogMaxOutline = 4.0f;  // at the closest zoom
    bool updateAdditionalMaterials = false;
    float additionalMinOutline = 1.0f;
    float additionalMaxOutline = 4.0f;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> additionalSkinnedMeshRenderers;
    std::vector<engine::Ref<engine::MeshRenderer>> additionalMeshMaterials;

  private:
    void LateUpdate() override;

    float _time = 0.0f;
};

}  // namespace MetaWorld
