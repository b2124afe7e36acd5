/*
 * Reads the debug switch just once, on waking, so settings that load later leave the target
 * switched off.
 */
#include "foundation/kit/debug_game_object.h"

#include "foundation/kit/debug_utility_prefs.h"

namespace DebugUtility {

void DebugGameObject::Awake() {
    engine::GameObject* target = targetGameObject_.Get();
    if (target == nullptr) {
        target = &gameObject();
    }
    target->SetActive(DebugUtilityPrefs::DebugGameObject());
}

}  // namespace DebugUtility
