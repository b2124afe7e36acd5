#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "farm_map/save/object_type.h"

class Pool;

namespace engine {
class Transform;
}

namespace MetaWorld {

// Icons of one item kind flying from where it was picked to its counter. Every effect keeps its own
// callbacks and its own count of icons in flight, so effects that overlap on one view each reach
// their step and completion callbacks.
class RewardedCoinsView final : public engine::Component {
  public:
    using Callback = std::function<void()>;
    using StepCallback = std::function<void(float)>;

    // --- Effects
    // From `spawnPosition`; the callbacks become OnComplete and OnCompleteStep.
    void StartEffect(engine::Vector3 spawnPosition, Callback callBack = {}, StepCallback stepCallback = {});
    // From the spawn point where it stands, with the stored OnCompleteStep.
    void StartEffect(Callback callBack = {});
    // Into the rich-text label when set, else the plain one.
    void UpdateView(const std::string& value);
    // Resolves the icon pool by name.
    void Init();
    // _delayOnSpawns x _monetsCount, in s.
    [[nodiscard]] float MoveTimeLeft() const { return _delayOnSpawns * static_cast<float>(_monetsCount); }
    // Drops every subscriber of OnMoveEnd and OnFirstCoinMoveDone.
    void ClearEvents();
    [[nodiscard]] engine::Text* TargetText() const;
    // Icons of all running effects still in flight.
    [[nodiscard]] int InMoveObjectsCount() const { return _inMoveObjectsCount; }

    // --- Events
    // Offered; nothing raises it.
    engine::EventView<> OnMoveEnd() { return onMoveEnd_->View(); }
    // At the first arrival of an effect, before its step callback: _delayOnSpawns x _monetsCount.
    engine::EventView<float> OnFirstCoinMoveDone() { return onFirstCoinMoveDone_->View(); }

    // --- Scene data
    ObjectType selfType = ObjectType::Coin;
    engine::AnimationCurve _showCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::RectTransform> _targetPoint;  // the counter
    engine::Ref<engine::Text> _targetText;
    engine::Ref<engine::Text> targetTMText;  // preferred when set
    float _moveTime = 1.0f;                  // s of flight per 10 world units, game time
    float _scaleTime = 0.15f;                // s
    float _spawnAreaRadius = 3.0f;           // half-size of the spread square, world units
    float _startAnimationTime = 0.2f;        // s
    engine::Ease _easing_X = engine::Ease::InSine;
    engine::Ease _easing_Y = engine::Ease::OutSine;
    engine::Ref<engine::GameObject> _spawnPoint;  // empty: the view's own object
    std::string _viewsPoolName = "Monets";
    int _monetsCount = 1;
    float _delayOnSpawns = 0.07f;  // s per icon of stagger

    // The callbacks the next effect takes.
    Callback OnComplete;
    StepCallback OnCompleteStep;

  private:
    struct Effect {
        int inMove = 0;
        bool firstArrived = false;
        Callback onComplete;
        StepCallback onCompleteStep;
        std::vector<engine::Ref<engine::GameObject>> icons;  // given back to the pool when cut short
    };

    void Start() override;
    // Runs the pending completions (the amounts they credit are kept) and stops the flights.
    void OnDisable() override;

    void SpawnCoins(Callback onComplete, StepCallback onCompleteStep);
    void Arrive(const std::shared_ptr<Effect>& effect, engine::GameObject* icon);
    [[nodiscard]] engine::Transform& SpawnTransform();

    // Replaced by ClearEvents: an event has no way to drop all its listeners.
    std::unique_ptr<engine::Event<>> onMoveEnd_ = std::make_unique<engine::Event<>>("OnMoveEnd");
    std::unique_ptr<engine::Event<float>> onFirstCoinMoveDone_ =
        std::make_unique<engine::Event<float>>("OnFirstCoinMoveDone");
    int _inMoveObjectsCount = 0;
    Pool* _monetsPool = nullptr;
    std::vector<std::shared_ptr<Effect>> effects_;  // running
    std::vector<engine::Tween> tweens_;             // of icons in flight
};

}  // namespace MetaWorld
