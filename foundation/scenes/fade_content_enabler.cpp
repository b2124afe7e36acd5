/*
 * Records the direct children once in Awake and switches that set together. Children added later
 * are not part of it, and references that no longer resolve are skipped.
 */
#include "foundation/scenes/fade_content_enabler.h"

#include "engine/core/game_object.h"

void FadeContentEnabler::Awake() {
    for (engine::Transform* child : transform().children()) {
        _children.emplace_back(&child->gameObject());
    }
}

void FadeContentEnabler::OnEnable() {
    EnableChildren(false);
}

void FadeContentEnabler::EnableChildren(bool value) {
    for (const engine::Ref<engine::GameObject>& ref : _children) {
        if (engine::GameObject* child = ref.Get()) {
            child->SetActive(value);
        }
    }
}
