#pragma once

#include <vector>

#include "farm_map/save/object_data.h"

namespace SaveSystem {

// The record of one dog. Its "grid" positions are world positions, in spite of the names.
class DogData : public ObjectData {
  public:
    DogData() = default;
    DogData(std::int32_t id, float x, float y, std::int32_t level);
    DogData(std::int32_t id, float x, float y, float lastX, float lastY, std::int32_t level);

    void SetGridPosition(float x, float y) { gridPosition = {x, y}; }
    void SetGridLastPosition(float x, float y) { gridLastPosition = {x, y}; }
    // The stored pairs; a missing coordinate reads 0.
    [[nodiscard]] Vector2 GridPosition() const;
    [[nodiscard]] Vector2 GridLastPosition() const;

    std::shared_ptr<ObjectData> Clone() const override { return std::make_shared<DogData>(*this); }
    std::string_view ClassName() const override { return "SaveSystem.DogData"; }
    void Visit(FieldVisitor& visitor) override;

    std::int32_t id = 0;
    std::vector<float> gridPosition{0, 0};      // world position (x, y), kept current as the dog walks
    std::vector<float> gridLastPosition{0, 0};  // world position when the dog began its last walk
    bool isSleeping = false;                    // the dog sleeps in a house
};

}  // namespace SaveSystem
