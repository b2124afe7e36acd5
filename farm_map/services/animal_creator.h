#pragma once

#include "engine/core/per_world.h"
#include "engine/math/vector2.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld::Services {

// The farm's dogs manager as the map asks it for a new animal (containers that hold dogs, merged
// baskets). The farm actors implement it; the scene list installs it.
class IAnimalCreator {
  public:
    virtual ~IAnimalCreator() = default;
    // A new animal of that kind at the world point; false when none was made.
    virtual bool CreateAnimal(ObjectType objectType, int level, ObjectSort sort,
                              engine::Vector2 position) = 0;
};

class AnimalCreator {
  public:
    // The service stays the caller's; null removes it. A new world starts with none.
    static void Install(IAnimalCreator* service) { *service_ = service; }
    [[nodiscard]] static IAnimalCreator* Installed() { return *service_; }
    // False, with a warning, while nothing is installed.
    static bool CreateAnimal(ObjectType objectType, int level, ObjectSort sort, engine::Vector2 position);

  private:
    static inline engine::PerWorld<IAnimalCreator*> service_;
};

}  // namespace MetaWorld::Services
