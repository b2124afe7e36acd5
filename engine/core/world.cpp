// The world: objects and their lifecycle, and the frame.
//
// [SECTION] Creation and teardown
// [SECTION] The frame
// [SECTION] Waking, enabling and starting
// [SECTION] Active state and hierarchy
// [SECTION] Destruction
// [SECTION] Hook calls

#include "engine/core/world.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <iterator>
#include <utility>

#include "engine/core/engine_systems.h"
#include "engine/core/type_name.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preference_store.h"

namespace engine {

World* World::current_ = nullptr;

namespace {

// A system's type for the log; a plain reference keeps typeid's operand free of calls.
std::string SystemName(const EngineSystem& system) {
    return detail::TypeName(typeid(system));
}

// More fixed steps than this in one frame are dropped rather than let the game fall ever further
// behind.
constexpr int kMaxFixedStepsPerFrame = 500;
// Rounds of follow-up work (objects made while waking, destroyed while destroying) done in one
// frame before the rest waits for the next frame.
constexpr int kMaxRounds = 16;
// Lets a fixed step of 0.02 s fit a frame of 0.02 s despite rounding.
constexpr double kStepSlack = 1e-9;
// Puts components in the order their hooks run. The key (execution order, creation) is read once
// for each: comparing through the pointers walks memory all over, and a farm starts tens of
// thousands of components at once. The keys are distinct, so the order is the one a stable sort
// by RunsBefore gives.
//
// They come mostly in runs already in order (a batch woken in order, objects made one after the
// other) and with few distinct execution orders: they are grouped by execution order, then each
// group's runs of rising creation are merged, rather than sorted anew.
template <class Key>
void SortToRun(std::vector<Component*>& components, Key key) {
    if (components.size() < 2) {
        return;
    }
    using Keyed = std::pair<std::pair<int, std::uint64_t>, Component*>;
    const auto less = [](const Keyed& a, const Keyed& b) { return a.first < b.first; };
    // An object or a template woken on its own (an item made during play or restored): a few
    // components, sorted in place without a block for the keys.
    constexpr size_t kFewComponents = 32;
    if (components.size() <= kFewComponents) {
        std::array<Keyed, kFewComponents> few;
        const size_t n = components.size();
        for (size_t i = 0; i < n; ++i) {
            Keyed k{key(*components[i]), components[i]};
            size_t at = i;
            for (; at > 0 && less(k, few[at - 1]); --at) {
                few[at] = few[at - 1];
            }
            few[at] = k;
        }
        for (size_t i = 0; i < n; ++i) {
            components[i] = few[i].second;
        }
        return;
    }
    std::vector<Keyed> keyed;
    keyed.reserve(components.size());
    for (Component* c : components) {
        keyed.emplace_back(key(*c), c);
    }
    if (std::is_sorted(keyed.begin(), keyed.end(), less)) {
        return;
    }
    constexpr size_t kFewOrders = 32;
    std::vector<std::pair<int, size_t>> orders;  // execution order, then where its group begins
    for (const Keyed& k : keyed) {
        const int order = k.first.first;
        if (std::none_of(orders.begin(), orders.end(), [order](const auto& o) { return o.first == order; })) {
            if (orders.size() == kFewOrders) {
                break;
            }
            orders.emplace_back(order, 0);
        }
    }
    if (orders.size() == kFewOrders) {
        std::sort(keyed.begin(), keyed.end(), less);
    } else {
        std::sort(orders.begin(), orders.end());
        std::vector<size_t> counts(orders.size(), 0);
        auto group = [&orders](int order) {
            return static_cast<size_t>(
                std::lower_bound(orders.begin(), orders.end(), std::pair<int, size_t>{order, 0}) -
                orders.begin());
        };
        for (const Keyed& k : keyed) {
            ++counts[group(k.first.first)];
        }
        for (size_t g = 0, at = 0; g < orders.size(); at += counts[g], ++g) {
            orders[g].second = at;
        }
        std::vector<Keyed> grouped(keyed.size());
        std::vector<size_t> next(orders.size());
        for (size_t g = 0; g < orders.size(); ++g) {
            next[g] = orders[g].second;
        }
        for (const Keyed& k : keyed) {
            grouped[next[group(k.first.first)]++] = k;
        }
        keyed.swap(grouped);
        // Within a group the keys differ by creation only: merge its rising runs, pairwise.
        std::vector<size_t> bounds;
        for (size_t g = 0; g < orders.size(); ++g) {
            const size_t first = orders[g].second;
            const size_t last = first + counts[g];
            bounds.clear();
            bounds.push_back(first);
            for (size_t i = first + 1; i < last; ++i) {
                if (less(keyed[i], keyed[i - 1])) {
                    bounds.push_back(i);
                }
            }
            bounds.push_back(last);
            while (bounds.size() > 2) {
                std::vector<size_t> merged;
                merged.reserve(bounds.size() / 2 + 2);
                size_t b = 0;
                for (; b + 2 < bounds.size(); b += 2) {
                    std::inplace_merge(keyed.begin() + static_cast<std::ptrdiff_t>(bounds[b]),
                                       keyed.begin() + static_cast<std::ptrdiff_t>(bounds[b + 1]),
                                       keyed.begin() + static_cast<std::ptrdiff_t>(bounds[b + 2]), less);
                    merged.push_back(bounds[b]);
                }
                for (; b < bounds.size(); ++b) {
                    merged.push_back(bounds[b]);
                }
                bounds.swap(merged);
            }
        }
    }
    for (size_t i = 0; i < keyed.size(); ++i) {
        components[i] = keyed[i].second;
    }
}

}  // namespace

// [SECTION] Creation and teardown

World::World(WorldOptions options)
    : dataFolder_(std::move(options.dataFolder)),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      cryptoSource_(options.cryptoSource ? std::move(options.cryptoSource)
                                         : std::make_unique<SystemByteSource>()),
      headless_(options.headless),
      maxFrameTime_(options.maxFrameTime) {
    HAYLOFT_ASSERT(current_ == nullptr, "only one world runs at a time");
    HAYLOFT_ASSERT(!dataFolder_.empty(), "a world needs a data folder");
    current_ = this;
    ObjectRegistry::current_ = &registry_;
    detail::WorldLocalSlots::current = &locals_;
    detail::CastTable::current_ = &casts_;
    if (options.randomSeed) {
        random_.Seed(*options.randomSeed);
    } else {
        std::byte seed[4];
        cryptoSource_->Fill(seed);
        random_.Seed(static_cast<std::uint32_t>(seed[0]) | static_cast<std::uint32_t>(seed[1]) << 8 |
                     static_cast<std::uint32_t>(seed[2]) << 16 | static_cast<std::uint32_t>(seed[3]) << 24);
    }
    routines_ = std::make_unique<RoutineScheduler>(time_);
    scenes_ = std::make_unique<SceneState>();
    preferences_ = std::make_unique<PreferenceStore>(dataFolder_ / PreferenceStore::kFileName);
    resources_ = std::make_unique<ResourceStore>(options.dataRoot.empty() ? Resources::FindDataRoot()
                                                                          : std::move(options.dataRoot));
    detail::AddEngineSystems(*this);
}

World::~World() {
    // Every object goes with its OnDisable and OnDestroy while the world is still current, so that
    // components can let go of what they hold (subscriptions to static events among them).
    for (int round = 0; round < kMaxRounds && !objects_.empty(); ++round) {
        std::vector<ObjectId> roots;
        for (const auto& object : objects_) {
            if (object->transform_.parent() == nullptr) {
                roots.push_back(object->objectId());
            }
        }
        for (ObjectId id : roots) {
            if (GameObject* object = FindObject(id)) {
                MarkDestroying(*object);
                DestroyNow(*object);
            }
        }
    }
    if (!objects_.empty()) {
        Log::Warning("Objects kept being made while the world was shut down; " +
                     std::to_string(objects_.size()) + " dropped without OnDestroy");
        ordered_.clear();
        newComponents_.clear();
        listeners_.clear();
        objects_.clear();
    }
    routines_.reset();
    while (!systems_.empty()) {
        systems_.pop_back();
    }
    // The game's state last: what the objects and systems let go of on their way out is still there.
    // A destructor may make another slot; it goes in the same loop.
    while (!localOrder_.empty()) {
        const std::size_t id = localOrder_.back();
        localOrder_.pop_back();
        std::unique_ptr<detail::WorldLocalBase> local = std::move(locals_[id]);
        local.reset();
    }
    locals_.clear();
    current_ = nullptr;
    ObjectRegistry::current_ = nullptr;
    detail::WorldLocalSlots::current = nullptr;
    detail::CastTable::current_ = nullptr;
}

detail::WorldLocalBase& World::Local(std::size_t id,
                                     const std::function<std::unique_ptr<detail::WorldLocalBase>()>& make) {
    if (id >= locals_.size()) {
        locals_.resize(id + 1);
    }
    if (locals_[id] == nullptr) {
        // Made first, stored after: making one may make others (a value whose constructor reads
        // another PerWorld), which may grow the list.
        std::unique_ptr<detail::WorldLocalBase> made = make();
        if (id >= locals_.size()) {
            locals_.resize(id + 1);
        }
        HAYLOFT_ASSERT(locals_[id] == nullptr, "a PerWorld value made itself while being made");
        locals_[id] = std::move(made);
        localOrder_.push_back(id);
    }
    return *locals_[id];
}

std::size_t detail::NewWorldLocalId() {
    static std::atomic<std::size_t> next{0};  // slot numbers, not state: the same in every world
    return next.fetch_add(1);
}

detail::WorldLocalBase& detail::WorldLocal(std::size_t id,
                                           const std::function<std::unique_ptr<WorldLocalBase>()>& make) {
    return World::Current().Local(id, make);
}

World& World::Current() {
    HAYLOFT_ASSERT(current_ != nullptr, "no world is running");
    return *current_;
}

GameObject* World::CreateGameObject(std::string_view name, GameObject* parent) {
    auto created = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject& object = *created;
    object.id_ = registry_.Add(&object);
    object.scene_ = scenes_->sceneForNewObjects();
    object.worldIndex_ = objects_.size();
    objects_.push_back(std::move(created));
    newObjects_.push_back(object.objectId());
    if (parent != nullptr) {
        // What SetParent(parent, false) does, without its checks and world placement: a new object
        // has no children, no placement yet and no component to wake or enable.
        object.transform_.JoinAsNewChild(parent->transform_);
        ++hierarchyVersion_;
        object.scene_ = parent->scene_;
        if (!parent->activeInHierarchy_) {
            object.activeInHierarchy_ = false;
            ++activationSerial_;
        }
    }
    return &object;
}

void World::Attach(GameObject& object, std::unique_ptr<Component> component, int executionOrder) {
    Component& c = *component;
    c.gameObject_ = &object;
    c.executionOrder_ = executionOrder;
    c.serial_ = ++lastSerial_;
    c.id_ = registry_.Add(&c);
    if (object.components_.empty()) {
        object.components_.reserve(4);  // one allocation for most objects rather than three
    }
    object.components_.push_back(std::move(component));
    ++hierarchyVersion_;
    newComponents_.push_back(&c);
    if (c.applicationHooks_ != 0) {
        c.listenerIndex_ = static_cast<std::uint32_t>(listeners_.size());
        listeners_.push_back(&c);
    }
    // Added to an object that is already awake: wakes at once, as the object's own did.
    if (object.woken_ && object.activeInHierarchy_) {
        Wake(c);
    }
}

// [SECTION] The frame

void World::Step(double elapsedSeconds) {
    HAYLOFT_ASSERT(!inStep_, "World::Step called from inside a frame");
    inStep_ = true;
    if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0.0) {
        elapsedSeconds = 0.0;
    }
    TimeState& t = time_;
    ++t.frameCount;
    const double unscaled = std::min(elapsedSeconds, maxFrameTime_);
    const double scaled = unscaled * t.timeScale;
    t.unscaledDeltaTime = static_cast<float>(unscaled);
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;
    t.unscaledTime += unscaled;
    t.realtimeSinceStartup += elapsedSeconds;
    t.fixedAccumulator += scaled;

