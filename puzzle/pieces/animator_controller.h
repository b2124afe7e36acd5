#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/kit/animation_names.h"
#include "puzzle/board/directions.h"
#include "puzzle/board/t_cars.h"

namespace InGame {

// The animation adapter of a board piece, on a child of the piece: it turns the game's animation
// names into the skeleton's through the template's table, chains animations through the completion
// rules, picks skins named after the piece's type and direction, and hands animation ends and
// skeletal events back to code. Subclasses react to the end of particular animations (removing a
// piece) by overriding OnAnimationEnd.
//
// A piece may wait for an animation's end (its removal waits for Destroy), so every end arrives:
// an animation the table or the skeleton lacks is logged and ends at once, and the skeleton plays
// whether or not a camera sees it. The picture (a sprite renderer on the same object) wears the
// sprite named after the skin and stays hidden while IdleHide plays.
class AnimatorController : public engine::Component {
  public:
    // --- Playing
    // Plays the row of that name on the track (looping when its loop is -1, from a random point of
    // it with `randomFrame`), and queues its further rounds on the same track when its loop is 2 or
    // more; a looping row that already plays there goes on. False when it could not play: then the
    // animation has ended already.
    bool SetAnimation(int track, Animations::AnimationNames name, bool randomFrame = false);
    // Queues the row after what plays on the track, looping when its loop is -1.
    void AddAnimation(int track, Animations::AnimationNames name);
    // The row of the animation playing on the track; None when nothing plays or the skeleton plays
    // an animation the table does not name.
    [[nodiscard]] Animations::AnimationNames CurrentAnimation(int track = 0) const;

    // --- Skins
    // The skin named after the type and the direction ("TractorBlue" + "Down"); the Four wears the
    // Truck's skins.
    void SetSkin(TCars type, Directions direction);
    // That skin, then the slots back to the setup pose; the picture shows the sprite of that name.
    void SetSkin(const std::string& name);
    [[nodiscard]] const std::string& skin() const { return skin_; }

    // --- The tables. Pointers are valid until the tables change.
    [[nodiscard]] const Animations::AnimationsList* GetAnimation(Animations::AnimationNames value) const;
    // The row whose skeletal animation is `value`.
    [[nodiscard]] const Animations::AnimationsList* GetAnimation(std::string_view value) const;
    // The completion rule of the row whose skeletal animation is `value`.
    [[nodiscard]] const Animations::CompleteAnimationsList* GetNextAnimation(std::string_view value) const;

    // Every skeletal event of an adapter that does not handle events itself; arguments live for the
    // raise only.
    [[nodiscard]] static engine::EventView<engine::TrackEntry&, const engine::SkeletonEvent&>
    OnEventInvoke() {
        return onEventInvoke().View();
    }

    std::vector<Animations::AnimationsList> animations;                                // template data
    std::vector<Animations::CompleteAnimationsList> completeAnimationsListAnimations;  // template data

  protected:
    // Finds the skeleton and the picture on its object.
    void Awake() override;
    // Subscribes to the skeleton's completions and events.
    void Start() override;

    // A round of the skeleton's animation has ended; the last round of a row hands on to
    // OnAnimationEnd.
    virtual void OnCompleteAnimation(engine::TrackEntry& entry);
    virtual void HandleEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
    // The row has played to its end on the track (or could not play at all). The base plays the
    // completion rule's next animation; subclasses call it for the rows they leave alone.
    virtual void OnAnimationEnd(Animations::AnimationNames name, int track);

    // The name of the piece the adapter belongs to (its parent object), as the logs name it.
    [[nodiscard]] std::string ParentName() const;
    [[nodiscard]] engine::SkeletonAnimation* skeletonAnimation() const { return skeleton_.Get(); }

  private:
    static engine::Event<engine::TrackEntry&, const engine::SkeletonEvent&>& onEventInvoke();
    // Logs that the row cannot play and ends it at once.
    void EndMissing(Animations::AnimationNames name, int track, const std::string& why);

    engine::Ref<engine::SkeletonAnimation> skeleton_;
    engine::Ref<engine::SpriteRenderer> picture_;
    std::string skin_;
    engine::Subscription completed_;
    engine::Subscription events_;
};

}  // namespace InGame
