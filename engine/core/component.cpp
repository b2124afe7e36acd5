/*
 * Passes a component's calls on to its object and to the current world, whose scheduler runs the
 * routines and delayed calls with this component as their owner. Starting either needs an object
 * active in the hierarchy; otherwise a warning is logged and an empty handle returned. Stopping
 * and cancelling make no such check here. Whatever goes through gameObject() must wait until the
 * component is attached.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/routines/routine_scheduler.h"

namespace engine {

GameObject& Component::gameObject() const {
    HAYLOFT_ASSERT(gameObject_ != nullptr, "a component's object is not set until AddComponent returns");
    return *gameObject_;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

const std::string& Component::name() const {
    return gameObject().name();
}

void Component::SetEnabled(bool value) {
    World::Current().SetEnabled(*this, value);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

// Its own flag is tested first; the object is asked only when that is false.
bool Component::IsDestroying() const {
    return destroying_ || gameObject().IsDestroying();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's state counts here: a disabled component on an active object can still
    // start a routine.
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("A routine could not be started on '" + name() + "': the object is inactive");
        return {};
    }
    return World::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    World::Current().routines().Stop(*this, handle);
}

void Component::StopAllRoutines() {
    World::Current().routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    // Asks by handle alone; unlike StopRoutine, it does not tell the scheduler which component is
    // asking.
    return World::Current().routines().IsRunning(handle);
}

InvokeHandle Component::Invoke(std::function<void()> call, float delaySeconds, TimeMode mode) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("A delayed call could not be started on '" + name() + "': the object is inactive");
        return {};
    }
    // The period of -1 marks a call that is made once.
    return World::Current().routines().Invoke(*this, std::move(call), delaySeconds, -1.0, mode);
}

InvokeHandle Component::InvokeRepeating(std::function<void()> call, float delaySeconds, float periodSeconds,
                                        TimeMode mode) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("A delayed call could not be started on '" + name() + "': the object is inactive");
        return {};
    }
    // A zero or negative period is passed as 0, because a negative one is how Invoke asks for a
    // single call: -2 becomes 0 and still repeats.
    return World::Current().routines().Invoke(*this, std::move(call), delaySeconds,
                                              periodSeconds > 0.0f ? periodSeconds : 0.0, mode);
}

void Component::CancelInvoke(InvokeHandle handle) {
    World::Current().routines().CancelInvoke(*this, handle);
}

void Component::CancelInvoke() {
    World::Current().routines().CancelInvokes(*this);
}

bool Component::IsInvoking() const {
    return World::Current().routines().IsInvoking(*this);
}

}  // namespace engine