    scenes_->RunPendingLoads(*this);
    for (int round = 0; round < kMaxRounds && !newObjects_.empty(); ++round) {
        AwakeNewObjects();
    }
    MergeNewComponents();
    RunStarts();
    RunFixedSteps();
    CallSystems(&EngineSystem::BeforeUpdate, "BeforeUpdate");
    Dispatch(kUpdateHook);
    routines_->RunFrame();
    CallSystems(&EngineSystem::AfterRoutines, "AfterRoutines");
    Dispatch(kLateUpdateHook);
    CallSystems(&EngineSystem::Render, "Render");
    routines_->RunEndOfFrame();
    ProcessDestroyQueue();
    CallSystems(&EngineSystem::EndOfFrame, "EndOfFrame");
    inStep_ = false;
}

void World::RunFixedSteps() {
    TimeState& t = time_;
    const double step = t.fixedDeltaTime;
    int steps = 0;
    while (t.fixedAccumulator + kStepSlack >= step) {
        if (steps == kMaxFixedStepsPerFrame) {
            t.fixedAccumulator = 0.0;
            break;
        }
        t.fixedAccumulator -= step;
        ++steps;
        t.inFixedStep = true;
        Dispatch(kFixedUpdateHook);
        routines_->RunFixedStep();
        t.inFixedStep = false;
    }
}

