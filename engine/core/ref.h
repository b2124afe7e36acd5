#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/platform/assert.h"

namespace engine {

// A weak handle to a game object or component: index plus generation, looked up on every read.
// It reads as null once the object has been destroyed (at the end of the frame of its Destroy).
// Keep Refs, not raw pointers, past the current call.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    // Checked here, where T is complete, and not on the class: a header may hold a Ref of a type it
    // only declares (clang checks a class's static_assert as soon as the class is named).
    Ref(T* object) : id_(object ? object->objectId() : ObjectId{}) {  // NOLINT(google-explicit-constructor)
        static_assert(std::is_base_of_v<Object, T>, "Ref points at game objects and components");
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : id_(other.id()) {}  // NOLINT(google-explicit-constructor)

    // The object, or null when it is gone. Valid until the end of the current call.
    [[nodiscard]] T* Get() const {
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
    ObjectId id_;
};

}  // namespace engine
