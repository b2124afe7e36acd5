/*
 * Works out a visible and a hidden position for a panel and tweens between them. Awake measures
 * both, Start may then jump to the hidden one, and Show, Hide and ChangeVisible all go through
 * Slide, which keeps the running tween in _processingTween. The _isRect flag set while measuring
 * decides whether the anchored or the local position is moved.
 */
#include "foundation/kit/panel_visible_jump.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace Zeth::Panels {
namespace {

constexpr float kTestPause = 2.0f;  // s, unscaled time, between the test mode's slides

}  // namespace

void PanelVisibleJump::Awake() {
    UpdatePositions();
}

void PanelVisibleJump::Start() {
    if (quickHideOnStart) {
        Hide({}, true);
    }
    Test();
}

// Takes the current position as the visible one, so it should be called while the panel stands in
// its shown place; called in mid-slide, it would make that passing point the visible position.
void PanelVisibleJump::UpdatePositions() {
    rectPanel_ = GetComponent<engine::RectTransform>();
    _isRect = static_cast<bool>(rectPanel_);
    if (_isRect) {
        PrepareRectTransform();
    } else {
        PrepareTransform();
    }
}

void PanelVisibleJump::PrepareRectTransform() {
    const engine::Vector2 p = rectPanel_->anchoredPosition();
    const engine::Rect r = rectPanel_->rect();
    _defLocalPosition = {p.x, p.y, 0.0f};
    switch (hideDirection) {
        case Direction::None:
            _defLocalPositionHide = {p.x, p.y, 0.0f};
            break;
        case Direction::Up:
            // With p.y 100, a height of 200 and size.y 20, Up hides the panel at y 320 and Down at
            // y -120.
            _defLocalPositionHide = {p.x, p.y + r.height + size.y, 0.0f};
            break;
        case Direction::Down:
            _defLocalPositionHide = {p.x, p.y - r.height - size.y, 0.0f};
            break;
        case Direction::Left:
            _defLocalPositionHide = {p.x - r.width - size.x, p.y, 0.0f};
            break;
        case Direction::Right:
            _defLocalPositionHide = {p.x + r.width + size.x, p.y, 0.0f};
            break;
        // Leaves the hidden position as it was, so it is whatever an earlier measurement or
        // SetDefaultPosition put there.
        case Direction::Center:
            break;
    }
}

void PanelVisibleJump::PrepareTransform() {
    const engine::Vector3 p = transform().localPosition();
    _defLocalPosition = p;
    switch (hideDirection) {
        case Direction::None:
            _defLocalPositionHide = p;
            break;
        case Direction::Up:
            _defLocalPositionHide = {p.x, p.y + size.y, 0.0f};
            break;
        case Direction::Down:
            _defLocalPositionHide = {p.x, p.y - size.y, 0.0f};
            break;
        case Direction::Left:
            _defLocalPositionHide = {p.x - size.x, p.y, 0.0f};
            break;
        case Direction::Right:
            _defLocalPositionHide = {p.x + size.x, p.y, 0.0f};
            break;
        case Direction::Center:
            break;
    }
    // Only a plain object is moved while measuring. A later measurement therefore starts from the
    // hidden place unless the object has been shown in between.
    transform().SetLocalPosition(_defLocalPositionHide);
}

// Moves nothing by itself: a running slide keeps its old target and the next one uses the new
// pair. Calling UpdatePositions afterwards measures again and replaces the visible position.
void PanelVisibleJump::SetDefaultPosition(engine::Vector3 visiblePosition, engine::Vector3 hidePosition) {
    _defLocalPosition = visiblePosition;
    _defLocalPositionHide = hidePosition;
}

engine::Tween PanelVisibleJump::Show(std::function<void()> callback) {
    return Slide(true, std::move(callback), false);
}

engine::Tween PanelVisibleJump::Hide(std::function<void()> callback, bool quick) {
    return Slide(false, std::move(callback), quick);
}

void PanelVisibleJump::ChangeVisible() {
    if (isVisible_) {
        Hide({}, false);
    } else {
        Show({});
    }
}

void PanelVisibleJump::Place(engine::Vector3 position) {
    if (engine::RectTransform* rect = rectPanel_.Get(); _isRect && rect != nullptr) {
        rect->SetAnchoredPosition(engine::Vector2(position));
    } else {
        transform().SetLocalPosition(position);
    }
}

engine::Tween PanelVisibleJump::Slide(bool show, std::function<void()> callback, bool quick) {
    // The old slide is completed before isVisible_ changes, so its callback still sees the old
    // direction.
    if (_processingTween.IsActive()) {
        _processingTween.Kill(true);
    }
    // Set when the slide begins, not when it ends, so ChangeVisible called in mid-slide turns the
    // panel back.
    isVisible_ = show;
    const engine::Vector3 target = show ? _defLocalPosition : _defLocalPositionHide;
    if (quick) {
        Place(target);
        // Emptied before the callback runs: a slide started by the callback then stays recorded
        // here instead of being wiped.
        _processingTween = {};
        if (callback) {
            callback();
        }
        return {};
    }
    engine::Tweener tween;
    engine::RectTransform* rect = rectPanel_.Get();
    if (_isRect && rect != nullptr) {
        // The getter and setter run on later frames, when the rectangle may be gone, so they
        // capture a Ref and test it each time instead of holding a raw pointer.
        engine::Ref<engine::RectTransform> ref = rect;
        tween = engine::Tweens::To([ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; },
                                   [ref](engine::Vector2 p) {
                                       if (ref) {
                                           ref->SetAnchoredPosition(p);
                                       }
                                   },
                                   engine::Vector2(target), show ? showDuration : hideDuration)
                    .SetLink(rect);
    } else {
        tween = engine::Tweens::LocalMove(transform(), target, show ? showDuration : hideDuration);
    }
    if (useCustomCurve) {
        tween.SetEase(customCurve);
    } else {
        tween.SetEase(show ? showEase : hideEase);
    }
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
    _processingTween = tween;
    return tween;
}

// The test cycle is chained through callbacks: a pause, Show, another pause started by the show's
// completion, Hide, and then Test again. With the default durations and game time at normal speed,
// a round takes 2 + 0.8 + 2 + 0.5 = 5.3 s. testMode is read only here, so clearing it lets the
// current round finish first.
void PanelVisibleJump::Test() {
    if (!testMode) {
        return;
    }
    testCall_ = engine::Tweens::DelayedCall(
                    kTestPause,
                    [this] {
                        Show([this] {
                            testCall_ =
                                engine::Tweens::DelayedCall(
                                    kTestPause, [this] { Hide([this] { Test(); }); }, engine::TimeMode::Real)
                                    .SetLink(this);
                        });
                    },
                    engine::TimeMode::Real)
                    .SetLink(this);
}

}  // namespace Zeth::Panels
