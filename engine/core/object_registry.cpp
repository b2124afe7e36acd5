#include "engine/core/object_registry.h"

#include "engine/platform/assert.h"

namespace engine {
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
