/*
 * Switches the sleep panel on at the countdown's started event and off at its ended event, holding
 * the subscriptions only while the component is enabled.
 */
#include "farm_actors/dog_houses/ui_bar_zzz.h"

#include "engine/core/game_object.h"
#include "engine/routines/awaits.h"
#include "farm_actors/dog_houses/cooldown_manager.h"

namespace Tovrel {

void UIBarZzz::SetPanel(engine::GameObject* panelObject) {
    panel = panelObject;
}

void UIBarZzz::Visible(bool visible) {
    if (engine::GameObject* object = panel.Get()) {
        object->SetActive(visible);
    }
}

bool UIBarZzz::IsShown() const {
    const engine::GameObject* object = panel.Get();
    return object != nullptr && object->activeSelf();
}

void UIBarZzz::OnEnable() {
    onStarted_ = MetaWorld::CooldownManager::OnStartedCooldown().Subscribe([this] { Show(); });
    onEnded_ = MetaWorld::CooldownManager::OnEndedCooldown().Subscribe([this] { Hide(); });
    (void)StartRoutine(ShowIfPlaying());
}

void UIBarZzz::OnDisable() {
    onStarted_.Reset();
    onEnded_.Reset();
}

// Events raised before OnEnable are missed, so a countdown already playing is picked up here.
// Waiting for the end of the frame lets components that start in the same frame set the countdown
// going first.
engine::Routine UIBarZzz::ShowIfPlaying() {
    co_await engine::WaitEndOfFrame();
    const MetaWorld::CooldownManager* cooldown = MetaWorld::CooldownManager::Instance();
    if (cooldown != nullptr && cooldown->State() == MetaWorld::TimerState::Playing) {
        Show();
    }
}

}  // namespace Tovrel
