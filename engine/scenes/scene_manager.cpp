/*
 * Queues scene loads and carries them out one at a time on the current world. SceneManager
 * forwards to that world's SceneState, where a request joins a queue and RunPendingLoads moves the
 * front one forward a step per call: first to ready, then through the actual switch. The caller
 * and the queue share the AsyncOperation, whose callbacks run last, after the new objects have
 * woken.
 */
#include "engine/scenes/scene_manager.h"

#include "engine/core/world.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    // The state is final before any callback runs, so a callback that registers another on this
    // operation has it called at once instead of changing the list being walked.
    progress_ = 1.0f;
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error("Completion of the load of scene '" + sceneName_ + "' threw: " + e.what());
        }
    }
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    World::Current().scenes().Register(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) {
    return World::Current().scenes().Has(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return World::Current().scenes().Request(name);
}

std::string SceneManager::GetActiveSceneName() {
    return World::Current().scenes().activeName();
}

void SceneState::Register(std::string name, SceneBuilder builder) {
    HAYLOFT_ASSERT(builders_.find(name) == builders_.end(), "a scene name is registered twice");
    builders_.emplace(std::move(name), std::move(builder));
}

bool SceneState::Has(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::shared_ptr<AsyncOperation> SceneState::Request(std::string_view name) {
    if (!Has(name)) {
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(std::string(name));
    pending_.push_back(operation);
    return operation;
}

void SceneState::RunPendingLoads(World& world) {
    if (pending_.empty()) {
        return;
    }
    std::shared_ptr<AsyncOperation> operation = pending_.front();
    // Only the front load advances. Two loads requested during frame 10 become ready at 11 and 13
    // and complete at 12 and 14.
    if (operation->progress_ < 0.9f) {
        operation->progress_ = 0.9f;
        return;
    }
    pending_.pop_front();

    // Switch first, so that objects made by the old scene's OnDestroy land in the new one.
    const std::uint32_t oldScene = activeScene_;
    // Ids are not reused: the first load turns scene 2 into 3, the next into 4, so UnloadScene can
    // tell old objects from new.
    activeScene_ = nextScene_++;
    activeName_ = operation->sceneName();
    world.UnloadScene(oldScene);

    auto it = builders_.find(operation->sceneName());
    try {
        it->second();
    } catch (const std::exception& e) {
        // A failed build is not rolled back: objects made before the exception are still woken and
        // the operation still completes.
        Log::Error("Scene '" + operation->sceneName() + "' failed to build: " + e.what());
    }
    world.AwakeNewObjects();
    operation->Complete();
}

// Returns a reference, hence the static strings. A scene that has been replaced gives an empty
// name.
const std::string& SceneState::NameOf(std::uint32_t scene) const {
    static const std::string kKept(kKeptSceneName);
    static const std::string kNone;
    if (scene == kKeptScene) {
        return kKept;
    }
    return scene == activeScene_ ? activeName_ : kNone;
}

}  // namespace engine
