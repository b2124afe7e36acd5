/*
 * Offers a pack of the booster whose button asked for it and takes the crystals. The button's
 * signal leads to Init, which fills the fields, remembers the button and opens the panel. Buy
 * spends the price, adds the pack to that button's stock and closes. Hide leaves the panel object
 * visible for a delay, and open_ tells a closing panel from an open one.
 */
#include "puzzle/ui/ui_buy_booster_panel.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_settings.h"
#include "puzzle/ui/ui_bttn_buster.h"

namespace InGame {

// Keeps the label's own colour before CheckInteractable can paint it red.
void UIBuyBoosterPanel::Awake() {
    if (const engine::Text* text = price.Get()) {
        defaultColor = text->color();
    }
}

void UIBuyBoosterPanel::OnEnable() {
    GameOverPanel::OnEnable();
    onBuyBooster_ = UIBttnBuster::OnBuyBooster().Subscribe([this](UIBttnBuster* button) { Init(button); });
    CheckInteractable();
}

void UIBuyBoosterPanel::OnDisable() {
    GameOverPanel::OnDisable();
    onBuyBooster_.Reset();
    CancelInvoke(waitTween_);
    waitTween_ = {};
}

int UIBuyBoosterPanel::Price() const {
    const UIBttnBuster* button = booster.Get();
    return button != nullptr ? button->settingsBooster.price : 0;
}

void UIBuyBoosterPanel::Init(UIBttnBuster* button) {
    if (button == nullptr) {
        return;
    }
    engine::Log::Info("Init: " + std::string(MetaWorld::Services::ToString(button->booster)));
    const SettingsBooster& settings = button->settingsBooster;
    if (engine::Image* image = ico.Get()) {
        image->SetSprite(settings.ico);
    }
    const auto write = [](const engine::Ref<engine::Text>& field, const std::string& text) {
        if (engine::Text* t = field.Get()) {
            t->SetText(text);
        }
    };
    std::string countText = "x";  // GCC 12 at -O3 warns falsely on "x" + std::string
    countText += std::to_string(settings.count);
    write(count, countText);
    write(price, std::to_string(settings.price));
    write(description, settings.description);
    write(title, settings.title);
    // Set before the two calls below, which both read the button from this field.
    booster = button;
    CheckInteractable();
    Show();
}

void UIBuyBoosterPanel::CheckInteractable() {
    const UIBttnBuster* button = booster.Get();
    // The button is tested as well, because Price gives 0 without one and an empty panel would
    // seem affordable.
    interactable = button != nullptr && engine::Preferences::GetInt("Crystals", -1) >= Price();
    if (engine::Text* text = price.Get()) {
        text->SetColor(interactable ? defaultColor : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    }
}

void UIBuyBoosterPanel::Show() {
    const UIBttnBuster* button = booster.Get();
    engine::Log::Info("Show: " + std::string(MetaWorld::Services::ToString(
                                     button != nullptr ? button->booster : Boosters::None)));
    // A hide still waiting from an earlier close would otherwise switch the reopened panel off.
    CancelInvoke(waitTween_);
    waitTween_ = {};
    open_ = true;
    GameOverPanel::Show();
}

void UIBuyBoosterPanel::Hide() {
    // Cleared at once, so a tap on Buy during the closing delay spends nothing.
    open_ = false;
    CancelPendingShow();
    CancelInvoke(waitTween_);
    waitTween_ = Invoke(
        [this] {
            waitTween_ = {};
            if (engine::GameObject* visible = panel.Get()) {
                visible->SetActive(false);
            }
        },
        delay, engine::TimeMode::Game);
    UIPanel::Hide();
}

void UIBuyBoosterPanel::Buy() {
    // Checked again because the wallet may have changed since the panel opened.
    CheckInteractable();
    UIBttnBuster* button = booster.Get();
    if (!open_ || !interactable || button == nullptr) {
        return;
    }
    if (Prototype::CurrencySystem::CurrencySettings::SpendCurrency("Crystals", Price()) < 0) {
        return;
    }
    // Reached only after the crystals are spent; with the default pack, a stock of 0 becomes 3.
    button->ChangeCount(button->settingsBooster.count);
    Hide();
}

}  // namespace InGame
