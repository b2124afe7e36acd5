#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/object_registry.h"
#include "engine/core/per_world.h"
#include "engine/platform/crypto_random.h"
#include "engine/platform/random.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace engine {

class RoutineScheduler;
class SceneState;
class PreferenceStore;
class ResourceStore;

struct WorldOptions {
    std::filesystem::path dataFolder;          // persistent folder; must exist
    std::filesystem::path dataRoot;            // data assets; empty: Resources::FindDataRoot()
    std::unique_ptr<Clock> clock;              // null: the system's local time
    std::unique_ptr<ByteSource> cryptoSource;  // null: the system's secure source
    std::optional<std::uint32_t> randomSeed;   // empty: drawn from the secure source
    bool headless = true;
    double maxFrameTime = 0.1;  // s; longer frames count as this long
};

// One running game: objects and scenes, time, routines, preferences, resources, clocks and random
// sources. Game code reaches it through static accessors (Time, Preferences, SceneManager...) that
// read the current world; exactly one world exists at a time.
class World {
  public:
    explicit World(WorldOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] static World& Current();
    [[nodiscard]] static World* CurrentOrNull() { return current_; }

    // --- Running
    // One frame of `elapsedSeconds` real time, in the order engine/README.md gives.
    void Step(double elapsedSeconds);
    // Wakes (Awake, OnEnable) every object made since the last wake-up.
    void AwakeNewObjects();
    // OnApplicationQuit on every active component whose type declares it, then the preferences are
    // saved. Once only.
    void Quit();
    [[nodiscard]] bool hasQuit() const { return quit_; }
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    void SetApplicationFocus(bool hasFocus);
    void SetApplicationPause(bool paused);
    [[nodiscard]] bool headless() const { return headless_; }

