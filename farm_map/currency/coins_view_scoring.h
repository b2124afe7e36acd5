#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace MetaWorld {

// One count-up of a number in a label, with the fly sound. Each count-up has a component of its
// own, so a later one never cancels a running one or its callback.
class CoinsViewScoring final : public engine::Component {
  public:
    using UpdateView = std::function<void(const std::string&)>;

    // Shows the number rounded up at every step from startValue to targetValue over `time` s of
    // unscaled time, then runs `callback`. A running count-up of this component is dropped first.
    void Scoring(UpdateView updateViewAction, float startValue, float targetValue, float time,
                 std::function<void()> callback);

    [[nodiscard]] bool IsScoring() const { return _scoringTween.IsActive(); }

  private:
    // Cut short: the callback does not run.
    void OnDisable() override;

    engine::Tween _scoringTween;
    UpdateView _updateViewAction;
};

}  // namespace MetaWorld
