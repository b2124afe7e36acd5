/*
 * Decides when a dog house's wake-up button is on screen. Update polls the focus and calls Visible
 * only when it changes, while three subscriptions react to the houses and to the countdown's end.
 * Both routes act through Show and Hide, and Show itself refuses until the tutorial is complete,
 * so its callers needn't check that.
 */
#include "farm_actors/dog_houses/ui_panels.h"

#include "farm_actors/dog_houses/cooldown_manager.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/dog_houses/ui_bar_cooldown.h"
#include "farm_actors/dog_houses/wake_up_button_controller.h"
#include "farm_map/items/area_item_focus.h"
#include "farm_map/services/tutorial_progress.h"

namespace MetaWorld {
namespace {

constexpr int kTMergeMoreToCorn = 16;  // the step after which the houses' interface follows the focus

}  // namespace

void UIPanels::SetParts(UIBarCooldown* bar, WakeUpButtonController* wakeUpButton, AreaItemFocus* focus) {
    uiBarCooldown = bar;
    wakeUp = wakeUpButton;
    areaItemFocus = focus;
}

// With an incomplete tutorial, a last step of 16 is not yet past and 17 is.
bool UIPanels::PastDogSteps() {
    // A complete tutorial is past every step, whatever step it last stored.
    return Services::TutorialProgress::IsTutorialComplete() ||
           Services::TutorialProgress::LastCompletedStep() > kTMergeMoreToCorn;
}

bool UIPanels::IsPlaying() {
    const CooldownManager* cooldown = CooldownManager::Instance();
    return cooldown != nullptr && cooldown->State() == TimerState::Playing;
}

void UIPanels::OnEnable() {
    onStartCooldown_ = DogsHouseController::OnStartCooldown().Subscribe([this] {
        if (!Services::TutorialProgress::IsTutorialComplete() && PastDogSteps()) {
            if (IsPlaying()) {
                Show();
            } else {
                Hide();
            }
        }
    });
    onUIVisible_ = DogsHouseController::OnUIVisible().Subscribe([this](bool visible) {
        if (visible) {
            Show();
        } else {
            Hide();
        }
    });
    // Nothing to wake once the sleep is over: the button goes.
    onEndedCooldown_ = CooldownManager::OnEndedCooldown().Subscribe([this] { Hide(); });
}

void UIPanels::OnDisable() {
    onStartCooldown_.Reset();
    onUIVisible_.Reset();
    onEndedCooldown_.Reset();
}

void UIPanels::Update() {
    if (!PastDogSteps()) {
        return;
    }
    const AreaItemFocus* focus = areaItemFocus.Get();
    const bool focused = focus != nullptr && focus->FocusVisibility();
    // Acting on a change alone lets a Show or Hide that came from an event stand until the focus
    // next changes, instead of being overridden every frame.
    if (focused != isFocused) {
        isFocused = focused;
        Visible();
    }
}

// Losing the focus hides the button in any case, but gaining it while no sleep is under way leaves
// the button as it was.
void UIPanels::Visible() {
    if (!isFocused) {
        Hide();
    } else if (IsPlaying()) {
        Show();
    }
}

void UIPanels::Show() {
    if (!Services::TutorialProgress::IsTutorialComplete()) {
        return;
    }
    if (WakeUpButtonController* button = wakeUp.Get()) {
        button->Show();
        isShowed = true;
    }
}

// Unlike Show, this has no tutorial condition, so the button can be put away at any stage.
void UIPanels::Hide() {
    if (WakeUpButtonController* button = wakeUp.Get()) {
        button->Hide();
        isShowed = false;
    }
}

}  // namespace MetaWorld
