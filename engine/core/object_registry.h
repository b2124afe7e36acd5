#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/assert.h"

namespace engine {

// Slots of the world's live objects, reused through a free list. A slot's generation changes with
// every object put in it, so a stale ObjectId never finds the newcomer.
class ObjectRegistry {
  public:
    // The running world's registry; null between worlds.
    [[nodiscard]] static const ObjectRegistry* Current() { return current_; }

    // Inline: every object and component made takes a slot, thousands for a restored farm.
    [[nodiscard]] ObjectId Add(Object* object) {
        std::uint32_t index = 0;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            HAYLOFT_ASSERT(slots_.size() < UINT32_MAX, "too many live objects");
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        const std::uint64_t generation = ++lastGeneration_;
        slots_[index] = Slot{object, generation};
        return ObjectId{index, generation};
    }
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
    friend class World;

    // Shared by every world of the run; main thread only.
    static inline std::uint64_t lastGeneration_ = 0;
    static inline const ObjectRegistry* current_ = nullptr;

    struct Slot {
        Object* object = nullptr;
        std::uint64_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

namespace detail {
// The live object with this id in the current world, or null. Inline: every read of a Ref.
[[nodiscard]] inline Object* ResolveObject(ObjectId id) {
    const ObjectRegistry* registry = ObjectRegistry::Current();
    return registry != nullptr ? registry->Resolve(id) : nullptr;
}
}  // namespace detail

}  // namespace engine