    // --- Engine systems
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        static_assert(std::is_base_of_v<EngineSystem, T>);
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }
    template <class T>
    [[nodiscard]] T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* found = FastCast<T>(s.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // --- Objects
    GameObject* CreateGameObject(std::string_view name, GameObject* parent);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void MarkDestroying(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);
    // Destroys every object of the scene now (loading another scene).
    void UnloadScene(std::uint32_t scene);
    [[nodiscard]] size_t objectCount() const { return objects_.size(); }
    // Changes whenever an object changes parent or a component is added or released: what was found
    // by walking the hierarchy for a given value still holds while it stays.
    [[nodiscard]] std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // Some object has been told to go and is not gone yet: while none has, no walk up a hierarchy
    // is needed to know that nothing in it is going.
    [[nodiscard]] bool anyObjectDestroying() const { return destroyingObjects_ != 0; }
    // Grows whenever a component is enabled or disabled, an object changes its active state or its
    // layer, or is told to go: while it stays, what was found to be switched off still is.
    [[nodiscard]] std::uint64_t activationSerial() const { return activationSerial_; }
    // Grows whenever some transform's world placement may have changed.
    [[nodiscard]] std::uint64_t placementSerial() const { return placementSerial_; }
    void NoteActivation() { ++activationSerial_; }
    // Calls f(T&) for every component of type T, on active objects unless asked otherwise.
    // Objects made by f are visited too.
    template <class T, class F>
    void ForEachComponent(F&& f, bool includeInactive = false) const {
        for (size_t i = 0; i < objects_.size(); ++i) {
            const GameObject& object = *objects_[i];
            if (!includeInactive && !object.activeInHierarchy_) {
                continue;
            }
            for (size_t k = 0; k < object.components_.size(); ++k) {
                if (auto* t = FastCast<T>(object.components_[k].get())) {
                    f(*t);
                }
            }
        }
    }

    // The first component of type T in the order ForEachComponent visits them, or null.
    template <class T>
    [[nodiscard]] T* FirstComponent(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (!includeInactive && !object->activeInHierarchy_) {
                continue;
            }
            for (const auto& c : object->components_) {
                if (auto* t = FastCast<T>(c.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    // --- Services
    [[nodiscard]] detail::CastTable& casts() { return casts_; }
    [[nodiscard]] TimeState& time() { return time_; }
    [[nodiscard]] RoutineScheduler& routines() { return *routines_; }
    [[nodiscard]] SceneState& scenes() { return *scenes_; }
    [[nodiscard]] PreferenceStore& preferences() { return *preferences_; }
    [[nodiscard]] ResourceStore& resources() { return *resources_; }
    [[nodiscard]] RandomGenerator& random() { return random_; }
    [[nodiscard]] ByteSource& cryptoSource() { return *cryptoSource_; }
    [[nodiscard]] Clock& clock() { return *clock_; }
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return dataFolder_; }
    [[nodiscard]] const ObjectRegistry& registry() const { return registry_; }

    // --- Game state of this world (engine::PerWorld)
    // The value in that slot, made by `make` at the first use; destroyed with the world, after its
    // objects and in the reverse order of making.
    [[nodiscard]] detail::WorldLocalBase& Local(
        std::size_t id, const std::function<std::unique_ptr<detail::WorldLocalBase>()>& make);

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // Lifecycle, called by the objects.
    void Attach(GameObject& object, std::unique_ptr<Component> component, int executionOrder);
    void SetEnabled(Component& component, bool value);
    void SetActive(GameObject& object, bool value);
    void OnParentChanged(GameObject& object);

    void Wake(Component& component);
    void ApplyEnabled(Component& component);
    void RefreshActive(GameObject& object);
    void MergeNewComponents();
    void RunStarts();
    void RunFixedSteps();
    void ProcessDestroyQueue();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Release(Component& component);
    void SetScene(GameObject& object, std::uint32_t scene);
    using Hook = void (Component::*)();
    // The frame hooks, each with its list of the components that may use it.
    enum FrameHook { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kFrameHookCount };
    void Dispatch(FrameHook which);
    void DispatchToActive(std::uint8_t hook, const char* hookName, void (*call)(Component&, bool),
                          bool value);
    // The application listeners without their holes (places of released components), and those added
    // since merged in: by execution order, then creation. Holes only when `sort` is false.
    void CompactListeners(bool sort);
    void CallHook(Component& component, Hook hook, const char* hookName);
    // A hook the component's type leaves to the default does nothing: not called.
    void CallLifecycleHook(Component& component, std::uint8_t defaultBit, Hook hook, const char* hookName) {
        if ((component.defaultHooks_ & defaultBit) == 0) {
            CallHook(component, hook, hookName);
        }
    }
    void CallSystems(void (EngineSystem::*hook)(), const char* hookName);
    [[nodiscard]] GameObject* FindObject(ObjectId id) const;
    [[nodiscard]] Component* FindComponent(ObjectId id) const;
    static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    static bool RunsBefore(const Component* a, const Component* b);
    void Reindex();

    static World* current_;

    TimeState time_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<ByteSource> cryptoSource_;
    RandomGenerator random_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneState> scenes_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<ResourceStore> resources_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::unique_ptr<detail::WorldLocalBase>> locals_;  // by PerWorld slot; null: not made
    std::vector<std::size_t> localOrder_;                          // slots in the order they were made
    bool headless_ = true;
    double maxFrameTime_ = 0.1;

    ObjectRegistry registry_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    detail::CastTable casts_;
    std::vector<ObjectId> newObjects_;  // not yet woken
    std::vector<ObjectId> spareBatch_;  // blocks kept between wake-ups
    std::vector<Component*> spareToWake_;
    std::vector<Component*> ordered_;        // by (execution order, creation); null once destroyed
    std::vector<Component*> newComponents_;  // not yet merged into ordered_
    std::vector<ObjectId> pendingStarts_;    // woken, not started
    std::vector<ObjectId> waitingStarts_;    // disabled or inactive when their start came
    bool waitingMayStart_ = false;           // something was enabled since the last starts
    // Per frame hook: places in ordered_ of the components that have not shown they leave it unused;
    // rebuilt when ordered_ is compacted or a component turns out not to use the hook.
    std::vector<std::uint32_t> hookOrder_[kFrameHookCount];
    bool hookOrderStale_[kFrameHookCount] = {true, true, true};
    // Components whose type declares an application hook, by (execution order, creation) up to
    // listenersSorted_, then as added; null once released.
    std::vector<Component*> listeners_;
    size_t listenersSorted_ = 0;
    size_t listenerHoles_ = 0;
    int listenerDispatches_ = 0;  // application hooks running (one may cause another)
    std::vector<ObjectId> destroyQueue_;
    std::uint64_t lastSerial_ = 0;
    std::uint64_t hierarchyVersion_ = 1;
    size_t destroyingObjects_ = 0;  // marked destroying_, not yet released
    std::uint64_t activationSerial_ = 1;
    std::uint64_t placementSerial_ = 1;
    bool orderedHasHoles_ = false;
    bool inStep_ = false;
    bool dispatching_ = false;
    bool quit_ = false;
    bool quitRequested_ = false;
};

// The first live component of type T on an active object, or null. Valid until the end of the call.
template <class T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FirstComponent<T>(includeInactive);
}

// Every live component of type T on active objects. Valid until the end of the call.
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    World::Current().ForEachComponent<T>([&](T& t) { found.push_back(&t); }, includeInactive);
    return found;
}

}  // namespace engine
