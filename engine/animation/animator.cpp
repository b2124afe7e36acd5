/*
 * Runs a controller's state machine: it moves the playing state on in time, takes transitions
 * whose conditions hold and raises the clip events passed. current_ is the playing state, and
 * next_ the one being faded into, with a negative state meaning none. Play, the cross-fades, the
 * default state and the transitions all enter a state through Begin. AnimationSystem calls Advance
 * for each frame once Awake has registered the component; Advance gathers events first and raises
 * them last, because receivers may change the state or the controller. values_ runs parallel to
 * the controller's parameters, index for index.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <utility>

#include "engine/animation/animation_system.h"
#include "engine/animation/detail/clip_time.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// An empty state runs as a clip of one second that does not loop, so that its normalised time, and
// with it the exit times of its transitions, moves on as a clip's would.
constexpr double kEmptyStateLength = 1.0;

}  // namespace

// --- Content

bool Animator::SetController(std::string_view name, std::string* error) {
    // When loading fails, the controller in use keeps playing. Without an animation system the
    // call fails too, and `error` is then left untouched.
    AnimationSystem* system = AnimationSystem::Instance();
    std::shared_ptr<const AnimatorController> loaded =
        system != nullptr ? system->LoadController(name, error) : nullptr;
    if (!loaded) {
        return false;
    }
    SetController(std::move(loaded));
    return true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The values are rebuilt from the defaults in parameter order, so what was set under the
    // previous controller is lost. A null controller is allowed and leaves nothing playing.
    values_.clear();
    if (controller_) {
        for (const AnimatorParameter& p : controller_->parameters()) {
            values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
        }
    }
    GoToDefault();
}

void Animator::GoToDefault() {
    // Both playbacks are reset, so a running fade is dropped as well. Without a default state the
    // animator stays idle until something is played.
    next_ = Playback{};
    current_ = Playback{};
    if (controller_ && controller_->defaultState() >= 0) {
        Begin(current_, controller_->defaultState(), 0.0f);
    }
}

void Animator::Begin(Playback& playback, int state, float normalizedTime) const {
    playback.state = state;
    // Turns a fraction of the state's length into seconds: 0.5 in a 2 s clip starts at 1 s.
    // Negative and non-finite values start at 0, while values above 1 are kept.
    playback.time = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) * LengthOf(state) : 0.0;
    playback.fresh = true;
}

// --- Lifecycle

void Animator::Awake() {
    if (AnimationSystem* system = AnimationSystem::Instance()) {
        system->Add(*this);
    }
}

void Animator::OnEnable() {
    // A state played while the animator was disabled survives its enabling. OnDisable clears the
    // flag, so otherwise each enabling starts again from the default state.
    if (!playRequested_) {
        GoToDefault();
    }
}

void Animator::OnDisable() {
    playRequested_ = false;
}

// --- Playing

bool Animator::Play(std::string_view state, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on '" + name() + "' has no state '" + std::string(state) + "' to play");
        return false;
    }
    // Play cuts straight to the state, so the target of a running fade is discarded. An unknown
    // state has already returned above and leaves playback as it was.
    next_ = Playback{};
    Begin(current_, index, normalizedTime);
    playRequested_ = true;
    stopped_ = false;
    return true;
}

bool Animator::CrossFade(std::string_view state, float normalizedDuration, float normalizedOffset) {
    // The duration is a fraction of the current state's length: 0.25 in a 2 s state fades for 0.5
    // s. With no current state it is 0, which makes StartTransition enter the state directly.
    const float seconds =
        current_.state >= 0 ? normalizedDuration * static_cast<float>(LengthOf(current_.state)) : 0.0f;
    return StartTransition(state, seconds, normalizedOffset);
}

bool Animator::CrossFadeInFixedTime(std::string_view state, float seconds, float normalizedOffset) {
    return StartTransition(state, seconds, normalizedOffset);
}

bool Animator::StartTransition(std::string_view state, float seconds, float normalizedOffset) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on '" + name() + "' has no state '" + std::string(state) + "' to fade into");
        return false;
    }
    playRequested_ = true;
    stopped_ = false;
    // Written as a negation so that a NaN duration also cuts directly to the state. The same
    // happens when there is no state to fade from.
    if (!(seconds > 0.0f) || current_.state < 0) {
        next_ = Playback{};
        Begin(current_, index, normalizedOffset);
        return true;
    }
    // If a fade is already running, its target is replaced and the fade clock starts again, while
    // current_ plays on as the source.
    Begin(next_, index, normalizedOffset);
    transitionElapsed_ = 0.0;
    transitionDuration_ = seconds;
    return true;
}

// --- Advancing

double Animator::LengthOf(int state) const {
    const AnimationClipData* clip = controller_ ? controller_->ClipOf(state) : nullptr;
    return clip != nullptr ? clip->length : kEmptyStateLength;
}

// The result is not wrapped: 5 s in a 2 s clip gives 2.5, the whole part counting the rounds
// played. A length of zero counts as played through, which also avoids dividing by it.
double Animator::Normalized(const Playback& playback) const {
    const double length = LengthOf(playback.state);
    return length > 0.0 ? playback.time / length : 1.0;
}

// Moves one playback on and collects the events it passes instead of raising them, so no receiver
// runs while the playback is being changed. The pointers refer into the controller's clips, so the
// controller must outlive their use. An empty state has no events, but its time still moves.
void Animator::AdvancePlayback(Playback& playback, double seconds,
                               std::vector<const AnimationEvent*>& fired) const {
    const AnimatorState& state = controller_->states()[static_cast<size_t>(playback.state)];
    // When the state's speed and the step have opposite signs the product is negative and counts
    // as 0, so time stands still instead of running back.
    const double step = std::max(0.0, seconds * state.speed);
    const double from = playback.time;
    const double to = from + step;
    if (const AnimationClipData* clip = controller_->ClipOf(playback.state)) {
        detail::ForEachCrossed(
            clip->events.size(), [clip](size_t i) { return clip->events[i].time; }, clip->length, clip->loop,
            from, to, playback.fresh, [&](size_t i) { fired.push_back(&clip->events[i]); }, [] {});
    }
    playback.time = to;
    playback.fresh = false;
}

void Animator::Advance(float seconds) {
    if (!controller_ || current_.state < 0 || stopped_ || !std::isfinite(seconds)) {
        return;
    }
    // Held while the events run, so that a receiver replacing the controller cannot pull the clips away.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    const double step = static_cast<double>(seconds) * speed_;
    std::vector<const AnimationEvent*> fired;
    // Taken before the move, so that TakeTransition can tell which exit times this step has
    // passed.
    const double before = Normalized(current_);
    AdvancePlayback(current_, step, fired);
    if (next_.state >= 0) {
        // During a fade both states advance and can both fire events, and no transition is looked
        // for until it ends.
        AdvancePlayback(next_, step, fired);
        // The absolute value lets a fade finish under a negative speed, although the states
        // themselves may then stand still. At speed 0 the fade waits.
        transitionElapsed_ += std::fabs(step);
        if (transitionElapsed_ >= transitionDuration_) {
            // The target keeps the time it gained during the fade and does not start over.
            current_ = next_;
            next_ = Playback{};
        }
    } else {
        TakeTransition(before);
    }
    // Raised after all playback changes, so a receiver that calls Play or SetController has the
    // last word for this frame.
    for (const AnimationEvent* event : fired) {
        Raise(*event);
    }
}

// All conditions must hold, so a transition without conditions passes. Each parameter named must
// exist in the controller, since its index is used unchecked.
bool Animator::Holds(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const int p = controller_->FindParameter(c.parameter);
        const Value& v = values_[static_cast<size_t>(p)];
        const bool isInt =
            controller_->parameters()[static_cast<size_t>(p)].type == AnimatorParameterType::Int;
        // Greater and Less compare as floats whichever type the parameter has.
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Equality works on the integer value and drops the threshold's fraction, so 2.9
                // matches 2.
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Takes at most one transition a frame. Those from any state are tried before the current state's
// own, each list in order, and the first that fits wins.
void Animator::TakeTransition(double previousNormalized) {
    const double now = Normalized(current_);
    const bool loop = [&] {
        const AnimationClipData* clip = controller_->ClipOf(current_.state);
        return clip != nullptr && clip->loop;
    }();
    // A looping clip passes an exit time below 1 once a round; any other exit time stays passed.
    auto exitReached = [&](float exitTime) {
        if (loop && exitTime < 1.0f) {
            // The floor rises only in the step that passes the exit time. For 0.75, going from 0.7
            // to 0.8 moves it from -1 to 0 and counts; 0.8 to 0.9 does not; 1.7 to 1.8 counts
            // again. If the conditions fail in that step, the transition waits for the next round.
            return now >= exitTime && std::floor(now - exitTime) > std::floor(previousNormalized - exitTime);
        }
        return now >= exitTime;
    };
    auto tryTake = [&](const AnimatorTransition& t) {
        if ((t.hasExitTime && !exitReached(t.exitTime)) || !Holds(t)) {
            return false;
        }
        // Triggers are used up only once the whole transition is accepted, so one that is refused
        // leaves them set for a later frame.
        for (const AnimatorCondition& c : t.conditions) {
            const int p = controller_->FindParameter(c.parameter);
            if (controller_->parameters()[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger) {
                values_[static_cast<size_t>(p)].b = false;
            }
        }
        const int destination = controller_->FindState(t.destination);
        if (t.duration > 0.0f) {
            Begin(next_, destination, t.offset);
            transitionElapsed_ = 0.0;
            transitionDuration_ = t.duration;
        } else {
            // Without a duration the state is switched at once, and the new one begins to advance
            // with the next frame.
            Begin(current_, destination, t.offset);
        }
        return true;
    };
    const std::string& currentName = controller_->states()[static_cast<size_t>(current_.state)].name;
    for (const AnimatorTransition& t : controller_->anyStateTransitions()) {
        // Entering the state it is in would restart it every frame.
        if (t.destination != currentName && tryTake(t)) {
            return;
        }
    }
    for (const AnimatorTransition& t :
         controller_->states()[static_cast<size_t>(current_.state)].transitions) {
        if (tryTake(t)) {
            return;
        }
    }
}

// --- Parameters

int Animator::Parameter(std::string_view parameter, AnimatorParameterType type) const {
    // Gives the index into values_, or -1 with a warning when the name is unknown or of another
    // type. Setters then do nothing, and getters return false or 0.
    const int index = controller_ ? controller_->FindParameter(parameter) : -1;
    if (index < 0 || controller_->parameters()[static_cast<size_t>(index)].type != type) {
        Log::Warning("Animator on '" + name() + "' has no parameter '" + std::string(parameter) +
                     "' of that type");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view parameter) {
    if (const int p = Parameter(parameter, AnimatorParameterType::Trigger); p >= 0) {
        // A trigger is a bool that stays set until a transition uses it, ResetTrigger clears it or
        // the controller is replaced.
        values_[static_cast<size_t>(p)].b = true;
    }
}

void Animator::ResetTrigger(std::string_view parameter) {
    if (const int p = Parameter(parameter, AnimatorParameterType::Trigger); p >= 0) {
        values_[static_cast<size_t>(p)].b = false;
    }
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (const int p = Parameter(parameter, AnimatorParameterType::Bool); p >= 0) {
        values_[static_cast<size_t>(p)].b = value;
    }
}

bool Animator::GetBool(std::string_view parameter) const {
    const int p = Parameter(parameter, AnimatorParameterType::Bool);
    return p >= 0 && values_[static_cast<size_t>(p)].b;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    if (const int p = Parameter(parameter, AnimatorParameterType::Int); p >= 0) {
        values_[static_cast<size_t>(p)].i = value;
    }
}

int Animator::GetInteger(std::string_view parameter) const {
    const int p = Parameter(parameter, AnimatorParameterType::Int);
    return p >= 0 ? values_[static_cast<size_t>(p)].i : 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const int p = Parameter(parameter, AnimatorParameterType::Float); p >= 0) {
        values_[static_cast<size_t>(p)].f = value;
    }
}

float Animator::GetFloat(std::string_view parameter) const {
    const int p = Parameter(parameter, AnimatorParameterType::Float);
    return p >= 0 ? values_[static_cast<size_t>(p)].f : 0.0f;
}

// --- Queries

AnimatorStateInfo Animator::Info(const Playback& playback) const {
    AnimatorStateInfo info;
    // With nothing playing, the default info is returned; for the next state that is the case
    // whenever no fade is running.
    if (!controller_ || playback.state < 0) {
        return info;
    }
    const AnimatorState& state = controller_->states()[static_cast<size_t>(playback.state)];
    const AnimationClipData* clip = controller_->ClipOf(playback.state);
    info.name = state.name;
    info.length = static_cast<float>(LengthOf(playback.state));
    info.normalizedTime = static_cast<float>(Normalized(playback));
    info.speed = state.speed;
    info.loop = clip != nullptr && clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    return Info(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    return Info(next_);
}

std::optional<float> Animator::GetClipLength(std::string_view clip) const {
    const AnimationClipData* found = controller_ ? controller_->FindClip(clip) : nullptr;
    // An empty result means there is no such clip, which a length of 0 could not tell apart.
    return found != nullptr ? std::optional<float>(found->length) : std::nullopt;
}

// --- Events

Subscription Animator::BindEvent(std::string functionName, std::function<void()> receiver) {
    return BindEvent(std::move(functionName),
                     [receiver = std::move(receiver)](const AnimationEvent&) { receiver(); });
}

Subscription Animator::BindEvent(std::string functionName,
                                 std::function<void(const AnimationEvent&)> receiver) {
    // All bound receivers share one event and each compares the name itself, so several may answer
    // the same function name.
    return boundEvent_.Subscribe([this, functionName = std::move(functionName),
                                  receiver = std::move(receiver)](const AnimationEvent& e) {
        if (e.functionName == functionName) {
            received_ = true;
            receiver(e);
        }
    });
}

void Animator::Raise(const AnimationEvent& event) {
    // A listener to all events counts as a receiver whatever the name; otherwise a bound receiver
    // with the matching name must set the flag during the raise, or the warning follows.
    received_ = anyEvent_.ListenerCount() > 0;
    anyEvent_.Raise(event);
    boundEvent_.Raise(event);
    if (!received_) {
        Log::Warning("Animation event '" + event.functionName + "' on '" + name() + "' has no receiver");
    }
}

}  // namespace engine
