/*
 * Keeps tweens in per-world registries, one plain set and one set per integer key, and kills them
 * by set, by key or all together. Adding prunes dead tweens first, and the bulk kills all go
 * through KillQueueSet, which hands each tween to KillTween without completion.
 */
#include "foundation/kit/q_virtual.h"
#include "engine/core/per_world.h"

#include <algorithm>

namespace Zeth {

std::vector<engine::Tween>& QVirtual::TweenQueueSet() {
    static engine::PerWorld<std::vector<engine::Tween>> set;
    return *set;
}

std::map<int, std::vector<engine::Tween>>& QVirtual::TweenQueueTSets() {
    static engine::PerWorld<std::map<int, std::vector<engine::Tween>>> sets;
    return *sets;
}

void QVirtual::Add(std::vector<engine::Tween>& set, engine::Tween tween) {
    std::erase_if(set, [](const engine::Tween& held) { return !held.IsActive(); });
    // A dead tween or one already held is left out, so adding the same tween twice keeps one
    // entry.
    if (tween.IsActive() && std::ranges::find(set, tween) == set.end()) {
        set.push_back(tween);
    }
}

void QVirtual::KillQueueT(int t) {
    auto& sets = TweenQueueTSets();
    const auto it = sets.find(t);
    if (it == sets.end()) {
        return;
    }
    KillQueueSet(it->second);
    sets.erase(t);
}

void QVirtual::KillAll() {
    KillQueueSet(TweenQueueSet());
    for (auto& [key, set] : TweenQueueTSets()) {
        KillQueueSet(set);
    }
}

void QVirtual::KillQueueSet(std::vector<engine::Tween>& set) {
    // A copy: a kill callback may add to the set.
    const std::vector<engine::Tween> tweens = set;
    for (const engine::Tween& tween : tweens) {
        KillTween(tween, false, {});
    }
    set.clear();
}

void QVirtual::KillTween(engine::Tween tween, bool complete, std::function<void()> onKill) {
    if (!tween.IsActive()) {
        return;
    }
    if (complete) {
        // The callback has to be in place before the kill, which jumps to the end and runs it.
        tween.OnComplete(std::move(onKill));
        tween.Kill(true);
        return;
    }
    tween.Kill(false);
    if (onKill) {
        onKill();
    }
}

}  // namespace Zeth
