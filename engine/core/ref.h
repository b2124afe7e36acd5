#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/object_registry.h"
#include "engine/platform/assert.h"

namespace engine {

// A weak handle to a game object or component: index plus generation, looked up on every read.
// It reads as null once the object has been destroyed (at the end of the frame of its Destroy).
// Keep Refs, not raw pointers, past the current call.
//
// A Ref may name a type that is only declared ahead (`class WorldAreas;` in a header): the type
// must be complete only where a pointer goes in or comes out, that is in the code that reads it.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                 // NOLINT(google-explicit-constructor)
    Ref(T* object) : id_(IdOf(object)) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : id_(other.id()) {}  // NOLINT(google-explicit-constructor)

    // The object, or null when it is gone. Valid until the end of the current call.
    [[nodiscard]] T* Get() const {
        RequireObject();
        // Only ever made from a T (or from a Ref of a type derived from T), so the cast holds
        // whenever the generation still matches.
        return static_cast<T*>(detail::ResolveObject(id_));
    }
    T* operator->() const {
        T* object = Get();
        HAYLOFT_ASSERT(object != nullptr, "read through a Ref to a destroyed object");
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    [[nodiscard]] ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id_ == other.id();
    }

  private:
    // Checked where the pointer is used, so that a handle may be declared with T still incomplete.
    static constexpr void RequireObject() {
        static_assert(sizeof(T) > 0, "the type a Ref points at must be complete where the Ref is read");
        static_assert(std::is_base_of_v<Object, T>, "Ref points at game objects and components");
    }
    static ObjectId IdOf(T* object) {
        RequireObject();
        return object != nullptr ? object->objectId() : ObjectId{};
    }

    ObjectId id_;
};

}  // namespace engine
