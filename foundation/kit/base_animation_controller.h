#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "foundation/kit/animation_names.h"

namespace Animations {

// The game's driver of a skeletal animation on the same object: code asks for AnimationNames, the
// object's table maps them to its skeleton's animations with a loop count, and the follow-up rules
// name what plays when an animation has finished, on the track it played on. The skeleton is
// animated only while the object's renderer is seen by a camera.
//
//     controller->animations = {{AnimationNames::ShowUp, 0, "appear"}, {AnimationNames::Idle, -1, "idle"}};
//     controller->completeAnimationsListAnimations = {{AnimationNames::ShowUp, AnimationNames::Idle}};
//     controller->SetAnimation(0, AnimationNames::ShowUp);   // then "idle" for ever
class BaseAnimationController : public engine::Component {
  public:
    // --- Playing
    // The first row, once, when nothing plays on track 0 yet.
    void SetDefaultAnimation();
    // Plays the row of that name on the track (looping when its loop is -1; from a random point of it
    // when asked), and queues its further rounds there. A name without a row is logged and plays
    // nothing.
    void SetAnimation(int trackIndex = 0, AnimationNames nameAnimation = AnimationNames::Idle,
                      bool randomFrame = false);
    // Queues the row of that name on the track after what plays there.
    void AddAnimation(int trackIndex = 0, AnimationNames animationName = AnimationNames::Idle);
    // Wears the skin and puts the slots back to the setup pose; an unknown skin is logged.
    virtual void SetSkin(const std::string& name);

    // --- The tables. Pointers are valid until the tables change.
    [[nodiscard]] const AnimationsList* GetAnimation(AnimationNames value) const;
    // The row whose skeletal animation is `value`.
    [[nodiscard]] const AnimationsList* GetAnimation(std::string_view value) const;
    // The follow-up rule of the row whose skeletal animation is `value`.
    [[nodiscard]] const CompleteAnimationsList* GetNextAnimation(std::string_view value) const;

    // Every animation event of every driver, after the skeleton raised it; arguments live for the
    // raise only.
    [[nodiscard]] static engine::EventView<engine::TrackEntry&, const engine::SkeletonEvent&>
    OnEventInvoke() {
        return onEventInvoke().View();
    }

    std::vector<AnimationsList> animations;  // scene data; the first row is the default
    std::vector<CompleteAnimationsList> completeAnimationsListAnimations;  // scene data

  protected:
    // Takes the skeletal component of its object and switches it off until the object is seen.
    void Awake() override;
    // Listens to the skeleton's completions and events, then plays the default animation.
    void Start() override;

    // A finished animation: its rule's follow-up plays on the same track, unless something else has
    // taken the track meanwhile (its queued rounds, or a caller's queued animation).
    virtual void OnCompleteAnimation(engine::TrackEntry& trackEntry);
    virtual void HandleEvent(engine::TrackEntry& trackEntry, const engine::SkeletonEvent& e);

    [[nodiscard]] engine::SkeletonAnimation* skeletonAnimation() const { return _skeletonAnimation.Get(); }

  private:
    void OnEnable() override;
    void OnDisable() override;

    static engine::Event<engine::TrackEntry&, const engine::SkeletonEvent&>& onEventInvoke();
    void LogMissing(AnimationNames name) const;

    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Subscription completed_;
    engine::Subscription events_;
    engine::Subscription seen_;
    engine::Subscription unseen_;
};

}  // namespace Animations
