/*
 * Plays an item's destroy particles at the centre of its footprint through the shared MergeVFX
 * instance. The item's own effects go to PlayExternal one by one; without any, the pool plays its
 * own. With no instance, nothing plays.
 */
#include "farm_map/items/grid_item_vfx.h"

#include "engine/core/game_object.h"
#include "farm_map/items/merge_vfx.h"
#include "farm_map/items/merge_vfx_item.h"

namespace MetaWorld {
namespace {

// The middle of the corner points under the item's "ContactPoint", else the item's position.
engine::Vector2 FootprintCenter(engine::Transform& item) {
    const engine::Transform* contact = item.Find("ContactPoint");
    const engine::Vector3 fallback = item.position();
    if (contact == nullptr || contact->children().empty()) {
        return {fallback.x, fallback.y};
    }
    engine::Vector2 sum;
    for (const engine::Transform* corner : contact->children()) {
        sum.x += corner->position().x;
        sum.y += corner->position().y;
    }
    // Averages the corners: (0,0), (4,0), (4,2) and (0,2) sum to (8,4), giving (2,1). The empty
    // case returned earlier, so count is never zero.
    const float count = static_cast<float>(contact->children().size());
    return {sum.x / count, sum.y / count};
}

}  // namespace

void GridItemVFX::AddParticleEffect(MergeSystem::MergeVFXItem& effect) {
    particleEffects_.emplace_back(&effect);
}

void GridItemVFX::Play() {
    if (!playParticleOnDestroy_) {
        return;
    }
    MergeSystem::MergeVFX* pool = MergeSystem::MergeVFX::Instance();
    const engine::Vector2 position = FootprintCenter(transform());
    std::vector<MergeSystem::MergeVFXItem*> own;
    for (const auto& effect : particleEffects_) {
        if (MergeSystem::MergeVFXItem* item = effect.Get()) {
            own.push_back(item);
        }
    }
    // Null references were dropped above, so a list holding only those also falls back to the
    // pooled effect.
    if (own.empty()) {
        if (pool != nullptr) {
            pool->Play(position);
        }
        return;
    }
    for (MergeSystem::MergeVFXItem* item : own) {
        if (pool != nullptr) {
            pool->PlayExternal(position, *item);
        }
    }
}

}  // namespace MetaWorld
