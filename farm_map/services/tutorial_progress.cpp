/*
 * Answers tutorial queries from the installed service, or with fixed defaults when there is none.
 * Only the completion query warns about a missing service, and a flag kept per world holds that to
 * one warning.
 */
#include "farm_map/services/tutorial_progress.h"

#include "engine/core/per_world.h"
#include "engine/platform/log.h"

namespace MetaWorld::Services {

bool TutorialProgress::IsTutorialComplete() {
    if (*service_ == nullptr) {
        static engine::PerWorld<bool> logged;  // once per run
        if (!*logged) {
            *logged = true;
            engine::Log::Warning(
                "No tutorial progress is installed; the farm map treats the tutorial as not complete");
        }
        return false;
    }
    return (*service_)->IsTutorialComplete();
}

int TutorialProgress::LastCompletedStep() {
    return *service_ != nullptr ? (*service_)->LastCompletedStep() : NoStep;
}

}  // namespace MetaWorld::Services
