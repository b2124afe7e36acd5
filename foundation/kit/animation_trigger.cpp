/*
 * Routes three animator clip events to three callback lists. The bindings last from enable to
 * disable, and direct calls to the trigger methods take the same path.
 */
#include "foundation/kit/animation_trigger.h"

#include "engine/animation/animator.h"

namespace Zeth {
namespace {

void CallAll(const std::vector<std::function<void()>>& callbacks) {
    // A copy: a callback may rebind the list.
    const std::vector<std::function<void()>> snapshot = callbacks;
    for (const auto& callback : snapshot) {
        // Calling an empty std::function throws, so unbound entries are skipped.
        if (callback) {
            callback();
        }
    }
}

}  // namespace

void AnimationTrigger::Trigger() {
    CallAll(animationTriggered);
}

void AnimationTrigger::Trigger2() {
    CallAll(animationTriggered2);
}

void AnimationTrigger::Unlock() {
    CallAll(unlockTriggered);
}

void AnimationTrigger::OnEnable() {
    // Without an animator nothing is bound, and the lists run only through direct calls.
    if (auto* animator = GetComponent<engine::Animator>()) {
        trigger_ = animator->BindEvent("Trigger", [this] { Trigger(); });
        trigger2_ = animator->BindEvent("Trigger2", [this] { Trigger2(); });
        unlock_ = animator->BindEvent("Unlock", [this] { Unlock(); });
    }
}

void AnimationTrigger::OnDisable() {
    trigger_.Reset();
    trigger2_.Reset();
    unlock_.Reset();
}

}  // namespace Zeth
