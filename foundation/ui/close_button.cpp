/*
 * Registers the latest close button for static access and keeps its button unusable from Awake
 * until a real-time delay begun in Start has passed.
 */
#include "foundation/ui/close_button.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"

namespace GUIManager {
namespace {

engine::PerWorld<engine::Ref<CloseButton>> instance_;

}  // namespace

CloseButton* CloseButton::Instance() {
    return instance_->Get();
}

engine::Transform* CloseButton::GetTransform() {
    CloseButton* instance = Instance();
    return instance != nullptr ? &instance->transform() : nullptr;
}

void CloseButton::Awake() {
    *instance_ = this;
    bttn = GetComponent<engine::Button>();
    if (engine::Button* button = bttn.Get()) {
        // Locked already in Awake, so no tap gets through before Start sets the timer.
        button->SetInteractable(false);
    } else {
        engine::Log::Warning("The close button \"" + name() + "\" has no button");
    }
}

void CloseButton::Start() {
    Invoke(
        [this] {
            // Looked up again, because the button may have gone during the delay.
            if (engine::Button* button = bttn.Get()) {
                button->SetInteractable(true);
            }
        },
        kUsableAfter, engine::TimeMode::Real);
}

}  // namespace GUIManager
