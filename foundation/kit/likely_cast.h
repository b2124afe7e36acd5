#pragma once

#include <memory>
#include <typeinfo>

namespace Zeth {

// dynamic_cast for a pointer that is nearly always of the very class T: that case costs one
// comparison of types; any other (a subclass, an unrelated class, null) takes the full cast.
template <class T, class U>
T* LikelyCast(U* object) {
    if (object != nullptr && typeid(*object) == typeid(T)) {
        return static_cast<T*>(object);
    }
    return dynamic_cast<T*>(object);
}

// The same for a shared pointer, as std::dynamic_pointer_cast.
template <class T, class U>
std::shared_ptr<T> LikelyPointerCast(const std::shared_ptr<U>& object) {
    if (object != nullptr && typeid(*object) == typeid(T)) {
        return std::static_pointer_cast<T>(object);
    }
    return std::dynamic_pointer_cast<T>(object);
}

}  // namespace Zeth
