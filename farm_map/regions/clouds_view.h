#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/render/renderer.h"
#include "foundation/kit/animation_controller.h"

namespace MetaWorld {

// The cloud cover over one cell of a hidden region. Each cover wears one of three pink skins, drawn
// at random when it starts and whenever it is shown again. Its skeleton is only animated while seen
// (the animation driver takes care of that).
class CloudsView final : public engine::Component {
  public:
    static constexpr std::array<const char*, 3> CloudSkins{"PinkCloud_0", "PinkCloud_1", "PinkCloud_2"};

    // A skin drawn at random, as a cover draws it.
    [[nodiscard]] static const char* DrawSkin();

    // --- Scene data
    void SetMeshRenderer(engine::Renderer* renderer) { meshRenderer_ = renderer; }
    void SetAnimationController(Animations::AnimationController* controller) {
        animationController_ = controller;
    }
    [[nodiscard]] engine::Renderer* MeshRenderer() const { return meshRenderer_.Get(); }

    // --- Showing and hiding
    // True wears a new random skin, and brings back a cover that had gone; false changes nothing
    // (hiding goes through the lock's state).
    void SetVisible(bool active);
    // The vanishing animation, once, after which the cover is switched off; without an animation
    // driver the cover just goes.
    void HideAsUnlock();
    // Off at once.
    void HideAsDisable();
    void SetSortingOrder(int value);
    // The skin worn last; empty before the first.
    [[nodiscard]] const std::string& Skin() const { return skin_; }
    // Vanished or switched off.
    [[nodiscard]] bool hidden() const { return hidden_; }

  private:
    void Start() override;
    void OnDisable() override { puffed_.Reset(); }
    void WearRandomSkin();
    void SwitchOff();

    engine::Ref<engine::Renderer> meshRenderer_;
    engine::Ref<Animations::AnimationController> animationController_;
    std::string skin_;
    bool hidden_ = false;
    engine::Subscription puffed_;  // the end of the vanishing animation
};

}  // namespace MetaWorld
