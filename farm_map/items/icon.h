#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "farm_map/items/grid_item.h"

namespace MetaWorld {

// The icon of a map item; when the template asks for it, kept at the depth of the item's grid row.
class Icon final : public engine::Component {
  public:
    // The sprite of its sprite renderer; no sprite without one.
    [[nodiscard]] engine::Sprite GetSprite() const;
    // The settings check: takes the sprite renderer on the same object (also done when the icon is
    // created without one).
    void OnValidate();

    bool isSortingZ = false;  // template data, read when the icon is created

  private:
    void Awake() override;
    void Update() override;

    engine::Ref<GridItem> _gridItem;  // found only when isSortingZ
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace MetaWorld
