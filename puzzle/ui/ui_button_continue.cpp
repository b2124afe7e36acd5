/*
 * Decides when the reward page's Continue button appears. Start hides it and waits for the end of
 * the frame; Init then either shows it at once or follows the count of picked cards, and Change
 * shows or hides it with each new count.
 */
#include "puzzle/ui/ui_button_continue.h"

#include "engine/core/per_world.h"
#include "engine/routines/awaits.h"
#include "engine/storage/preferences.h"
#include "foundation/analytics/events.h"
#include "puzzle/ui/ui_count_select_elements.h"
#include "puzzle/ui/ui_reward_bttn.h"
#include "puzzle/ui/ui_reward_controller.h"

namespace InGame {

void UIButtonContinue::Start() {
    if (engine::GameObject* button = _button.Get()) {
        button->SetActive(false);
    }
    (void)StartRoutine(InitAtEndOfFrame());
}

engine::Routine UIButtonContinue::InitAtEndOfFrame() {
    co_await engine::WaitEndOfFrame();
    Init();
}

void UIButtonContinue::OnDisable() {
    listening_.Reset();
}

void UIButtonContinue::Init() {
    // Already the next level.
    const int level = engine::Preferences::GetInt("CurrentLevel", 1);
    // The stored level is one ahead: 4 means that level 3 was just won, and the button needs no
    // picks.
    if (level > 3) {
        if (engine::GameObject* button = _button.Get()) {
            button->SetActive(true);
        }
        if (engine::Text* text = title.Get()) {
            text->SetText("Choose rewards!");
        }
        return;
    }
    listening_ = UIRewardBttn::OnUpdateCountSelected().Subscribe([this](int selected) { Change(selected); });
    if (level == 3) {
        Analytics::Events::TutorialStep(67);
    }
    if (engine::Text* text = title.Get()) {
        text->SetText("Choose all rewards!");
    }
    // Applies the picks made so far, since the subscription reports only later changes.
    Change(UIRewardBttn::countSelected());
}

void UIButtonContinue::Change(int selected) {
    const UIRewardController* page = rewards.Get();
    // Either condition is enough: with a maximum of 3, two picks show the button if the page
    // allows no more. Without a page only the count decides.
    const bool done =
        selected >= UICountSelectElements::maxValue() || (page != nullptr && !page->CanPickMore());
    if (engine::GameObject* button = _button.Get()) {
        button->SetActive(done);
    }
    if (done && engine::Preferences::GetInt("CurrentLevel", 1) <= 3) {
        onChangeStep().Raise();
    }
}

engine::Event<>& UIButtonContinue::onChangeStep() {
    static engine::PerWorld<engine::Event<>> event("OnChangeStep");
    return *event;
}

}  // namespace InGame
