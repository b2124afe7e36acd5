/*
 * Runs a cast that FastCast found no kept answer for and stores its byte distance in the running
 * world's table, so later casts of the same types skip it.
 */
#include "engine/core/type_cast.h"

#include <cstdint>
#include <utility>

#include "engine/core/world.h"

namespace engine::detail {

void CastTable::Add(const Key& key, std::ptrdiff_t offset) {
    // At most half the slots fill, so probing here and in Find always meets a free one: with 256
    // slots, an Add once 128 are used doubles them.
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old =
            std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 256 : 2 * slots_.size()));
        // Slots depend on the mask, so each key is added anew and counted again.
        used_ = 0;
        for (const Slot& slot : old) {
            if (slot.key.dynamicType != nullptr) {
                Add(slot.key, slot.offset);
            }
        }
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Hash(key) & mask;
    while (slots_[i].key.dynamicType != nullptr && !(slots_[i].key == key)) {
        i = (i + 1) & mask;
    }
    if (slots_[i].key.dynamicType == nullptr) {
        ++used_;
    }
    slots_[i] = Slot{key, offset};
}

void* CastAndKeep(void* object, const std::type_info& dynamicType, const std::type_info& from,
                  const std::type_info& to, void* (*cast)(void*)) {
    void* result = cast(object);
    if (World* world = World::CurrentOrNull()) {
        // A failed cast is kept too, as kNone, since 0 is a valid distance.
        world->casts().Add(
            {&dynamicType, &from, &to},
            result == nullptr ? CastTable::kNone : static_cast<char*>(result) - static_cast<char*>(object));
    }
    return result;
}

}  // namespace engine::detail
