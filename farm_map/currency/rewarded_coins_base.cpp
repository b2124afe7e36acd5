/*
 * Indexes the scene's views by their item kind at Awake, so that derived classes can find one by
 * kind; a derived Awake must call this one or the map stays empty.
 */
#include "farm_map/currency/rewarded_coins_base.h"

#include <string>

#include "engine/platform/log.h"

namespace MetaWorld {

void RewardedCoinsBase::Awake() {
    _viewsDictionary.clear();
    for (const engine::Ref<RewardedCoinsView>& ref : _coinsViews) {
        RewardedCoinsView* view = ref.Get();
        if (view == nullptr) {
            continue;
        }
        // emplace keeps the existing entry, so the first view in list order wins.
        if (!_viewsDictionary.emplace(view->selfType, ref).second) {
            engine::Log::Error("RewardedCoinsBase: a second view for the item kind " +
                               std::to_string(static_cast<int>(view->selfType)) + " is left out");
        }
    }
}

RewardedCoinsView* RewardedCoinsBase::GetCoinsView(ObjectType type) const {
    const auto found = _viewsDictionary.find(type);
    // A registered view that has since been destroyed counts as missing too.
    RewardedCoinsView* view = found != _viewsDictionary.end() ? found->second.Get() : nullptr;
    if (view == nullptr) {
        engine::Log::Error("RewardedCoinsBase: no view for the item kind " +
                           std::to_string(static_cast<int>(type)));
    }
    return view;
}

}  // namespace MetaWorld
