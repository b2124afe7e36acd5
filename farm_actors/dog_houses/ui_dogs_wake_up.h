#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace MetaWorld {

// The button that wakes every dog at once for Price crystals. A press while the player holds the
// price and some dog sleeps spends it and raises OnWakeUp, which every dog house relays; otherwise it
// changes nothing.
class UIDogsWakeUp final : public engine::Component {
  public:
    static constexpr int Price = 5;  // Crystals

    // --- Template data (the labels are found among its children when left unset)
    void SetButton(engine::Button* button) { _button = button; }
    void SetPriceLabels(engine::Text* richText, engine::Text* plainText);

    // Interactable when the player holds the price; the price turns red when not.
    void CheckInteractive();
    // The press: false when nothing was spent (too few crystals, or nobody asleep).
    bool OnClick();
    void UpdatePrice(const std::string& text);
    void UpdatePriceColor(engine::Color color);
    [[nodiscard]] engine::Color GetPriceTextColor() const;

    // After a paid wake-up.
    [[nodiscard]] static engine::EventView<> OnWakeUp() { return onWakeUp().View(); }

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static engine::Event<>& onWakeUp();
    [[nodiscard]] engine::Text* PriceLabel() const;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> richPrice_;
    engine::Ref<engine::Text> plainPrice_;
    engine::Color defaultColor{1.0f, 0.0f, 1.0f, 1.0f};  // the price's colour when made; magenta without a label
    engine::Subscription onClick_;
    engine::Subscription onCrystals_;
};

}  // namespace MetaWorld
