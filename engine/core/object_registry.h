#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Slots of the world's live objects, reused through a free list. A slot's generation changes with
// every object put in it, so a stale ObjectId never finds the newcomer.
class ObjectRegistry {
  public:
    [[nodiscard]] ObjectId Add(Object* object);
    void Remove(ObjectId id);
    [[nodiscard]] Object* Resolve(ObjectId id) const {
        if (id.index >= slots_.size()) {
            return nullptr;
        }
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    [[nodiscard]] size_t liveCount() const { return slots_.size() - free_.size(); }

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint64_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
