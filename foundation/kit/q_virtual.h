#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/tween/tween.h"

namespace Zeth {

// Registries of tweens to be killed together: one set, and sets by key. Tweens that have died are
// dropped from a set whenever one is added to it, so the sets hold only what may still run.
class QVirtual {
  public:
    // Adds the tween to the set and returns it, for chaining.
    template <class T>
    static T AddToQueue(T tween) {
        Add(TweenQueueSet(), tween);
        return tween;
    }
    // Adds the tween to the set of key `t`, made when missing, and returns it.
    template <class T>
    static T AddToQueueT(int t, T tween) {
        Add(TweenQueueTSets()[t], tween);
        return tween;
    }
    // Kills the set of key `t` and forgets the key; a key never used is ignored.
    static void KillQueueT(int t);
    // Kills the set, then every keyed set; the keys stay, with empty sets.
    static void KillAll();
    // Kills every tween of the set without completing it, then empties the set.
    static void KillQueueSet(std::vector<engine::Tween>& set);
    // Nothing at all for a missing or dead tween (not even `onKill`). With `complete`, the tween
    // jumps to its end and runs `onKill` in place of its own completion callback; without, it is
    // killed where it stands and `onKill` runs after.
    static void KillTween(engine::Tween tween, bool complete = false, std::function<void()> onKill = {});

    // The registries as they stand; valid until the next change.
    [[nodiscard]] static const std::vector<engine::Tween>& TweenQueue() { return TweenQueueSet(); }
    [[nodiscard]] static const std::map<int, std::vector<engine::Tween>>& TweenQueueT() {
        return TweenQueueTSets();
    }

  private:
    static void Add(std::vector<engine::Tween>& set, engine::Tween tween);
    static std::vector<engine::Tween>& TweenQueueSet();
    static std::map<int, std::vector<engine::Tween>>& TweenQueueTSets();
};

}  // namespace Zeth
