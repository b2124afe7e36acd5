/*
 * Forwards each reset request to the service installed for the current world and reports through
 * the return value whether there was one to receive it. The two tutorial calls also log a warning
 * when none is installed, while the neighbour and parcel calls just return false.
 */
#include "farm_map/services/progress_reset_services.h"

#include "engine/platform/log.h"

namespace MetaWorld::Services {

bool ProgressResetServices::DiscardNeighborData() {
    if (*neighbors_ == nullptr) {
        return false;
    }
    (*neighbors_)->DebugDiscardData();
    return true;
}

bool ProgressResetServices::ResetParcelProgress() {
    if (*parcels_ == nullptr) {
        return false;
    }
    (*parcels_)->DebugResetProgress();
    return true;
}

bool ProgressResetServices::RemoveTutorialData() {
    if (*tutorial_ == nullptr) {
        engine::Log::Warning("No tutorial is installed; its progress is not reset");
        return false;
    }
    (*tutorial_)->RemoveData();
    return true;
}

bool ProgressResetServices::SetTutorialComplete(bool complete) {
    if (*tutorial_ == nullptr) {
        engine::Log::Warning("No tutorial is installed; it cannot be marked complete");
        return false;
    }
    (*tutorial_)->SetTutorialComplete(complete);
    return true;
}

}  // namespace MetaWorld::Services