void World::Quit() {
    if (quit_) {
        return;
    }
    quit_ = true;
    DispatchToActive(
        Component::kHasApplicationQuit, "OnApplicationQuit",
        [](Component& c, bool) { c.OnApplicationQuit(); }, false);
    // Save logs its own failure; quitting goes on regardless.
    (void)preferences_->Save();
}

void World::SetApplicationFocus(bool hasFocus) {
    DispatchToActive(
        Component::kHasApplicationFocus, "OnApplicationFocus",
        [](Component& c, bool value) { c.OnApplicationFocus(value); }, hasFocus);
}

void World::SetApplicationPause(bool paused) {
    DispatchToActive(
        Component::kHasApplicationPause, "OnApplicationPause",
        [](Component& c, bool value) { c.OnApplicationPause(value); }, paused);
}

// [SECTION] Waking, enabling and starting

bool World::RunsBefore(const Component* a, const Component* b) {
    return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_
                                                    : a->serial_ < b->serial_;
}

void World::AwakeNewObjects() {
    if (newObjects_.empty()) {
        return;
    }
    // The batch and the list to wake take the blocks the last wake-up left (a restore wakes its
    // items one by one); a wake-up nested in an Awake makes its own.
    std::vector<ObjectId> batch = std::move(spareBatch_);
    batch.clear();
    batch.swap(newObjects_);
    // One pass: nothing runs before every object of the batch is marked and its components listed.
    std::vector<Component*> toWake = std::move(spareToWake_);
    toWake.clear();
    for (ObjectId id : batch) {
        GameObject* object = FindObject(id);
        if (object == nullptr) {
            continue;
        }
        object->woken_ = true;
        if (!object->activeInHierarchy_ || object->destroyHooksDone_) {
            continue;
        }
        for (const auto& c : object->components_) {
            if (!c->awoken_) {
                toWake.push_back(c.get());
            }
        }
    }
    SortToRun(toWake, [](const Component& c) { return std::pair{c.executionOrder_, c.serial_}; });
    for (Component* c : toWake) {
        Wake(*c);
    }
    batch.clear();
    spareBatch_ = std::move(batch);
    toWake.clear();
    spareToWake_ = std::move(toWake);
}

