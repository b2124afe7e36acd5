#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"

namespace engine::detail {

// The handlers of type H on the object whose components are enabled on an active object.
// Valid until the end of the current call.
template <class H>
std::vector<H*> HandlersOn(const GameObject& object) {
    std::vector<H*> handlers;
    for (Component* component : object.GetComponents<Component>()) {
        if (component->isActiveAndEnabled() && !component->IsDestroying()) {
            if (auto* handler = FastCast<H>(component)) {
                handlers.push_back(handler);
            }
        }
    }
    return handlers;
}

// The first object from `start` upwards with a handler of type H, or null.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* object = start; object != nullptr;
         object = object->transform().parent() ? &object->transform().parent()->gameObject() : nullptr) {
        if (!HandlersOn<H>(*object).empty()) {
            return object;
        }
    }
    return nullptr;
}

// Calls call(handler) on every handler of type H on the object; a throwing handler is logged and
// the others still run. False when the object is null or has no such handler.
template <class H, class Call>
bool Execute(GameObject* object, Call call) {
    if (object == nullptr) {
        return false;
    }
    const auto handlers = HandlersOn<H>(*object);
    for (H* handler : handlers) {
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error("Interface event handler on '" + object->name() + "' failed: " + e.what());
        } catch (...) {
            Log::Error("Interface event handler on '" + object->name() + "' failed: unknown exception");
        }
    }
    return !handlers.empty();
}

// Execute on the first object from `start` upwards that has a handler of type H; that object, or null.
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = FindHandler<H>(start);
    Execute<H>(target, call);
    return target;
}

}  // namespace engine::detail
