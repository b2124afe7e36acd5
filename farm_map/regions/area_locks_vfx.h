#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "farm_map/regions/area_lock_vfx.h"

namespace MetaWorld {

// The pool of the effects played where an opened lock group releases its item: an effect goes back
// to the queue when it has played out, and a new one is made only when none is idle.
class AreaLocksVFX final : public engine::Component {
  public:
    // The template of one effect (an AreaLockVFX at its root).
    void SetPrefab(std::string templateName) { prefab = std::move(templateName); }

    // An idle effect played at the position; nothing (logged) when the template makes none.
    void Play(engine::Vector2 position);
    // An idle effect, made from the template when the queue is empty, with its callback set to put
    // it back; null when the template makes none.
    [[nodiscard]] AreaLockVFX* GetItem();

    [[nodiscard]] size_t IdleCount() const { return _items.size(); }

  private:
    void ItemCallback(AreaLockVFX& item);

    std::string prefab;                           // template name of one effect
    std::deque<engine::Ref<AreaLockVFX>> _items;  // idle effects
};

}  // namespace MetaWorld