void World::Wake(Component& c) {
    if (c.awoken_ || c.hooksBegun_ || c.gameObject_->destroyHooksDone_) {
        return;
    }
    c.awoken_ = true;
    CallLifecycleHook(c, Component::kDefaultAwake, &Component::Awake, "Awake");
    ApplyEnabled(c);
    pendingStarts_.push_back(c.objectId());
}

void World::ApplyEnabled(Component& c) {
    const bool enable = c.awoken_ && c.enabled_ && !c.hooksBegun_ && !c.gameObject_->destroyHooksDone_ &&
                        c.gameObject_->activeInHierarchy_;
    if (enable == c.onEnableCalled_) {
        return;
    }
    c.onEnableCalled_ = enable;
    if (enable) {
        waitingMayStart_ = true;
        CallLifecycleHook(c, Component::kDefaultOnEnable, &Component::OnEnable, "OnEnable");
    } else {
        CallLifecycleHook(c, Component::kDefaultOnDisable, &Component::OnDisable, "OnDisable");
    }
}

void World::SetEnabled(Component& c, bool value) {
    if (c.enabled_ != value) {
        ++activationSerial_;
    }
    c.enabled_ = value;
    ApplyEnabled(c);
}

void World::MergeNewComponents() {
    HAYLOFT_ASSERT(!dispatching_, "the hook order changed while hooks were running");
    if (!orderedHasHoles_ && newComponents_.empty()) {
        return;
    }
    std::erase(ordered_, nullptr);
    orderedHasHoles_ = false;
    SortToRun(newComponents_, [](const Component& c) { return std::pair{c.executionOrder_, c.serial_}; });
    const auto middle = static_cast<std::ptrdiff_t>(ordered_.size());
    ordered_.insert(ordered_.end(), newComponents_.begin(), newComponents_.end());
    newComponents_.clear();
    std::inplace_merge(ordered_.begin(), ordered_.begin() + middle, ordered_.end(), RunsBefore);
    Reindex();
    for (bool& stale : hookOrderStale_) {
        stale = true;
    }
}

