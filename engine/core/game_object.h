#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_cast.h"

namespace engine {

// A named object of a scene: tag, layer, active flag, transform and components.
// The world owns it; hold a Ref<GameObject> to keep track of it.
class GameObject final : public Object {
  public:
    // A new object in the scene being loaded or else the active scene, under `parent` when given.
    // Its components wake (Awake, OnEnable) at the start of the next frame, or when the template
    // that made it has been built (Resources::Instantiate).
    static GameObject* Create(std::string_view name = "GameObject", GameObject* parent = nullptr);

    // --- Identity
    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer);
    // The scene the object belongs to ("DontDestroyOnLoad" for survivors).
    [[nodiscard]] const std::string& sceneName() const;

    // --- Active state
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating calls OnDisable on the components here and below and ends their routines and
    // delayed calls; activating wakes components that never woke and calls OnEnable.
    void SetActive(bool value);
    // Destroy was called on it or an ancestor; it goes at the end of the frame.
    [[nodiscard]] bool IsDestroying() const;

    // --- Transform and components
    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->unusedHooks_ = HooksOf<T>::Unused();
        raw->applicationHooks_ = HooksOf<T>::Declared();
        raw->defaultHooks_ = HooksOf<T>::Defaults();
        Attach(std::move(component), T::kExecutionOrder);
        return raw;
    }

    // Lookups include components whose Destroy is pending until the end of the frame.
    // Pointers are valid until the end of the current call.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* found = FastCast<T>(c.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = FastCast<T>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    // This object first, then its descendants depth first; inactive objects only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr;
             object = object->transform_.parent() ? &object->transform_.parent()->gameObject() : nullptr) {
            if (includeInactive || object->activeInHierarchy_) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    [[nodiscard]] size_t componentCount() const { return components_.size(); }
    // Differs after any component is added to or taken off this object: the count, and the creation
    // number of the newest, which a component added after one was taken off always raises.
    [[nodiscard]] std::pair<size_t, std::uint64_t> componentsStamp() const {
        return {components_.size(), components_.empty() ? 0 : components_.back()->serial_};
    }

  private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string_view name) : name_(name), transform_(*this) {}

    void Attach(std::unique_ptr<Component> component, int executionOrder);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = FastCast<T>(c.get())) {
                found.push_back(t);
            }
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool woken_ = false;             // has passed the wake-up of new objects
    bool destroying_ = false;        // Destroy was called on this object
    bool destroyHooksDone_ = false;  // its components' OnDisable/OnDestroy of destruction have begun
    std::uint32_t scene_ = 0;
    size_t worldIndex_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys the object, its children and their components at the end of the frame (OnDisable,
// OnDestroy, then every Ref to them reads null). Null and repeated calls are ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps the object's whole hierarchy (from its root) across scene loads.
void DontDestroyOnLoad(GameObject* object);

// --- Component lookups, defined here where GameObject is complete.
template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject().GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject().GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
