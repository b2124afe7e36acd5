#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "farm_map/regions/world_virtual_area.h"

namespace MetaWorld {

// A lock group: locks that must all open before the main lock releases the item it hides. Shared by
// every lock of the group.
class LockProgressExtension {
  public:
    // The lock becomes the main lock (and leaves the queue).
    void SetMainAreaLock(WorldVirtualArea& lock);
    // The lock joins this group's queue.
    void AddAreaLockToQueue(WorldVirtualArea& lock);

    // Every lock of the group (the main one and the queue) is open.
    [[nodiscard]] bool CanSpawnContent() const;
    [[nodiscard]] bool IsOpen() const { return CanSpawnContent(); }
    // The lock is the main one (same index) and the group is open.
    [[nodiscard]] bool CanSpawnContent(const WorldVirtualArea& lock) const;
    // After a lock of the group opened: the main lock releases its item once all are open.
    void OnAreaLockOpened();

    [[nodiscard]] WorldVirtualArea* MainWorldVirtualArea() const { return mainWorldVirtualArea_.Get(); }
    // Valid until the group changes.
    [[nodiscard]] const std::vector<engine::Ref<WorldVirtualArea>>& QueueAreaLocks() const {
        return queueAreaLocks_;
    }

  private:
    engine::Ref<WorldVirtualArea> mainWorldVirtualArea_;
    std::vector<engine::Ref<WorldVirtualArea>> queueAreaLocks_;
};

}  // namespace MetaWorld
