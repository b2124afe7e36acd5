#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"

namespace InGame {

class UILosePanel;

// The lose panel's offer of more moves for crystals: red and without effect while the player cannot
// pay; a purchase whose crystals cannot be spent buys nothing.
class UIButtonBuyMoves final : public engine::Component {
  public:
    void CheckInteractable();
    // The button.
    void ByMoves();

    int moves = 5;
    int price = 50;  // crystals
    engine::Ref<engine::Text> _textPrice;
    engine::Ref<UILosePanel> losePanel;
    engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool interactable = false;

  private:
    void Start() override;
    void OnEnable() override;
};

}  // namespace InGame
