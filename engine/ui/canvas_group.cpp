/*
 * Combines the enabled groups at and above an object into one alpha or yes/no answer, walking up
 * from the object until a group ignores its parents.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {
namespace {

// Calls visit(group) for every enabled group from the object up, until one ignores its parents
// or visit returns false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            // visit runs first, so a group that ignores its parents still counts itself.
            if (!visit(*group) || group->ignoreParentGroups()) {
                return;
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) {
    // NaN and both infinities become 0.
    alpha_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    detail::UiChanges::Note();
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // 0.5 inside 0.5 gives 0.25, or 0.5 when the inner group ignores its parents.
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment is also the return value: the first false is kept and ends the walk.
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts(); });
    return allowed;
}

}  // namespace engine
