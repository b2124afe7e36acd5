/*
 * Creates the intro at start unless a stored preference rules it out, and keeps the reference.
 */
#include "guidance/intro/intro_adapter.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"

namespace MetaWorld {

engine::GameObject* IntroAdapter::Intro() const {
    return intro_.Get();
}

void IntroAdapter::Start() {
    // -1 doubles as the missing-key default, so a stored 0 also skips the intro.
    if (engine::Preferences::GetInt("intro_3d", -1) != -1) {
        return;
    }
    intro_ = engine::Resources::Instantiate("IntroContent");
    if (!intro_) {
        engine::Log::Warning("The intro \"IntroContent\" is missing; the farm starts without it");
    }
}

}  // namespace MetaWorld
