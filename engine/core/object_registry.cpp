#include "engine/core/object_registry.h"

#include "engine/platform/assert.h"

namespace engine {
namespace {
// Shared by every world of the run; main thread only.
std::uint64_t g_lastGeneration = 0;
}  // namespace

ObjectId ObjectRegistry::Add(Object* object) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        HAYLOFT_ASSERT(slots_.size() < UINT32_MAX, "too many live objects");
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index] = Slot{object, ++g_lastGeneration};
    return ObjectId{index, slots_[index].generation};
}

void ObjectRegistry::Remove(ObjectId id) {
    if (Resolve(id) == nullptr) {
        return;
    }
    slots_[id.index] = Slot{};
    if (free_.size() == free_.capacity()) {
        // Room for every slot at once: a world taken down frees them all, and growing step by step
        // makes the allocator sweep the freed objects again at each step.
        free_.reserve(slots_.size());
    }
    free_.push_back(id.index);
}

}  // namespace engine
