/*
 * Passes life changes and reads to the store installed for the current world, and turns a missing
 * store into a result the caller can test.
 */
#include "farm_map/services/lives_store.h"

#include "engine/platform/log.h"

namespace MetaWorld::Services {

bool LivesStore::Clear() {
    if (*service_ == nullptr) {
        engine::Log::Warning("No lives store is installed; the lives are not reset");
        return false;
    }
    (*service_)->Clear();
    return true;
}

bool LivesStore::AddHeart() {
    if (*service_ == nullptr) {
        engine::Log::Warning("No lives store is installed; the heart is not added");
        return false;
    }
    (*service_)->AddHeart();
    return true;
}

std::optional<int> LivesStore::CurrentCountLives() {
    if (*service_ == nullptr) {
        // Not logged; the empty result keeps a missing store apart from 0 lives.
        return std::nullopt;
    }
    return (*service_)->CurrentCountLives();
}

}  // namespace MetaWorld::Services
