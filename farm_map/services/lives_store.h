#pragma once

#include <optional>
#include "engine/core/per_world.h"

namespace MetaWorld::Services {

// The hearts store, as the farm map resets it for a new game and reads it at the play button. The puzzle
// levels implement it and the scene list installs it; without one there are no lives to reset.
class ILivesStore {
  public:
    virtual ~ILivesStore() = default;
    // Back to the starting number of lives, with no refill running.
    virtual void Clear() = 0;
    // The lives the player has now.
    [[nodiscard]] virtual int CurrentCountLives() const = 0;
    // One more life at most and one more now, starting a refill when one is due; saved, with the
    // change announced.
    virtual void AddHeart() = 0;
};

class LivesStore {
  public:
    // The service stays the caller's; null removes it. A new world starts with none.
    static void Install(ILivesStore* service) { *service_ = service; }
    // False, logged, while nothing is installed.
    static bool Clear();
    // The lives the player has now; nothing while no store is installed.
    [[nodiscard]] static std::optional<int> CurrentCountLives();
    // A heart collected on the farm; false, logged, while nothing is installed.
    static bool AddHeart();

  private:
    static inline engine::PerWorld<ILivesStore*> service_;
};

}  // namespace MetaWorld::Services
