/*
 * Exposes an icon's sprite and passes its transform to ApplyGridRowDepth every frame, with the
 * parent item looked up once in Awake, or null when isSortingZ was off then.
 */
#include "farm_map/items/icon.h"

#include "engine/core/game_object.h"
#include "farm_map/items/sorting_z.h"

namespace MetaWorld {

engine::Sprite Icon::GetSprite() const {
    return _spriteRenderer ? _spriteRenderer->sprite() : engine::Sprite();
}

void Icon::OnValidate() {
    _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Icon::Awake() {
    if (!_spriteRenderer) {
        OnValidate();
    }
    if (isSortingZ) {
        _gridItem = GetComponentInParent<GridItem>();
    }
}

void Icon::Update() {
    ApplyGridRowDepth(gameObject().transform(), _gridItem.Get());
}

}  // namespace MetaWorld
