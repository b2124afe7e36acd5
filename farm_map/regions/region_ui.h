#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace MetaWorld {

// What a region asks of the player's Tracks before it can be revealed: its price in Tracks, or its
// second figure when it has no positive price. The label shows it and the reveal checks it.
[[nodiscard]] constexpr int RegionNeed(int pointsToUnlock, int currencyToUnlock) {
    return pointsToUnlock > 0 ? pointsToUnlock : currencyToUnlock;
}

// The label over a region under clouds: the Tracks held against the Tracks needed while they are
// short, a panel to reveal it once they suffice, and a lock image whose hint shows while it is selected.
class RegionUI final : public engine::Component {
  public:
    // --- Scene data
    void SetParts(engine::Canvas* label, engine::Text* points, engine::GameObject* canOpen,
                  engine::Image* textBack, engine::Animator* animations);
    void SetLockImage(engine::GameObject* lock, engine::GameObject* lockHint);

    // --- Operations
    // The text "{have} / {need}" (always written), shown with its background only while the Tracks
    // are short; the can-open panel and the "IdleWithLock" state otherwise.
    void UpdateInfo(int pointsToUnlock, int currencyToUnlock);
    // Shows or hides the label; nothing once it has started unlocking.
    void SetVisible(bool b);
    [[nodiscard]] bool IsVisible() const;
    // Starts the unlock animation (without an animator the label hides); from then on it ignores
    // SetVisible.
    void Unlock();
    [[nodiscard]] bool IsUnlocking() const { return _isUnlocking; }
    // Runs the try-open actions (the label's button).
    void TryOpen();
    void AddTryOpenAction(std::function<void()> action) { _onTryOpen.push_back(std::move(action)); }

    [[nodiscard]] engine::Text* PointsText() const { return pointsText_.Get(); }
    [[nodiscard]] engine::GameObject* CanOpenPanel() const { return canOpenPanel_.Get(); }
    [[nodiscard]] engine::Image* TextBackImage() const { return textBackImage_.Get(); }
    [[nodiscard]] engine::GameObject* Hint() const { return hint_.Get(); }

  private:
    void Update() override;

    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Text> pointsText_;
    engine::Ref<engine::GameObject> canOpenPanel_;
    engine::Ref<engine::Image> textBackImage_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::GameObject> hint_;
    engine::Ref<engine::GameObject> lockImage_;
    bool _isUnlocking = false;  // never cleared
    std::vector<std::function<void()>> _onTryOpen;
};

}  // namespace MetaWorld
