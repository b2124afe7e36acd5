/*
 * Credits an earning only after showing it: icons fly to the counter, the counter counts up, then
 * the balance changes. An earning call brings its start position into overlay space, looks up the
 * view that the base class registered for the item kind and starts its effect. The view's first
 * arrival calls FirstItemBring, and the end of that count-up calls
 * CurrencySystemAdapter::CurrencyEarn. The caller's callback belongs to the flight, not to the
 * count-up, so it can run before the balance has changed.
 */
#include "farm_map/currency/currency_ui_visual_effects.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/merge/merge_enum_utility.h"

namespace MetaWorld {

engine::Vector3 CurrencyUIVisualEffects::ToOverlay(engine::Vector3 worldPosition) const {
    worldPosition.z = 0.0f;
    const engine::Camera* map = mainCamera.Get();
    const engine::Vector3 screen = map != nullptr ? map->WorldToScreenPoint(worldPosition) : worldPosition;
    const engine::Camera* overlay = viewCamera.Get();
    engine::Vector3 result = overlay != nullptr ? overlay->ScreenToWorldPoint(screen) : screen;
    result.z = 0.0f;
    return result;
}

void CurrencyUIVisualEffects::EarnInWorldPosition(Currency currency, int amount,
                                                  engine::Vector3 worldPosition, Callback callback) {
    Earn(currency, amount, ToOverlay(worldPosition), std::move(callback));
}

void CurrencyUIVisualEffects::EarnInScreenPosition(Currency currency, int amount, engine::Vector3 position,
                                                   Callback callback) {
    Earn(currency, amount, position, std::move(callback));
}

void CurrencyUIVisualEffects::Earn(Currency currency, int amount, engine::Vector3 overlayPosition,
                                   Callback callback) {
    RewardedCoinsView* view = GetCoinsView(MergeEnumUtility::ConvertCurrencyToType(currency));
    if (view == nullptr) {
        CurrencySystemAdapter::CurrencyEarn(currency, amount);  // never lost for want of an effect
        if (callback) {
            callback();
        }
        return;
    }
    view->StartEffect(overlayPosition, std::move(callback),
                      [this, currency, amount](float time) { FirstItemBring(currency, amount, time); });
}

void CurrencyUIVisualEffects::ShowEffect(const SaveSystem::ObjectData& data,
                                         engine::Vector3 startWorldPosition, Callback callback) {
    RewardedCoinsView* view = GetCoinsView(data.itemType);
    if (view == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    // The empty step callback replaces whatever step an earlier earning left stored in the view,
    // so these icons cannot trigger a credit.
    view->StartEffect(ToOverlay(startWorldPosition), std::move(callback), {});
}

void CurrencyUIVisualEffects::FirstItemBring(Currency currency, int amount, float scoringTime) {
    const int cap = CurrencySystemAdapter::CurrencyMaxValue(currency);
    // Read when the first icon arrives, so it includes credits made during the flight. With 9990
    // crystals and 20 earned, the counter runs from 9990 to 9999; CurrencyEarn then adds 9 and
    // reports 11 as residue.
    const int start = CurrencySystemAdapter::CurrencyGet(currency);
    const int target = std::min(cap, start + amount);
    RewardedCoinsView* view = GetCoinsView(MergeEnumUtility::ConvertCurrencyToType(currency));
    // The count-up outlasts this call, so the text update checks a Ref each time and skips a view
    // that is gone. The credit captures just two values and needs no view.
    const engine::Ref<RewardedCoinsView> viewRef(view);
    ScoringVisualize(
        [viewRef](const std::string& text) {
            if (RewardedCoinsView* shown = viewRef.Get()) {
                shown->UpdateView(text);
            }
        },
        static_cast<float>(start), static_cast<float>(target), scoringTime,
        [currency, amount] { CurrencySystemAdapter::CurrencyEarn(currency, amount); });
}

void CurrencyUIVisualEffects::ScoringVisualize(CoinsViewScoring::UpdateView updateViewAction,
                                               float startValue, float targetValue, float scoringTime,
                                               Callback callBack) {
    // Dropping dead references first is what lets the loop below dereference each entry unchecked.
    // A component is added only when all the others are busy, so a third count-up during two
    // running ones makes a third component.
    std::erase_if(scorings_, [](const engine::Ref<CoinsViewScoring>& ref) { return ref.Get() == nullptr; });
    CoinsViewScoring* scoring = nullptr;
    for (const engine::Ref<CoinsViewScoring>& ref : scorings_) {
        if (!ref.Get()->IsScoring()) {
            scoring = ref.Get();
            break;
        }
    }
    if (scoring == nullptr) {
        scoring = gameObject().AddComponent<CoinsViewScoring>();
        scorings_.emplace_back(scoring);
    }
    scoring->Scoring(std::move(updateViewAction), startValue, targetValue, scoringTime, std::move(callBack));
}

}  // namespace MetaWorld
