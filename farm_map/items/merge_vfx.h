#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "farm_map/items/merge_vfx_item.h"

namespace MetaWorld::MergeSystem {

// The scene's pool of merge and destroy effects.
class MergeVFX final : public engine::Component {
  public:
    // The first live pool of the scene; null when there is none.
    [[nodiscard]] static MergeVFX* Instance();

    // The template of a pooled effect (a MergeVFXItem at its root).
    void SetPrefab(std::string templateName) { prefab_ = std::move(templateName); }

    // Plays an idle pooled effect at the position, making one when none is idle; it returns to the
    // pool when it has played out.
    void Play(engine::Vector2 position);
    // Plays an item's own effect once, detached from the item, and destroys it afterwards.
    void PlayExternal(engine::Vector2 position, MergeVFXItem& effect);

    [[nodiscard]] size_t IdleCount() const { return items_.size(); }

  private:
    void Awake() override;

    std::string prefab_;                           // template name of the pooled effects
    std::deque<engine::Ref<MergeVFXItem>> items_;  // idle effects
};

}  // namespace MetaWorld::MergeSystem
