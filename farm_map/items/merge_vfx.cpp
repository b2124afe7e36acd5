/*
 * Recycles effect objects through a queue of idle ones. Play takes the front item, or instantiates
 * the template when the queue is empty, and the item's callback puts it back at the tail. A
 * playing item is not in the queue, so overlapping calls use separate objects. PlayExternal
 * bypasses the queue.
 */
#include "farm_map/items/merge_vfx.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "farm_map/items/merge_vfx_item.h"

namespace MetaWorld::MergeSystem {
namespace {

engine::PerWorld<engine::Ref<MergeVFX>> g_instance;

}  // namespace

MergeVFX* MergeVFX::Instance() {
    return g_instance->Get();
}

void MergeVFX::Awake() {
    if (!*g_instance) {
        *g_instance = this;
    }
}

void MergeVFX::Play(engine::Vector2 position) {
    // Idle effects may be destroyed while they wait, so dead references are dropped before the
    // empty check decides whether to instantiate.
    while (!items_.empty() && !items_.front()) {
        items_.pop_front();
    }
    if (items_.empty()) {
        const engine::Ref<engine::GameObject> made = engine::Resources::Instantiate(prefab_);
        MergeVFXItem* item = made ? made->GetComponent<MergeVFXItem>() : nullptr;
        if (item == nullptr) {
            engine::Log::Error("Merge effect template '" + prefab_ + "' is missing or has no MergeVFXItem");
            if (made) {
                engine::Destroy(made.Get());
            }
            return;
        }
        items_.emplace_back(item);
    }
    MergeVFXItem* item = items_.front().Get();
    items_.pop_front();
    // Held as a Ref because the effect can outlive the pool; it is then not queued again.
    const engine::Ref<MergeVFX> pool = this;
    item->SetCallback([pool](MergeVFXItem& done) {
        if (MergeVFX* owner = pool.Get()) {
            owner->items_.emplace_back(&done);
        }
    });
    item->Play(position);
}

void MergeVFX::PlayExternal(engine::Vector2 position, MergeVFXItem& effect) {
    (void)effect.transform().SetParent(nullptr, true);
    effect.SetCallback([](MergeVFXItem& done) { engine::Destroy(&done.gameObject()); });
    effect.Play(position);
}

}  // namespace MetaWorld::MergeSystem