void World::Reindex() {
    for (size_t i = 0; i < ordered_.size(); ++i) {
        ordered_[i]->orderedIndex_ = i;
    }
}

void World::RunStarts() {
    // Those that waited can only start once something was enabled or activated, by now or by a
    // start of this frame.
    if (pendingStarts_.empty() && !waitingMayStart_) {
        return;
    }
    auto take = [&](std::vector<ObjectId>& ids, std::vector<Component*>& into) {
        into.reserve(ids.size());
        for (ObjectId id : ids) {
            if (Component* c = FindComponent(id); c != nullptr && !c->started_) {
                into.push_back(c);
            }
        }
        ids.clear();
    };
    std::vector<Component*> fresh;
    std::vector<Component*> waiting;
    take(pendingStarts_, fresh);
    take(waitingStarts_, waiting);
    waitingMayStart_ = false;
    SortToRun(fresh, [](const Component& c) { return std::pair{c.executionOrder_, c.serial_}; });
    // The waiting ones were put back in running order: a merge, not another sort of them all.
    std::vector<Component*> batch;
    batch.reserve(fresh.size() + waiting.size());
    std::merge(fresh.begin(), fresh.end(), waiting.begin(), waiting.end(), std::back_inserter(batch),
               RunsBefore);
    for (Component* c : batch) {
        if (c->started_ || c->hooksBegun_) {
            continue;
        }
        if (c->enabled_ && c->gameObject_->activeInHierarchy_) {
            c->started_ = true;
            CallLifecycleHook(*c, Component::kDefaultStart, &Component::Start, "Start");
        } else {
            // Starts in the first frame it is enabled on an active object.
            waitingStarts_.push_back(c->objectId());
        }
    }
}

// [SECTION] Active state and hierarchy

void World::SetActive(GameObject& object, bool value) {
    if (object.activeSelf_ == value) {
        return;
    }
    object.activeSelf_ = value;
    RefreshActive(object);
}

