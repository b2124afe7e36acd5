/*
 * Sells extra moves on the lose panel for crystals. CheckInteractable compares the wallet with the
 * price and colours the label; ByMoves checks again, spends, and only then hands the moves to the
 * panel.
 */
#include "puzzle/ui/ui_button_buy_moves.h"

#include <string>

#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_settings.h"
#include "puzzle/ui/ui_lose_panel.h"

namespace InGame {

void UIButtonBuyMoves::Start() {
    if (engine::Text* text = _textPrice.Get()) {
        defaultColor = text->color();
        text->SetText(std::to_string(price));
    }
    CheckInteractable();
}

void UIButtonBuyMoves::OnEnable() {
    CheckInteractable();
}

void UIButtonBuyMoves::CheckInteractable() {
    // A missing entry reads as -1, too little even for a price of 0.
    interactable = engine::Preferences::GetInt("Crystals", -1) >= price;
    if (engine::Text* text = _textPrice.Get()) {
        text->SetColor(interactable ? defaultColor : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    }
}

void UIButtonBuyMoves::ByMoves() {
    CheckInteractable();
    if (!interactable) {
        return;
    }
    // A negative result means that nothing was spent, so no moves are given.
    if (Prototype::CurrencySystem::CurrencySettings::SpendCurrency("Crystals", price) < 0) {
        return;
    }
    if (UILosePanel* panel = losePanel.Get()) {
        panel->BuyMoves(moves);
    }
}

}  // namespace InGame
