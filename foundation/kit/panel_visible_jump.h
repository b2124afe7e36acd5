#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/direction.h"

namespace Zeth::Panels {

// A panel that slides out of view toward hideDirection and back. An interface panel moves its
// anchored position, hiding by its own size plus `size`; a plain object moves its local position by
// `size` alone, and starts hidden.
class PanelVisibleJump final : public engine::Component {
  public:
    // --- Operations
    // Each first brings a running slide to its end (its callback runs). The callback runs when the
    // slide ends. Show and Hide return their slide; a quick hide jumps, runs the callback at once
    // and returns no tween.
    engine::Tween Show(std::function<void()> callback = {});
    engine::Tween Hide(std::function<void()> callback = {}, bool quick = false);
    void ChangeVisible();
    // Takes the positions from where the panel stands now, as when it was created.
    void UpdatePositions();
    // (visible, hidden).
    [[nodiscard]] std::pair<engine::Vector3, engine::Vector3> GetPositions() const {
        return {_defLocalPosition, _defLocalPositionHide};
    }
    void SetDefaultPosition(engine::Vector3 visiblePosition, engine::Vector3 hidePosition);
    // With testMode: shows after 2 s of unscaled time, hides 2 s after the show has ended, and so on.
    void Test();

    [[nodiscard]] bool IsVisible() const { return isVisible_; }
    // Its interface rectangle; null for a plain object.
    [[nodiscard]] engine::RectTransform* RectPanel() const { return rectPanel_.Get(); }

    Direction hideDirection = Direction::None;  // scene data
    bool quickHideOnStart = false;              // scene data
    engine::Vector2 size;                       // extra distance beyond the panel's own size
    float showDuration = 0.8f;                  // s, game time; default 0.8
    float hideDuration = 0.5f;                  // s, game time; default 0.5
    engine::Ease showEase = engine::Ease::OutBack;
    engine::Ease hideEase = engine::Ease::InBack;
    bool useCustomCurve = false;  // the curve replaces both easings
    engine::AnimationCurve customCurve;
    bool testMode = false;

  private:
    void Awake() override;
    void Start() override;

    void PrepareRectTransform();
    void PrepareTransform();
    engine::Tween Slide(bool show, std::function<void()> callback, bool quick);
    void Place(engine::Vector3 position);

    bool isVisible_ = false;
    engine::Ref<engine::RectTransform> rectPanel_;
    bool _isRect = false;
    engine::Vector3 _defLocalPosition;      // visible
    engine::Vector3 _defLocalPositionHide;  // hidden
    engine::Tween _processingTween;
    engine::Tween testCall_;
};

}  // namespace Zeth::Panels
