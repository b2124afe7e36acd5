#pragma once

#include "engine/core/per_world.h"

namespace MetaWorld::Services {

// The farm's dogs and dog houses, as the debug tools wake and remove them. The farm actors implement
// them and the scene list installs them; without them there are no dogs to touch.
class IDogsRegistry {
  public:
    virtual ~IDogsRegistry() = default;
    // Every dog taken out of the registry and destroyed; the Tracks balance stays.
    virtual void KillAllAnimals() = 0;
};

class IDogHouses {
  public:
    virtual ~IDogHouses() = default;
    // Wakes the first registered dog house; false when there is none.
    virtual bool WakeUpFirst() = 0;
};

// The installed services, one of each per world; each stays the caller's, null removes it.
class DogsRegistry {
  public:
    static void Install(IDogsRegistry* dogs) { *dogs_ = dogs; }
    static void Install(IDogHouses* houses) { *houses_ = houses; }
    // False while nothing is installed.
    static bool KillAllAnimals() {
        if (*dogs_ == nullptr) {
            return false;
        }
        (*dogs_)->KillAllAnimals();
        return true;
    }
    // False while nothing is installed or there is no dog house.
    static bool WakeUpFirstHouse() { return *houses_ != nullptr && (*houses_)->WakeUpFirst(); }

  private:
    static inline engine::PerWorld<IDogsRegistry*> dogs_;
    static inline engine::PerWorld<IDogHouses*> houses_;
};

}  // namespace MetaWorld::Services
