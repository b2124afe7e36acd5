/*
 * Sells the wake-up: it keeps the button and the price colour in step with the crystal balance and
 * turns a paid press into the OnWakeUp event. Awake finds the button and label and notes the
 * label's colour, OnEnable subscribes and checks the balance at once, and each balance change
 * checks it again. OnClick spends the crystals first and raises the event after.
 */
#include "farm_actors/dog_houses/ui_dogs_wake_up.h"

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "farm_actors/dog_houses/cooldown_manager.h"
#include "farm_map/currency/currency_system_adapter.h"

namespace MetaWorld {

engine::Event<>& UIDogsWakeUp::onWakeUp() {
    static engine::PerWorld<engine::Event<>> event("OnWakeUp");
    return *event;
}

void UIDogsWakeUp::SetPriceLabels(engine::Text* richText, engine::Text* plainText) {
    richPrice_ = richText;
    plainPrice_ = plainText;
}

void UIDogsWakeUp::Awake() {
    if (!_button) {
        _button = GetComponent<engine::Button>();
    }
    if (!richPrice_ && !plainPrice_) {
        plainPrice_ = GetComponentInChildren<engine::Text>(true);
    }
    // The colour has to be read before the first CheckInteractive, which may paint the label red;
    // read later, red could be taken for the normal colour.
    const engine::Text* label = PriceLabel();
    defaultColor = label != nullptr ? label->color() : engine::Color{1.0f, 0.0f, 1.0f, 1.0f};
}

void UIDogsWakeUp::OnEnable() {
    if (engine::Button* button = _button.Get()) {
        onClick_ = button->onClick().Subscribe([this] { (void)OnClick(); });
    }
    // The button follows the balance while it is shown.
    onCrystals_ = CurrencySystemAdapter::OnCrystalsChanged().Subscribe([this](int) { CheckInteractive(); });
    CheckInteractive();
}

void UIDogsWakeUp::OnDisable() {
    onClick_.Reset();
    onCrystals_.Reset();
}

engine::Text* UIDogsWakeUp::PriceLabel() const {
    engine::Text* rich = richPrice_.Get();
    return rich != nullptr ? rich : plainPrice_.Get();
}

void UIDogsWakeUp::CheckInteractive() {
    // The same as holding at least Price: 5 crystals enable the button, while 4 disable it and
    // turn the price red.
    const bool affordable = CurrencySystemAdapter::CrystalsGet() > Price - 1;
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(affordable);
    }
    UpdatePriceColor(affordable ? defaultColor : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
}

bool UIDogsWakeUp::OnClick() {
    // Asked before the spending, so a press with no countdown running costs no crystals.
    const CooldownManager* cooldown = CooldownManager::Instance();
    if (cooldown == nullptr || !cooldown->IsRunning()) {
        engine::Log::Info("The dogs are awake; the wake-up costs nothing and does nothing");
        return false;
    }
    // The spending itself decides, whatever the button showed; a refusal refreshes the button and
    // raises nothing.
    if (!CurrencySystemAdapter::CrystalsSpend(Price)) {
        CheckInteractive();
        return false;
    }
    onWakeUp().Raise();
    return true;
}

void UIDogsWakeUp::UpdatePrice(const std::string& text) {
    if (engine::Text* label = PriceLabel()) {
        label->SetText(text);
    }
}

void UIDogsWakeUp::UpdatePriceColor(engine::Color color) {
    if (engine::Text* label = PriceLabel()) {
        label->SetColor(color);
    }
}

engine::Color UIDogsWakeUp::GetPriceTextColor() const {
    const engine::Text* label = PriceLabel();
    return label != nullptr ? label->color() : defaultColor;
}

}  // namespace MetaWorld
