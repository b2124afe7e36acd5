#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scenes/async_operation.h"

namespace engine {

class World;

// Builds a scene: creates its objects (they join the scene being built).
using SceneBuilder = std::function<void()>;

// Which scene of the current world is on, and the loads that replace it. The builders and the queue
// belong to the world (SceneState) and end with it; loads advance at the first step of each frame,
// whatever the time scale. Scene builders are registered by name in one explicit list (scenes/),
// never by static initialisers.
class SceneManager {
  public:
    // Registering a name twice is a programmer bug.
    static void RegisterScene(std::string name, SceneBuilder builder);
    [[nodiscard]] static bool HasScene(std::string_view name);

    // Replaces the active scene with the named one over the next frames: at the start of the next
    // frame the load is ready (progress 0.9), at the start of the one after the old scene's
    // objects are destroyed (except those kept with DontDestroyOnLoad), the builder runs and the
    // operation completes. Loads queue up in request order. Null for an unknown scene.
    [[nodiscard]] static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    // "" until the first scene has loaded.
    [[nodiscard]] static std::string GetActiveSceneName();
};

// The world's part: registered builders, the active scene and the queued loads.
class SceneState {
  public:
    static constexpr std::uint32_t kKeptScene = 1;  // objects kept across loads
    static constexpr std::string_view kKeptSceneName = "DontDestroyOnLoad";

    void Register(std::string name, SceneBuilder builder);
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<AsyncOperation> Request(std::string_view name);
    // The first step of every frame.
    void RunPendingLoads(World& world);

    [[nodiscard]] const std::string& activeName() const { return activeName_; }
    [[nodiscard]] std::uint32_t sceneForNewObjects() const { return activeScene_; }
    [[nodiscard]] const std::string& NameOf(std::uint32_t scene) const;

  private:
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::deque<std::shared_ptr<AsyncOperation>> pending_;
    std::uint32_t activeScene_ = 2;
    std::uint32_t nextScene_ = 3;
    std::string activeName_;
};

}  // namespace engine
