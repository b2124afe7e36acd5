#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"

namespace engine {

class Animator;
class AnimatorController;
class SkeletonAnimation;
class SkeletonData;

// Advances the world's animators and skeletal animations at step 8 of the frame, after the tweens,
// and keeps the animation content read from data/animations/ (each asset read once per world).
// Every world has one (engine/core/engine_systems.cpp).
class AnimationSystem final : public EngineSystem {
  public:
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The running world's, or null when no world runs.
    [[nodiscard]] static AnimationSystem* Instance() { return instance_; }

    // --- Content: data/animations/controllers/<name>.json and data/animations/skeletons/<name>.json.
    // Null, with the reason in `error`, when the asset is missing or unusable.
    [[nodiscard]] std::shared_ptr<const AnimatorController> LoadController(std::string_view name,
                                                                           std::string* error = nullptr);
    [[nodiscard]] std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view name,
                                                                   std::string* error = nullptr);

    // --- Components (each adds itself when it wakes; skipped while disabled, dropped once destroyed;
    // a skeleton also while it rests, until its state changes)
    void Add(Animator& animator);
    void Add(SkeletonAnimation& skeleton);
    // The skeletons the engine advances at this frame's step: none of those at rest.
    [[nodiscard]] size_t advancedSkeletons() const { return skeletonComponents_.size(); }

  private:
    void AfterRoutines() override;

    static AnimationSystem* instance_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons_;
    // The skeleton asked for last: a farm's items all ask for the same one.
    std::string lastSkeletonName_;
    std::shared_ptr<const SkeletonData> lastSkeleton_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<SkeletonAnimation>> skeletonComponents_;
};

}  // namespace engine
