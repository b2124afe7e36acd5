#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "farm_map/items/merge_vfx_item.h"

namespace MetaWorld {

// The destroy particles of one map item: its own effects, or the scene's pooled one.
class GridItemVFX final : public engine::Component {
  public:
    void SetPlayParticleOnDestroy(bool value) { playParticleOnDestroy_ = value; }
    void AddParticleEffect(MergeSystem::MergeVFXItem& effect);

    // At the centre of the item's footprint: each own effect once, or a pooled one without any.
    // Nothing unless playParticleOnDestroy is set.
    void Play();

  private:
    bool playParticleOnDestroy_ = false;                                   // default false
    std::vector<engine::Ref<MergeSystem::MergeVFXItem>> particleEffects_;  // the item's own effects
};

}  // namespace MetaWorld