void World::RefreshActive(GameObject& start) {
    std::vector<GameObject*> changed;
    auto visit = [&changed](auto& self, GameObject& object) -> void {
        const Transform* parent = object.transform_.parent();
        const bool active =
            object.activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
        if (active == object.activeInHierarchy_) {
            return;  // nor do its children change
        }
        object.activeInHierarchy_ = active;
        changed.push_back(&object);
        for (Transform* child : object.transform_.children()) {
            self(self, child->gameObject());
        }
    };
    visit(visit, start);
    if (!changed.empty()) {
        ++activationSerial_;
    }

    for (GameObject* object : changed) {
        if (object->destroyHooksDone_) {
            continue;
        }
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            if (object->activeInHierarchy_) {
                if (!c.awoken_) {
                    if (object->woken_) {
                        Wake(c);
                    }
                } else {
                    ApplyEnabled(c);
                }
            } else {
                ApplyEnabled(c);
                routines_->StopAll(c);
                routines_->CancelInvokes(c);
            }
        }
    }
}

void World::OnParentChanged(GameObject& object) {
    ++hierarchyVersion_;
    if (const Transform* parent = object.transform_.parent()) {
        SetScene(object, parent->gameObject().scene_);
    }
    RefreshActive(object);
}

void World::SetScene(GameObject& object, std::uint32_t scene) {
    object.scene_ = scene;
    for (Transform* child : object.transform_.children()) {
        SetScene(child->gameObject(), scene);
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    SetScene(object.transform_.root().gameObject(), SceneState::kKeptScene);
}

// [SECTION] Destruction

void World::Destroy(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    MarkDestroying(object);
    destroyQueue_.push_back(object.objectId());
}

void World::MarkDestroying(GameObject& object) {
    if (!object.destroying_) {
        object.destroying_ = true;
        ++destroyingObjects_;
        ++activationSerial_;
    }
}

void World::Destroy(Component& component) {
    if (component.destroying_) {
        return;
    }
    component.destroying_ = true;
    ++activationSerial_;
    destroyQueue_.push_back(component.objectId());
}

void World::ProcessDestroyQueue() {
    size_t end = destroyQueue_.size();
    size_t i = 0;
    for (int round = 0; round < kMaxRounds && i < end; ++round) {
        for (; i < end; ++i) {
            Object* target = registry_.Resolve(destroyQueue_[i]);
            if (target == nullptr) {
                continue;
            }
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyNow(*object);
            } else {
                DestroyNow(*static_cast<Component*>(target));
            }
        }
        end = destroyQueue_.size();  // destroyed by the hooks just run
    }
    destroyQueue_.erase(destroyQueue_.begin(), destroyQueue_.begin() + static_cast<std::ptrdiff_t>(i));
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform_.children()) {
        CollectSubtree(child->gameObject(), out);
    }
}

void World::DestroyNow(GameObject& root) {
    const ObjectId rootId = root.objectId();
    std::vector<GameObject*> subtree;
    std::uint64_t collectedAt = 0;  // the hierarchy's version when `subtree` was collected
    // Destroy hooks, also for objects that a hook puts under the dying ones. While the hierarchy
    // stays as it was collected, no hook put one there.
    for (bool ranHooks = true; ranHooks;) {
        ranHooks = false;
        subtree.clear();
        CollectSubtree(*FindObject(rootId), subtree);
        collectedAt = hierarchyVersion_;
        for (GameObject* object : subtree) {
            if (object->destroyHooksDone_) {
                continue;
            }
            ranHooks = true;
            object->destroyHooksDone_ = true;
            for (size_t i = 0; i < object->components_.size(); ++i) {
                Component& c = *object->components_[i];
                if (c.onEnableCalled_) {
                    c.onEnableCalled_ = false;
                    CallLifecycleHook(c, Component::kDefaultOnDisable, &Component::OnDisable, "OnDisable");
                }
            }
            for (size_t i = 0; i < object->components_.size(); ++i) {
                Component& c = *object->components_[i];
                const bool awoken = c.awoken_ && !c.hooksBegun_;
                c.hooksBegun_ = true;
                if (awoken) {
                    CallLifecycleHook(c, Component::kDefaultOnDestroy, &Component::OnDestroy, "OnDestroy");
                }
            }
        }
        ranHooks = ranHooks && hierarchyVersion_ != collectedAt;
    }
    for (GameObject* object : subtree) {
        for (const auto& c : object->components_) {
            routines_->StopAll(*c);
            routines_->CancelInvokes(*c);
        }
    }
    for (GameObject* object : subtree) {
        for (size_t s = 0; s < systems_.size(); ++s) {
            try {
                systems_[s]->OnObjectDestroyed(*object);
            } catch (const std::exception& e) {
                Log::Error(std::string("OnObjectDestroyed of ") + SystemName(*systems_[s]) +
                           " threw: " + e.what());
            }
        }
    }
    // What the routines' ends did to the hierarchy counts; children go before their parents.
    if (hierarchyVersion_ != collectedAt) {
        subtree.clear();
        CollectSubtree(*FindObject(rootId), subtree);
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* object = *it;
        ++hierarchyVersion_;  // an object gone, components or not
        object->transform_.Detach();
        for (const auto& c : object->components_) {
            Release(*c);
        }
        registry_.Remove(object->objectId());
        if (object->destroying_) {
            --destroyingObjects_;
        }
        const size_t index = object->worldIndex_;
        if (index + 1 != objects_.size()) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->worldIndex_ = index;
        }
        objects_.pop_back();
    }
}

