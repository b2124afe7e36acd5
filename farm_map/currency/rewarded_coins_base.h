#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "farm_map/currency/rewarded_coins_view.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

// Owns the flying-icon views, one per item kind; the farm's effects and the puzzle's win payout build
// on it.
class RewardedCoinsBase : public engine::Component {
  public:
    // The view registered for that kind; null, logged, without one.
    [[nodiscard]] RewardedCoinsView* GetCoinsView(ObjectType type) const;

    // --- Scene data
    std::vector<engine::Ref<RewardedCoinsView>> _coinsViews;

  protected:
    // Builds the map of views; a second view of a kind is logged and left out.
    void Awake() override;

    std::map<ObjectType, engine::Ref<RewardedCoinsView>> _viewsDictionary;
};

}  // namespace MetaWorld
