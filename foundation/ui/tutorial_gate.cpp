/*
 * Asks the installed function anew on every call, so a tutorial completed during play counts from
 * the next window refresh; without one it answers false.
 */
#include "foundation/ui/tutorial_gate.h"

#include "engine/core/per_world.h"
#include "engine/platform/log.h"

namespace GUIManager {

bool TutorialGate::IsTutorialComplete() {
    if (*query_ == nullptr) {
        static engine::PerWorld<bool> logged;  // once per run
        if (!*logged) {
            *logged = true;
            engine::Log::Warning(
                "No tutorial progress is installed; the windows treat the tutorial as not complete");
        }
        return false;
    }
    return (*query_)();
}

}  // namespace GUIManager
