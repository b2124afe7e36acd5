#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "farm_map/fwd.h"
#include "foundation/kit/transform_pulsation_effect.h"

namespace MetaWorld {

// The tip bubble that floats above a map item: a label on its own canvas, an optional pulse, and an
// optional hint arrow. Once an arrow has been wanted it shows again with every later tip, until the
// bubble goes.
class DoubleTapTip final : public engine::Component {
  public:
    // --- Template data: the arrow, or null
    void SetAnimatedHintArrow(Services::IAnimatedHintArrow* arrow);

    // --- Operations
    // The label takes the text unless it is empty; the bubble shows, pulsing when asked; the arrow
    // (when the bubble has one) shows with the camera moved to it when asked or wanted before.
    void ShowTip(const std::string& text, bool pulsation, bool showArrow);
    // The label takes the text unless it is empty, and the arrow becomes wanted or not; nothing shows.
    void PrepareTip(const std::string& text, bool showArrow);
    // Shows the wanted arrow (with an unchanged label and no pulse); nothing when none is wanted.
    void TryShowHintTip();
    // Hides the bubble, its arrow and its pulse; a wanted arrow stays wanted.
    void HideTip();

    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] bool IsPulsing() const;

  private:
    void Awake() override;
    void Start() override;

    engine::Ref<Services::IAnimatedHintArrow> animatedHintArrow_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Text> textComponent_;
    engine::Ref<Zeth::TransformPulsationEffect> pulsationEffect_;
    bool isNeedShowArrow_ = false;
};

}  // namespace MetaWorld
