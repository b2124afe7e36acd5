#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/ui/game_over_panel.h"

namespace InGame {

class UIBttnBuster;

// Sells a booster for crystals when its button's buy offer is tapped: the booster's picture, title,
// description, how many one purchase gives and its price, all from "Puzzle/Boosters". The price
// shown is the price charged. A purchase whose crystals cannot be spent changes nothing and leaves
// the panel open; a purchase adds to the stock and closes it.
class UIBuyBoosterPanel final : public GameOverPanel {
  public:
    void Init(UIBttnBuster* button);
    void Show() override;
    void Hide() override;
    // Whether the player can pay the shown booster; colours the price.
    void CheckInteractable();
    // The buy button.
    void Buy();

    engine::Ref<engine::Image> ico;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> title;
    engine::Ref<UIBttnBuster> booster;
    engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool interactable = false;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    [[nodiscard]] int Price() const;

    engine::Subscription onBuyBooster_;
    engine::InvokeHandle waitTween_;  // the pending close
    bool open_ = false;               // between Show and Hide: a second tap on Buy is not a second sale
};

}  // namespace InGame
