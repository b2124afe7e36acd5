#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

struct WorldLocalBase {
    virtual ~WorldLocalBase() = default;
};

template <class T>
struct WorldLocalBox final : WorldLocalBase {
    template <class... Args>
    explicit WorldLocalBox(Args&&... args) : value(std::forward<Args>(args)...) {}
    T value;
};

// The running world's values by slot number (null between worlds), for the inline look-up of a
// value already made: game code reads its PerWorld state many times for each item it makes.
struct WorldLocalSlots {
    static inline std::vector<std::unique_ptr<WorldLocalBase>>* current = nullptr;
};

// A new slot number, once per PerWorld object of the run.
[[nodiscard]] std::size_t NewWorldLocalId();
// The current world's value in that slot, made by `make` when the world has none yet.
[[nodiscard]] WorldLocalBase& WorldLocal(std::size_t id,
                                         const std::function<std::unique_ptr<WorldLocalBase>()>& make);

}  // namespace detail

// State of the game that belongs to the running world: each world gets its own T, made at its first
// use in that world and destroyed with the world (after its objects, so that their OnDestroy can
// still read it). A new world therefore starts every PerWorld fresh, as a new start of the game does.
//
// Use it wherever game code would keep a mutable static, a singleton or a file-scope global:
//
//     engine::PerWorld<std::vector<engine::Ref<ZethTimerView>>> timers;   // at namespace scope
//
//     static engine::Event<const MergeInfo&>& onMerge() {
//         static engine::PerWorld<engine::Event<const MergeInfo&>> event("OnMerge");
//         return *event;
//     }
//
// The constructor's arguments are kept and given to each world's T. Reading one needs a running
// world (engine::World); the reference is valid until that world ends.
template <class T>
class PerWorld {
  public:
    PerWorld()
        : id_(detail::NewWorldLocalId()), make_([]() -> std::unique_ptr<detail::WorldLocalBase> {
              return std::make_unique<detail::WorldLocalBox<T>>();
          }) {}
    template <class... Args>
    requires(sizeof...(Args) > 0) explicit PerWorld(Args... args)
        : id_(detail::NewWorldLocalId()), make_([args...]() -> std::unique_ptr<detail::WorldLocalBase> {
              return std::make_unique<detail::WorldLocalBox<T>>(args...);
          }) {}
    PerWorld(const PerWorld&) = delete;
    PerWorld& operator=(const PerWorld&) = delete;

    [[nodiscard]] T& Get() const {
        if (const auto* slots = detail::WorldLocalSlots::current; slots != nullptr && id_ < slots->size()) {
            if (detail::WorldLocalBase* made = (*slots)[id_].get()) {
                return static_cast<detail::WorldLocalBox<T>&>(*made).value;
            }
        }
        return static_cast<detail::WorldLocalBox<T>&>(detail::WorldLocal(id_, make_)).value;
    }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }

  private:
    std::size_t id_;
    std::function<std::unique_ptr<detail::WorldLocalBase>()> make_;
};

}  // namespace engine
