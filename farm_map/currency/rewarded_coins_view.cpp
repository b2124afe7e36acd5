/*
 * Launches pooled icons from the spawn point to the counter and reports the first and the last
 * arrival of each effect. StartEffect hands its callbacks to SpawnCoins, which creates a shared
 * Effect and one flight per icon; each flight ends in Arrive, which counts the effect down and
 * completes it at zero. Icons the pool cannot give pass through Arrive as well, so an effect
 * completes even with no pool. OnDisable bypasses Arrive and finishes whatever is still running.
 */
#include "farm_map/currency/rewarded_coins_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/pool_manager.h"

namespace MetaWorld {

void RewardedCoinsView::Start() {
    Init();
}

void RewardedCoinsView::Init() {
    _monetsPool = PoolManager::GetPoolByName(_viewsPoolName);
    if (_monetsPool == nullptr) {
        engine::Log::Warning("RewardedCoinsView: no icon pool \"" + _viewsPoolName +
                             "\"; its effects complete without icons");
    }
}

engine::Text* RewardedCoinsView::TargetText() const {
    return _targetText.Get();
}

void RewardedCoinsView::UpdateView(const std::string& value) {
    if (engine::Text* rich = targetTMText.Get()) {
        rich->SetText(value);
    } else if (engine::Text* plain = _targetText.Get()) {
        plain->SetText(value);
    }
}

void RewardedCoinsView::ClearEvents() {
    onMoveEnd_ = std::make_unique<engine::Event<>>("OnMoveEnd");
    onFirstCoinMoveDone_ = std::make_unique<engine::Event<float>>("OnFirstCoinMoveDone");
}

engine::Transform& RewardedCoinsView::SpawnTransform() {
    engine::GameObject* point = _spawnPoint.Get();
    return point != nullptr ? point->transform() : transform();
}

void RewardedCoinsView::StartEffect(engine::Vector3 spawnPosition, Callback callBack,
                                    StepCallback stepCallback) {
    // This moves the spawn point itself, or the view's own object without one, so a later
    // StartEffect without a position begins here.
    SpawnTransform().SetPosition(spawnPosition);
    OnComplete = std::move(callBack);
    OnCompleteStep = std::move(stepCallback);
    // The completion is moved out and serves one effect, while the step callback is copied and
    // stays for the overload without a position.
    SpawnCoins(std::move(OnComplete), OnCompleteStep);
    OnComplete = {};
}

void RewardedCoinsView::StartEffect(Callback callBack) {
    OnComplete = std::move(callBack);
    SpawnCoins(std::move(OnComplete), OnCompleteStep);
    OnComplete = {};
}

void RewardedCoinsView::SpawnCoins(Callback onComplete, StepCallback onCompleteStep) {
    auto effect = std::make_shared<Effect>();
    effect->onComplete = std::move(onComplete);
    effect->onCompleteStep = std::move(onCompleteStep);
    effects_.push_back(effect);

    const engine::Vector3 spawn = SpawnTransform().position();
    const engine::RectTransform* targetPoint = _targetPoint.Get();
    const engine::Vector3 target = targetPoint != nullptr ? targetPoint->transform().position() : spawn;
    // Flight time grows with the flat distance: 25 units give 2.5, and with a _moveTime of 1 the
    // third icon gets 0.07 x 3 x 0.5 + 2.5 = 2.605 s.
    const float moveTimePercent = std::hypot(target.x - spawn.x, target.y - spawn.y) / 10.0f;

    int missing = 0;  // icons the pool could not give: they count as arrived at once
    // At least one icon is counted, since an effect with none would never reach Arrive and never
    // complete.
    const int count = std::max(_monetsCount, 1);
    for (int i = 1; i <= count; ++i) {
        // Counted before the pool is asked, so that each later Arrive has a matching increment,
        // with or without an icon.
        ++effect->inMove;
        ++_inMoveObjectsCount;
        engine::GameObject* icon = _monetsPool != nullptr ? _monetsPool->GetPooledObject() : nullptr;
        if (icon == nullptr) {
            ++missing;
            continue;
        }
        engine::Transform& place = icon->transform();
        place.SetPosition(spawn);
        icon->SetActive(true);
        place.SetLocalScale({0.8f, 0.8f, 0.8f});
        const engine::Vector3 spread{spawn.x + engine::Random::Range(-_spawnAreaRadius, _spawnAreaRadius),
                                     spawn.y + engine::Random::Range(-_spawnAreaRadius, _spawnAreaRadius),
                                     spawn.z};
        const float t = _delayOnSpawns * static_cast<float>(i) * 0.5f + _moveTime * moveTimePercent;
        const engine::Ref<engine::GameObject> iconRef(icon);
        effect->icons.push_back(iconRef);
        engine::Sequence move = engine::Tweens::Sequence();
        // The icon first spreads out, then moves in x and y together; the separate easings bend
        // its path. Stagger comes from the longer flight of later icons, not from a later start.
        move.Append(engine::Tweens::Move(place, spread, _startAnimationTime).SetEase(_showCurve))
            .Append(engine::Tweens::MoveX(place, target.x, t).SetEase(_easing_X))
            .Join(engine::Tweens::MoveY(place, target.y, t).SetEase(_easing_Y))
            .OnComplete([this, effect, iconRef] { Arrive(effect, iconRef.Get()); });
        tweens_.emplace_back(move);
        tweens_.emplace_back(engine::Tweens::Scale(place, 1.0f, _scaleTime).SetEase(_scaleCurve));
    }
    // Missing icons arrive only after the loop, when inMove is complete. If 1 of 3 is missing,
    // inMove drops from 3 to 2; arriving inside the loop, a missing first icon would have ended
    // the effect before the others were launched.
    for (int i = 0; i < missing; ++i) {
        Arrive(effect, nullptr);
    }
}

void RewardedCoinsView::Arrive(const std::shared_ptr<Effect>& effect, engine::GameObject* icon) {
    if (!effect->firstArrived) {
        // Set before the callbacks run, so the step is reported once per effect. The count drops
        // afterwards, which puts the step ahead of the completion even for a single icon.
        effect->firstArrived = true;
        onFirstCoinMoveDone_->Raise(MoveTimeLeft());
        if (effect->onCompleteStep) {
            effect->onCompleteStep(MoveTimeLeft());
        }
    }
    --effect->inMove;
    --_inMoveObjectsCount;
    if (icon != nullptr) {
        icon->SetActive(false);
        icon->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (effect->inMove > 0) {
        return;
    }
    std::erase(effects_, effect);
    // The tween list is shared by overlapping effects, so it is emptied only when none is left
    // running.
    if (effects_.empty()) {
        tweens_.clear();
    }
    // Runs last, with the effect already removed, so the callback can start a new effect on this
    // view.
    if (Callback done = std::move(effect->onComplete)) {
        effect->onComplete = {};
        done();
    }
}

void RewardedCoinsView::OnDisable() {
    // The list is taken over first, so a completion that starts a new effect does not alter the
    // one being walked.
    std::vector<std::shared_ptr<Effect>> pending = std::move(effects_);
    effects_.clear();
    for (engine::Tween& tween : tweens_) {
        tween.Kill(false);
    }
    tweens_.clear();
    _inMoveObjectsCount = 0;
    for (const std::shared_ptr<Effect>& effect : pending) {
        for (const engine::Ref<engine::GameObject>& icon : effect->icons) {
            // Icons that have already arrived are inactive and need no switching off.
            if (engine::GameObject* object = icon.Get(); object != nullptr && object->activeSelf()) {
                object->SetActive(false);
            }
        }
        if (Callback done = std::move(effect->onComplete)) {
            effect->onComplete = {};
            done();
        }
    }
}

}  // namespace MetaWorld
