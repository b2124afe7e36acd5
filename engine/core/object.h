#pragma once

#include <cstdint>

namespace engine {

// Names one live object of the world: a slot index and the generation of the object in it.
// Generations are unique across the whole run, so an id never names a later object, even one
// made in a later world.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint64_t generation = 0;  // 0: no object

    [[nodiscard]] constexpr bool valid() const { return generation != 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

// Base of everything a Ref can point at: game objects and components.
class Object {
  public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId objectId() const { return id_; }

  protected:
    Object() = default;

  private:
    friend class World;
    ObjectId id_;
};

}  // namespace engine
