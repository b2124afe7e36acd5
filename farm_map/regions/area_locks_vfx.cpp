/*
 * Lends out lock effects and takes them back through the callback each one runs when it ends. An
 * effect in play is not in the queue, so overlapping plays get different effects.
 */
#include "farm_map/regions/area_locks_vfx.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace MetaWorld {

void AreaLocksVFX::Play(engine::Vector2 position) {
    if (AreaLockVFX* item = GetItem()) {
        item->Play(position);
    }
}

AreaLockVFX* AreaLocksVFX::GetItem() {
    // Idle effects may have been destroyed meanwhile; their dead references go first, so that the
    // front of the queue is usable.
    std::erase_if(_items, [](const engine::Ref<AreaLockVFX>& item) { return !item; });
    if (_items.empty()) {
        const engine::Ref<engine::GameObject> made = engine::Resources::Instantiate(prefab);
        AreaLockVFX* item = made ? made->GetComponent<AreaLockVFX>() : nullptr;
        if (item == nullptr) {
            engine::Log::Error("Lock effect template '" + prefab + "' is missing or has no AreaLockVFX");
            if (made) {
                engine::Destroy(made.Get());
            }
            return nullptr;
        }
        _items.emplace_back(item);
    }
    AreaLockVFX* item = _items.front().Get();
    _items.pop_front();
    // Captured as a Ref and checked on use, since an effect may end after its pool is gone.
    const engine::Ref<AreaLocksVFX> pool = this;
    item->SetCallback([pool](AreaLockVFX& done) {
        if (AreaLocksVFX* owner = pool.Get()) {
            owner->ItemCallback(done);
        }
    });
    return item;
}

void AreaLocksVFX::ItemCallback(AreaLockVFX& item) {
    _items.emplace_back(&item);
}

}  // namespace MetaWorld