void World::DestroyNow(Component& c) {
    if (!c.hooksBegun_) {
        const bool awoken = c.awoken_;
        c.hooksBegun_ = true;
        if (c.onEnableCalled_) {
            c.onEnableCalled_ = false;
            CallLifecycleHook(c, Component::kDefaultOnDisable, &Component::OnDisable, "OnDisable");
        }
        if (awoken) {
            CallLifecycleHook(c, Component::kDefaultOnDestroy, &Component::OnDestroy, "OnDestroy");
        }
    }
    routines_->StopAll(c);
    routines_->CancelInvokes(c);
    for (size_t s = 0; s < systems_.size(); ++s) {
        try {
            systems_[s]->OnComponentDestroyed(c);
        } catch (const std::exception& e) {
            Log::Error(std::string("OnComponentDestroyed of ") + SystemName(*systems_[s]) +
                       " threw: " + e.what());
        }
    }
    Release(c);
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
    list.erase(it);
}

void World::Release(Component& c) {
    ++hierarchyVersion_;
    if (c.orderedIndex_ != SIZE_MAX) {
        ordered_[c.orderedIndex_] = nullptr;
        c.orderedIndex_ = SIZE_MAX;
        orderedHasHoles_ = true;
    } else {
        std::erase(newComponents_, &c);
    }
    if (c.listenerIndex_ != Component::kNotListening) {
        listeners_[c.listenerIndex_] = nullptr;
        c.listenerIndex_ = Component::kNotListening;
        // Many made and destroyed between two application events leave no long trail of holes.
        if (++listenerHoles_ > 64 && listenerHoles_ * 2 > listeners_.size() && listenerDispatches_ == 0) {
            CompactListeners(false);
        }
    }
    registry_.Remove(c.objectId());
}

void World::UnloadScene(std::uint32_t scene) {
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<ObjectId> roots;
        for (const auto& object : objects_) {
            if (object->scene_ == scene && object->transform_.parent() == nullptr) {
                roots.push_back(object->objectId());
            }
        }
        if (roots.empty()) {
            return;
        }
        for (ObjectId id : roots) {
            if (GameObject* object = FindObject(id)) {
                MarkDestroying(*object);
                DestroyNow(*object);
            }
        }
    }
}

// [SECTION] Hook calls

GameObject* World::FindObject(ObjectId id) const {
    // Generations are unique, so an id that resolves names the object it was taken from.
    return static_cast<GameObject*>(registry_.Resolve(id));
}

Component* World::FindComponent(ObjectId id) const {
    return static_cast<Component*>(registry_.Resolve(id));
}

