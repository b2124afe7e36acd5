#pragma once

#include "engine/core/component.h"
#include "engine/ui/detail/ui_changes.h"
#include "engine/ui/detail/ui_part.h"

namespace engine {

class GameObject;

// Fades and locks a whole branch of the interface while it lives: the elements on its object and
// below draw with its alpha, take pointer input only while it is interactable, and are hit by the
// pointer only while it blocks raycasts. Groups nest: alphas multiply and the flags combine, up to
// a group that ignores its parents. A disabled group has no effect.
class CanvasGroup final : public Component, public detail::UiPart {
  public:
    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float value);  // clamped to 0..1
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) {
        blocksRaycasts_ = value;
        detail::UiChanges::Note();
    }
    [[nodiscard]] bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) {
        ignoreParentGroups_ = value;
        detail::UiChanges::Note();
    }

    // --- What the groups at and above an object make of it
    [[nodiscard]] static float EffectiveAlpha(const GameObject& object);
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    [[nodiscard]] static bool AllowsRaycasts(const GameObject& object);

  private:
    [[nodiscard]] Kind uiKind() const override { return Kind::Group; }

    float alpha_ = 1.0f;  // default 1
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
