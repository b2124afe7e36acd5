/*
 * Keeps a lock's price canvas in step with the lock. SetParts and OnEnable both lead to a fresh
 * subscription and an immediate Refresh; after that, only the lock's change event triggers one.
 */
#include "farm_map/regions/area_lock_price_view.h"

#include <algorithm>
#include <string>

namespace MetaWorld {

void AreaLockPriceView::SetParts(WorldVirtualArea* lock, engine::Canvas* canvas, engine::Text* text) {
    lock_ = lock;
    canvas_ = canvas;
    text_ = text;
    if (isActiveAndEnabled()) {
        OnEnable();
    }
}

void AreaLockPriceView::OnEnable() {
    // Dropped first, so that a second SetParts leaves no subscription to the former lock.
    lockChanged_.Reset();
    if (WorldVirtualArea* lock = lock_.Get()) {
        lockChanged_ = lock->StateChanged().Subscribe([this](WorldVirtualArea&) { Refresh(); });
    }
    Refresh();
}

void AreaLockPriceView::OnDisable() {
    lockChanged_.Reset();
}

void AreaLockPriceView::Refresh() {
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
    // A price that changes while hidden is written at the next showing, because `shownPrice_`
    // moves only with the text.
    if (shown && price != shownPrice_) {
        if (engine::Text* text = text_.Get()) {
            text->SetText(std::to_string(price));
            shownPrice_ = price;
        }
    }
}

}  // namespace MetaWorld
