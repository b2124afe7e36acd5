#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "farm_map/regions/world_virtual_area.h"

namespace MetaWorld {

// The seed energy a lock still asks, written on its tile while it stands closed on a revealed cell;
// hidden under its region's clouds and once it has opened.
class AreaLockPriceView final : public engine::Component {
  public:
    void SetParts(WorldVirtualArea* lock, engine::Canvas* canvas, engine::Text* text);

  private:
    void OnEnable() override;
    void OnDisable() override;
    // Written when the lock tells of a change, never polled: a farm holds thousands of locks.
    void Refresh();

    engine::Ref<WorldVirtualArea> lock_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Text> text_;
    engine::Subscription lockChanged_;
    int shownPrice_ = -1;  // points the text holds; -1: none written yet
};

}  // namespace MetaWorld
