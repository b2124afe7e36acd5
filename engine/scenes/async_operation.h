#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The progress of an asynchronous scene load.
class AsyncOperation {
  public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    // 0 when requested, 0.9 once ready to replace the scene, 1 when done.
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    // Called once when the load completes: the new scene is active and its objects have woken
    // (Awake, OnEnable), before their Start. Called at once when already done.
    void OnCompleted(std::function<void()> callback);

  private:
    friend class SceneState;
    void Complete();

    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
