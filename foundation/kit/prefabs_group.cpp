/*
 * Gathers triggers from the group's objects on waking, hands them to the countdown, and raises the
 * loaded event when the countdown calls back, or at start when nothing is pending.
 */
#include "foundation/kit/prefabs_group.h"

namespace Zeth {

void PrefabsGroup::Awake() {
    if (!checkLoading_) {
        return;
    }
    std::vector<ITrigger*> triggers;
    for (const engine::Ref<engine::GameObject>& prefab : prefabs_) {
        engine::GameObject* object = prefab.Get();
        if (object == nullptr) {
            continue;
        }
        for (engine::Component* component : object->GetComponentsInChildren<engine::Component>(true)) {
            if (auto* trigger = dynamic_cast<ITrigger*>(component)) {
                triggers.push_back(trigger);
                // One trigger stands for the whole object: an object with three of them adds one
                // to the countdown.
                break;
            }
        }
    }
    countdown_.Start(triggers, [this] {
        // Set before raising, so that Start does not raise a second time when the countdown has
        // finished by then.
        raised_ = true;
        prefabsLoaded_.Raise();
    });
}

void PrefabsGroup::Start() {
    // Nothing found to wait for: loaded at once rather than never.
    if (checkLoading_ && !raised_ && countdown_.pending() == 0) {
        raised_ = true;
        prefabsLoaded_.Raise();
    }
}

}  // namespace Zeth
