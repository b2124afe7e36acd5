#include "farm_map/regions/area_lock_price_view.h"

#include <algorithm>
#include <string>

namespace MetaWorld {

void AreaLockPriceView::SetParts(WorldVirtualArea* lock, engine::Canvas* canvas, engine::Text* text) {
    lock_ = lock;
    canvas_ = canvas;
    text_ = text;
}

// Read every frame: a lock changes state through its region and its payments, and tells neither.
void AreaLockPriceView::LateUpdate() {
    const WorldVirtualArea* lock = lock_.Get();
    engine::Canvas* canvas = canvas_.Get();
    if (lock == nullptr || canvas == nullptr) {
        return;
    }
    const bool shown = !lock->IsUnlocked() && !lock->IsInClouds();
    if (canvas->enabled() != shown) {
        canvas->SetEnabled(shown);
    }
    const int price = std::max(0, lock->PointsToUnlock());
    if (shown && price != shownPrice_) {
        if (engine::Text* text = text_.Get()) {
            text->SetText(std::to_string(price));
            shownPrice_ = price;
        }
    }
}

}  // namespace MetaWorld
