#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "farm_map/save/save_record.h"

namespace SaveSystem::detail {

// Records met while writing and what was made of each: an open-addressing table, since a save holds
// tens of thousands of records and a node per entry would cost more than the rest of the writing.
// V must be cheap to copy; a new entry holds V{}.
template <class V>
class RecordTable {
  public:
    // Room for `expected` records before the table grows.
    explicit RecordTable(std::size_t expected = 0)
        : slots_(std::bit_ceil(std::max<std::size_t>(1024, 2 * expected + 2))) {}
    [[nodiscard]] std::size_t Size() const { return size_; }

    // The entry of the record, and whether the record is new. The pointer lasts until the next call.
    std::pair<V*, bool> Find(const Record* record) {
        if ((size_ + 1) * 2 > slots_.size()) {
            Grow();
        }
        Slot& slot = Probe(slots_, record);
        if (slot.record == record) {
            return {&slot.value, false};
        }
        slot.record = record;
        ++size_;
        return {&slot.value, true};
    }
    void Set(const Record* record, V value) { Probe(slots_, record).value = value; }
    // Asks the processor for the record's slot ahead of its Find: the slots of a farm's save lie
    // far apart in a table of some hundreds of kilobytes.
    void Prefetch(const Record* record) const { __builtin_prefetch(&slots_[Home(slots_.size(), record)]); }

  private:
    struct Slot {
        const Record* record = nullptr;
        V value{};
    };

    static std::size_t Home(std::size_t size, const Record* record) {
        return ((reinterpret_cast<std::uintptr_t>(record) >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (size - 1);
    }
    static Slot& Probe(std::vector<Slot>& slots, const Record* record) {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = Home(slots.size(), record);
        while (slots[at].record != nullptr && slots[at].record != record) {
            at = (at + 1) & mask;
        }
        return slots[at];
    }

    void Grow() {
        std::vector<Slot> bigger(slots_.size() * 2);
        for (const Slot& slot : slots_) {
            if (slot.record != nullptr) {
                Probe(bigger, slot.record) = slot;
            }
        }
        slots_ = std::move(bigger);
    }

    std::vector<Slot> slots_;  // a power of two in size, at most half full
    std::size_t size_ = 0;
};

}  // namespace SaveSystem::detail
