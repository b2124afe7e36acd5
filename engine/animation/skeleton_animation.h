#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_state.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_data.h"
#include "engine/core/component.h"

namespace engine {

// A skeleton and its animation state on an object, advanced by the engine on game time (or
// unscaled time) at step 8 of every frame, after the tweens, while the component is enabled on an
// active object and valid. Each advance poses the skeleton's bones: the transforms of its object
// ("root") and of the descendants its data names move as the playing animations' timelines say.
// A skeleton at rest (its state settled when it was last posed, and untouched since) is not advanced:
// it leaves the engine's list, holds its last pose at no cost a frame, and leaves its bones to other
// code, until an animation is set, queued or cleared, or an entry's time, loop or speed changes.
//
//     auto* figure = object->AddComponent<SkeletonAnimation>();
//     if (!figure->SetSkeletonData("Cloud")) { ... }   // data/animations/skeletons/Cloud.json
//     figure->state()->SetAnimation(0, "Idle", true);
class SkeletonAnimation final : public Component {
  public:
    // --- Content
    // Loads data/animations/skeletons/<name>.json (once per world) and makes a new skeleton and
    // state from it. False, with the reason in `error`, when the asset is missing or unusable;
    // the component is then unchanged.
    [[nodiscard]] bool SetSkeletonData(std::string_view name, std::string* error = nullptr);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Null until it has data. Valid while the component lives and its data is not replaced.
    [[nodiscard]] Skeleton* skeleton() const { return skeleton_.get(); }
    [[nodiscard]] AnimationState* state() const { return state_.get(); }

    // The animation playing on track 0; empty when none.
    [[nodiscard]] std::string AnimationName() const;

    // --- Advancing
    // Invalid: not advanced by the engine (an object off screen costs nothing).
    [[nodiscard]] bool valid() const { return valid_; }
    void SetValid(bool valid) {
        valid_ = valid;
        if (valid) {
            Wake();
        }
    }
    [[nodiscard]] float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Unscaled: the frame's unscaled time, whatever the time scale.
    [[nodiscard]] bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    // Advances the state by `seconds` (times the time scale) now and poses the bones, as the engine
    // does every frame; at rest, does nothing.
    void Advance(float seconds);
    // Poses the bones from what plays now, without advancing: a newly set animation shows its first
    // frame at once, also while the component is not advanced.
    void ApplyPose();

  private:
    friend class AnimationSystem;
    void Awake() override;
    void OnEnable() override;
    // Back on the animation system's list, to be advanced from the next frame on.
    void Wake();
    // Nothing to advance: no state, or at rest and untouched since it was last posed.
    [[nodiscard]] bool idle() const { return !state_ || (resting_ && state_->changes() == posedChanges_); }

    std::unique_ptr<Skeleton> skeleton_;
    std::shared_ptr<AnimationState>
        state_;  // shared: a callback replacing it must not pull it from its update
    bool valid_ = true;
    float timeScale_ = 1.0f;
    bool unscaledTime_ = false;
    std::uint64_t posedChanges_ = UINT64_MAX;  // the state's changes() when it was last posed
    bool resting_ = false;                     // settled when it was last posed
    bool listed_ = false;                      // on the animation system's list
};

}  // namespace engine
