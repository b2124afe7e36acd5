/*
 * Decides when a group of locks releases its item. Each opening leads to OnAreaLockOpened, which
 * asks the main lock to spawn only if it and the whole queue are open.
 */
#include "farm_map/regions/lock_progress_extension.h"

#include <algorithm>

namespace MetaWorld {

void LockProgressExtension::SetMainAreaLock(WorldVirtualArea& lock) {
    mainWorldVirtualArea_ = &lock;
    // Left in the queue, the main lock would be counted twice.
    std::erase_if(queueAreaLocks_,
                  [&](const engine::Ref<WorldVirtualArea>& queued) { return queued.Get() == &lock; });
}

void LockProgressExtension::AddAreaLockToQueue(WorldVirtualArea& lock) {
    queueAreaLocks_.emplace_back(&lock);
}

bool LockProgressExtension::CanSpawnContent() const {
    const WorldVirtualArea* main = mainWorldVirtualArea_.Get();
    if (main == nullptr || !main->IsUnlocked()) {
        return false;
    }
    // An empty queue passes, so a lone lock depends on itself only. A queued lock that no longer
    // exists counts as open and cannot block the group.
    return std::ranges::all_of(queueAreaLocks_, [](const engine::Ref<WorldVirtualArea>& queued) {
        const WorldVirtualArea* lock = queued.Get();
        return lock == nullptr || lock->IsUnlocked();
    });
}

bool LockProgressExtension::CanSpawnContent(const WorldVirtualArea& lock) const {
    const WorldVirtualArea* main = mainWorldVirtualArea_.Get();
    return main != nullptr && main->Index() == lock.Index() && CanSpawnContent();
}

void LockProgressExtension::OnAreaLockOpened() {
    if (WorldVirtualArea* main = mainWorldVirtualArea_.Get(); main != nullptr && CanSpawnContent()) {
        (void)main->SpawnLockedItem();
    }
}

}  // namespace MetaWorld
