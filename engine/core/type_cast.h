#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
class World;

namespace detail {

// Answers of dynamic_cast by dynamic type, static type and target: the distance from the object to
// the result, or that there is none. Open addressing; a world holds one.
class CastTable {
  public:
    struct Key {
        const std::type_info* dynamicType = nullptr;
        const std::type_info* from = nullptr;
        const std::type_info* to = nullptr;
        bool operator==(const Key&) const = default;
    };
    static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();

    // The running world's table; null between worlds.
    [[nodiscard]] static const CastTable* Current() { return current_; }

    // The answer kept for the key, or null. Inline: asked for every component a lookup passes.
    [[nodiscard]] const std::ptrdiff_t* Find(const Key& key) const {
        if (slots_.empty()) {
            return nullptr;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.key == key) {
                return &slot.offset;
            }
            if (slot.key.dynamicType == nullptr) {
                return nullptr;
            }
        }
    }
    void Add(const Key& key, std::ptrdiff_t offset);

  private:
    friend class engine::World;

    struct Slot {
        Key key;
        std::ptrdiff_t offset = 0;
    };
    [[nodiscard]] static std::size_t Hash(const Key& key) {
        auto bits = [](const void* p) {
            return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(p));
        };
        std::size_t h = bits(key.dynamicType) * 0x9E3779B97F4A7C15ULL;
        h = (h ^ bits(key.from)) * 0x9E3779B97F4A7C15ULL;
        h = (h ^ bits(key.to)) * 0x9E3779B97F4A7C15ULL;
        return h ^ (h >> 32);
    }

    static inline const CastTable* current_ = nullptr;
    std::vector<Slot> slots_;  // a power of two of them; empty keys are free
    std::size_t used_ = 0;
};

// The answer of `cast` for an object of dynamic type `dynamicType` seen as a `from`, worked out and
// kept in the running world's table, which holds none for it yet (straight, without a world).
[[nodiscard]] void* CastAndKeep(void* object, const std::type_info& dynamicType, const std::type_info& from,
                                const std::type_info& to, void* (*cast)(void*));
}  // namespace detail

// dynamic_cast<To*>(from), with the walk of the class hierarchy (and its comparisons of type names)
// done once per dynamic type and target rather than at every lookup: looking a component up on a
// farm of thousands of objects mostly meets components of another type. Valid because the engine's
// and the game's classes use no virtual inheritance: where a base lies inside an object depends on
// its dynamic type alone. An object of the very class asked for (most of the game's casts of its
// own records and items) costs one comparison of types.
template <class To, class From>
[[nodiscard]] To* FastCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    using Target = std::remove_cv_t<To>;
    using Source = std::remove_cv_t<From>;
    if (from == nullptr) {
        return nullptr;
    }
    auto* object = const_cast<Source*>(from);
    if constexpr (std::is_base_of_v<Source, Target>) {
        if (typeid(*from) == typeid(Target)) {
            return static_cast<To*>(object);
        }
    }
    // An answer the running world has already kept, found without a call.
    if (const detail::CastTable* table = detail::CastTable::Current()) {
        if (const std::ptrdiff_t* offset = table->Find({&typeid(*from), &typeid(Source), &typeid(Target)})) {
            if (*offset == detail::CastTable::kNone) {
                return nullptr;
            }
            return static_cast<To*>(
                static_cast<void*>(static_cast<char*>(static_cast<void*>(object)) + *offset));
        }
    }
    return static_cast<To*>(
        detail::CastAndKeep(object, typeid(*from), typeid(Source), typeid(Target),
                            [](void* p) -> void* { return dynamic_cast<Target*>(static_cast<Source*>(p)); }));
}

// std::dynamic_pointer_cast through FastCast: the result shares the ownership of `from`.
template <class To, class From>
[[nodiscard]] std::shared_ptr<To> FastPointerCast(const std::shared_ptr<From>& from) {
    if (To* to = FastCast<To>(from.get())) {
        return std::shared_ptr<To>(from, to);
    }
    return nullptr;
}

}  // namespace engine
