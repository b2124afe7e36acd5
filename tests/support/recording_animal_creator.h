#pragma once

// A stand-in for the dogs manager that notes every animal the map asks for, installed while it lives.

#include <string>
#include <vector>

#include "farm_map/services/animal_creator.h"

namespace hayloft::testing {

class RecordingAnimalCreator final : public MetaWorld::Services::IAnimalCreator {
  public:
    RecordingAnimalCreator() { MetaWorld::Services::AnimalCreator::Install(this); }
    ~RecordingAnimalCreator() override { MetaWorld::Services::AnimalCreator::Install(nullptr); }
    RecordingAnimalCreator(const RecordingAnimalCreator&) = delete;
    RecordingAnimalCreator& operator=(const RecordingAnimalCreator&) = delete;

    // Notes "Dog.Pug.1" and the position.
    bool CreateAnimal(MetaWorld::ObjectType objectType, int level, MetaWorld::ObjectSort sort,
                      engine::Vector2 position) override {
        animals.push_back(MetaWorld::ToString(objectType) + "." + MetaWorld::ToString(sort) + "." +
                          std::to_string(level));
        positions.push_back(position);
        return true;
    }

    std::vector<std::string> animals;
    std::vector<engine::Vector2> positions;
};

}  // namespace hayloft::testing
