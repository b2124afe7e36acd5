#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "farm_map/currency/coins_view_scoring.h"
#include "farm_map/currency/rewarded_coins_base.h"
#include "farm_map/save/object_data.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

// The farm's flying icons: from a map position to the counter, which counts up when the first icon
// arrives; the amount is credited through the capped earning when the count-up ends.
class CurrencyUIVisualEffects final : public RewardedCoinsBase {
  public:
    using Callback = std::function<void()>;

    // --- Earnings
    // From a map position (converted to the overlay). Without a view for the currency the amount is
    // credited at once.
    void EarnInWorldPosition(Currency currency, int amount, engine::Vector3 worldPosition,
                             Callback callback = {});
    // From a position already in the overlay.
    void EarnInScreenPosition(Currency currency, int amount, engine::Vector3 position,
                              Callback callback = {});
    // The kind's icons only: no count-up, no credit; `callback` once the last icon has arrived (at
    // once without a view).
    void ShowEffect(const SaveSystem::ObjectData& data, engine::Vector3 startWorldPosition,
                    Callback callback);

    // --- Count-ups
    // Counts the currency's counter from its balance to balance + amount (never past the cap), then
    // earns `amount` capped.
    void FirstItemBring(Currency currency, int amount, float scoringTime);
    // A count-up of its own; a running one is never cancelled by a later one.
    void ScoringVisualize(CoinsViewScoring::UpdateView updateViewAction, float startValue, float targetValue,
                          float scoringTime, Callback callBack);

    // --- Scene data
    engine::Ref<engine::Camera> mainCamera;  // the map camera
    engine::Ref<engine::Camera> viewCamera;  // the overlay's; empty: the overlay is in screen units

  private:
    [[nodiscard]] engine::Vector3 ToOverlay(engine::Vector3 worldPosition) const;
    void Earn(Currency currency, int amount, engine::Vector3 overlayPosition, Callback callback);

    std::vector<engine::Ref<CoinsViewScoring>> scorings_;  // finished ones are reused
};

}  // namespace MetaWorld
