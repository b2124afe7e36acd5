/*
 * Shows and hides a text bubble by switching its canvas, together with a pulse effect and a hint
 * arrow. Awake looks the parts up and hides the canvas; every later step skips a part that is
 * absent. isNeedShowArrow_ links the calls: ShowTip and PrepareTip set it, and TryShowHintTip
 * shows the bubble only when it is set.
 */
#include "farm_map/items/double_tap_tip.h"

#include "engine/core/game_object.h"
#include "farm_map/services/animated_hint_arrow.h"

namespace MetaWorld {

void DoubleTapTip::SetAnimatedHintArrow(Services::IAnimatedHintArrow* arrow) {
    animatedHintArrow_ = arrow;
}

void DoubleTapTip::Awake() {
    canvas_ = GetComponentInChildren<engine::Canvas>(true);
    textComponent_ = GetComponentInChildren<engine::Text>(true);
    pulsationEffect_ = GetComponentInChildren<Zeth::TransformPulsationEffect>(true);
    if (engine::Canvas* canvas = canvas_.Get()) {
        canvas->SetEnabled(false);
    }
}

void DoubleTapTip::Start() {
    // Pulses only while the canvas shows, which it does not yet.
    if (Zeth::TransformPulsationEffect* pulse = pulsationEffect_.Get()) {
        pulse->SetEnabled(true);
    }
}

void DoubleTapTip::ShowTip(const std::string& text, bool pulsation, bool showArrow) {
    if (engine::Text* label = textComponent_.Get(); label != nullptr && !text.empty()) {
        label->SetText(text);
    }
    if (engine::Canvas* canvas = canvas_.Get()) {
        canvas->SetEnabled(true);
    }
    if (Zeth::TransformPulsationEffect* pulse = pulsationEffect_.Get()) {
        pulse->SetEnabled(pulsation);
    }
    if (Services::IAnimatedHintArrow* arrow = animatedHintArrow_.Get();
        arrow != nullptr && (showArrow || isNeedShowArrow_)) {
        // Remembered past HideTip, so a later ShowTip with showArrow false still brings the arrow
        // back. Without an arrow object the flag is not touched here.
        isNeedShowArrow_ = true;
        arrow->Show(true);
    }
}

void DoubleTapTip::PrepareTip(const std::string& text, bool showArrow) {
    if (engine::Text* label = textComponent_.Get(); label != nullptr && !text.empty()) {
        label->SetText(text);
    }
    // Overwrites the flag, unlike ShowTip, which can only set it; passing false here is how a
    // wanted arrow is cancelled.
    isNeedShowArrow_ = showArrow;
}

void DoubleTapTip::TryShowHintTip() {
    if (isNeedShowArrow_) {
        // showArrow can be false because the flag just tested already makes ShowTip show the
        // arrow.
        ShowTip("", false, false);
    }
}

void DoubleTapTip::HideTip() {
    if (engine::Canvas* canvas = canvas_.Get()) {
        canvas->SetEnabled(false);
    }
    if (Services::IAnimatedHintArrow* arrow = animatedHintArrow_.Get()) {
        arrow->Hide();
    }
    if (Zeth::TransformPulsationEffect* pulse = pulsationEffect_.Get()) {
        pulse->SetEnabled(false);
    }
}

bool DoubleTapTip::IsShown() const {
    const engine::Canvas* canvas = canvas_.Get();
    // The canvas alone decides, so a bubble without one counts as hidden even while its arrow
    // shows.
    return canvas != nullptr && canvas->enabled();
}

std::string DoubleTapTip::Text() const {
    const engine::Text* label = textComponent_.Get();
    return label == nullptr ? std::string() : label->text();
}

bool DoubleTapTip::IsPulsing() const {
    const Zeth::TransformPulsationEffect* pulse = pulsationEffect_.Get();
    return pulse != nullptr && pulse->enabled();
}

}  // namespace MetaWorld