void World::Dispatch(FrameHook which) {
    static constexpr Hook kHooks[kFrameHookCount] = {&Component::FixedUpdate, &Component::Update,
                                                     &Component::LateUpdate};
    static constexpr const char* kNames[kFrameHookCount] = {"FixedUpdate", "Update", "LateUpdate"};
    static constexpr std::uint8_t kUnused[kFrameHookCount] = {Component::kNoFixedUpdate, Component::kNoUpdate,
                                                              Component::kNoLateUpdate};
    const std::uint8_t unused = kUnused[which];
    std::vector<std::uint32_t>& order = hookOrder_[which];
    if (hookOrderStale_[which]) {
        order.clear();
        for (size_t i = 0; i < ordered_.size(); ++i) {
            if (ordered_[i] != nullptr && (ordered_[i]->unusedHooks_ & unused) == 0) {
                order.push_back(static_cast<std::uint32_t>(i));
            }
        }
        hookOrderStale_[which] = false;
    }
    dispatching_ = true;
    for (const std::uint32_t i : order) {
        Component* c = ordered_[i];
        if (c == nullptr || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) {
            continue;
        }
        CallHook(*c, kHooks[which], kNames[which]);
        // Read again: a scene unloaded by the hook releases its components.
        if (ordered_[i] == c && (c->unusedHooks_ & unused) != 0) {
            hookOrderStale_[which] = true;
        }
    }
    dispatching_ = false;
}

void World::DispatchToActive(std::uint8_t hook, const char* hookName, void (*call)(Component&, bool),
                             bool value) {
    if (listenerDispatches_ == 0) {
        CompactListeners(true);
    }
    ++listenerDispatches_;
    // Those added by a hook hear the next event, as components made during a frame do.
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = listeners_[i];
        if (c == nullptr || (c->applicationHooks_ & hook) == 0 || !c->awoken_ || c->hooksBegun_ ||
            !c->gameObject_->activeInHierarchy_) {
            continue;
        }
        try {
            call(*c, value);
        } catch (const std::exception& e) {
            Log::Error(std::string(hookName) + " of " + detail::TypeName(typeid(*c)) + " on '" +
                       c->gameObject_->name_ + "' threw: " + e.what());
        }
    }
    --listenerDispatches_;
}

void World::CompactListeners(bool sort) {
    if (listenerHoles_ != 0) {
        size_t kept = 0;
        size_t sortedKept = 0;
        for (size_t i = 0; i < listeners_.size(); ++i) {
            if (listeners_[i] != nullptr) {
                sortedKept += i < listenersSorted_ ? 1 : 0;
                listeners_[kept++] = listeners_[i];
            }
        }
        listeners_.resize(kept);
        listenersSorted_ = sortedKept;
        listenerHoles_ = 0;
    }
    if (sort && listenersSorted_ != listeners_.size()) {
        const auto middle = listeners_.begin() + static_cast<std::ptrdiff_t>(listenersSorted_);
        std::sort(middle, listeners_.end(), RunsBefore);
        std::inplace_merge(listeners_.begin(), middle, listeners_.end(), RunsBefore);
        listenersSorted_ = listeners_.size();
    }
    for (size_t i = 0; i < listeners_.size(); ++i) {
        listeners_[i]->listenerIndex_ = static_cast<std::uint32_t>(i);
    }
}

void World::CallHook(Component& c, Hook hook, const char* hookName) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string(hookName) + " of " + detail::TypeName(typeid(c)) + " on '" +
                   c.gameObject_->name_ + "' threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(hookName) + " of " + detail::TypeName(typeid(c)) + " on '" +
                   c.gameObject_->name_ + "' threw an unknown exception");
    }
}

void World::CallSystems(void (EngineSystem::*hook)(), const char* hookName) {
    for (size_t i = 0; i < systems_.size(); ++i) {
        try {
            (systems_[i].get()->*hook)();
        } catch (const std::exception& e) {
            Log::Error(std::string(hookName) + " of " + SystemName(*systems_[i]) + " threw: " + e.what());
        }
    }
}

}  // namespace engine
