/*
 * Keeps the label over a region in step with the player's Tracks, the UI selection and the
 * region's reveal. UpdateInfo sets the held Tracks against RegionNeed and switches between the
 * counter and the can-open panel. TryOpen passes a tap on to the stored actions, and Update
 * matches the lock's hint to the current selection. After Unlock, _isUnlocking shuts out
 * SetVisible, so the canvas is left to the animation.
 */
#include "farm_map/regions/region_ui.h"

#include <string>

#include "engine/ui/event_system.h"
#include "farm_map/currency/currency_system_adapter.h"

namespace MetaWorld {

void RegionUI::SetParts(engine::Canvas* label, engine::Text* points, engine::GameObject* canOpen,
                        engine::Image* textBack, engine::Animator* animations) {
    canvas_ = label;
    pointsText_ = points;
    canOpenPanel_ = canOpen;
    textBackImage_ = textBack;
    animator_ = animations;
}

void RegionUI::SetLockImage(engine::GameObject* lock, engine::GameObject* lockHint) {
    lockImage_ = lock;
    hint_ = lockHint;
}

void RegionUI::UpdateInfo(int pointsToUnlock, int currencyToUnlock) {
    const int have = CurrencySystemAdapter::TracksGet();
    // With a price of 10 and 7 Tracks held the text reads "7 / 10"; with a price of 0 and a second
    // figure of 4 the need is 4.
    const int need = RegionNeed(pointsToUnlock, currencyToUnlock);
    const bool shortOfTracks = have < need;
    if (engine::Image* back = textBackImage_.Get()) {
        back->SetEnabled(shortOfTracks);
    }
    if (engine::Text* text = pointsText_.Get()) {
        text->SetEnabled(shortOfTracks);
        text->SetText(std::to_string(have) + " / " + std::to_string(need));
    }
    if (engine::GameObject* panel = canOpenPanel_.Get()) {
        panel->SetActive(!shortOfTracks);
    }
    if (engine::Animator* animator = animator_.Get(); animator != nullptr && !shortOfTracks) {
        (void)animator->Play("IdleWithLock");
    }
}

void RegionUI::SetVisible(bool b) {
    // A late hide from the region would otherwise cut the unlock animation short.
    if (_isUnlocking) {
        return;
    }
    if (engine::Canvas* canvas = canvas_.Get()) {
        canvas->SetEnabled(b);
    }
}

bool RegionUI::IsVisible() const {
    const engine::Canvas* canvas = canvas_.Get();
    return canvas != nullptr && canvas->enabled();
}

void RegionUI::Unlock() {
    _isUnlocking = true;
    if (engine::Animator* animator = animator_.Get()) {
        (void)animator->Play("Unlock");
        return;
    }
    // Without its animation the label just goes.
    if (engine::Canvas* canvas = canvas_.Get()) {
        canvas->SetEnabled(false);
    }
}

void RegionUI::TryOpen() {
    // A copy: an action may add another.
    const auto actions = _onTryOpen;
    for (const auto& action : actions) {
        action();
    }
}

void RegionUI::Update() {
    engine::GameObject* hint = hint_.Get();
    if (hint == nullptr) {
        return;
    }
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::GameObject* selected = events == nullptr ? nullptr : events->currentSelectedGameObject();
    // The null test matters: with nothing selected and no lock image, two nulls would compare
    // equal and show the hint.
    hint->SetActive(selected != nullptr && selected == lockImage_.Get());
}

}  // namespace MetaWorld
