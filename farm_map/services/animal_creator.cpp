/*
 * Forwards a request for a new animal to the service installed for the current world; false means
 * either that none is installed or that the service made no animal.
 */
#include "farm_map/services/animal_creator.h"

#include <string>

#include "engine/platform/log.h"

namespace MetaWorld::Services {

bool AnimalCreator::CreateAnimal(ObjectType objectType, int level, ObjectSort sort,
                                 engine::Vector2 position) {
    if (*service_ == nullptr) {
        engine::Log::Warning("No dogs manager to create the animal " + ToString(objectType) + "." +
                             ToString(sort) + "." + std::to_string(level));
        return false;
    }
    return (*service_)->CreateAnimal(objectType, level, sort, position);
}

}  // namespace MetaWorld::Services
