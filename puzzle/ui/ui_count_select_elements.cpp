/*
 * Rewrites the whole label on each count event from the reward cards, reading the maximum afresh,
 * so a change to the maximum shows only with the next event.
 */
#include "puzzle/ui/ui_count_select_elements.h"

#include <string>

#include "engine/core/per_world.h"
#include "puzzle/ui/ui_reward_bttn.h"

namespace InGame {

int& UICountSelectElements::maxValue() {
    static engine::PerWorld<int> value(6);
    return *value;
}

void UICountSelectElements::Awake() {
    // Back to the full 6, as empty slots may have lowered the value for an earlier counter.
    maxValue() = 6;
}

void UICountSelectElements::Start() {
    Change(0);
}

void UICountSelectElements::OnEnable() {
    listening_ = UIRewardBttn::OnUpdateCountSelected().Subscribe([this](int selected) { Change(selected); });
}

void UICountSelectElements::OnDisable() {
    listening_.Reset();
}

void UICountSelectElements::Change(int selected) {
    if (engine::Text* text = _text.Get()) {
        text->SetText("Selected: " + std::to_string(selected) + " / " + std::to_string(maxValue()));
    }
}

}  // namespace InGame
