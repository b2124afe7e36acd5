/*
 * Draws the sleep countdown as a filling image and a ticking label. Show is the way in, from the
 * started event or from the check made after enabling; it turns the panel on, and Synch reads the
 * time left from the CooldownManager once. From then on the fill tween and the Counter routine
 * each run over that time on their own. The tween's completion, the ended event and the wake-up
 * all lead to Hide, which stops both.
 */
#include "farm_actors/dog_houses/ui_bar_cooldown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "farm_actors/dog_houses/cooldown_manager.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/dogs/dogs_manager.h"

namespace MetaWorld {

void UIBarCooldown::SetParts(engine::GameObject* panelObject, engine::Image* fillerImage,
                             engine::Text* counterText) {
    panel = panelObject;
    filler = fillerImage;
    counter = counterText;
}

void UIBarCooldown::OnEnable() {
    onStarted_ = CooldownManager::OnStartedCooldown().Subscribe([this] { Show(); });
    // An end before the fill is full (a shorter sleep, a countdown ended while away) hides it too.
    onEnded_ = CooldownManager::OnEndedCooldown().Subscribe([this] { Hide(); });
    onWakeUp_ = DogsHouseController::OnWakeUp().Subscribe([this] { BreakCooldown(); });
    (void)StartRoutine(ShowIfPlaying());
}

void UIBarCooldown::OnDisable() {
    onStarted_.Reset();
    onEnded_.Reset();
    onWakeUp_.Reset();
    // The fill's completion holds a plain pointer to this bar, so the tween must not be left
    // running once the bar is disabled.
    if (fill_.IsActive()) {
        fill_.Kill();
    }
}

// A countdown already playing when the bar is enabled raised its start event before the
// subscription existed, so its state is asked for once here.
engine::Routine UIBarCooldown::ShowIfPlaying() {
    co_await engine::WaitEndOfFrame();
    const CooldownManager* cooldown = CooldownManager::Instance();
    if (cooldown != nullptr && cooldown->State() == TimerState::Playing) {
        Show();
    }
}

void UIBarCooldown::Show() {
    const DogsManager* dogs = DogsManager::Instance();
    if (dogs == nullptr || dogs->IsHousesEmpty()) {
        return;
    }
    Visible(true);
    Synch();
}

void UIBarCooldown::Synch() {
    const CooldownManager* cooldown = CooldownManager::Instance();
    if (cooldown == nullptr) {
        engine::Log::Warning("!CooldownManager.Instance");
        return;
    }
    const float left = cooldown->SecondsLeft();
    if (left <= 0.0f) {
        return;
    }
    // With 100 s in all and 25 s left, the fill starts at 0.75 and covers the last quarter in 25
    // s. The clamp holds the start at 0 when the time left exceeds the whole length, and a zero
    // length also starts at 0 instead of being divided by.
    const float whole = cooldown->TimeCooldown();
    const float start = whole > 0.0f ? std::clamp(1.0f - left / whole, 0.0f, 1.0f) : 0.0f;
    UpdateBar({0.0f, 1.0f, 0.0f, 1.0f}, start, left, nullptr);
    StopTimer();  // a resync starts the counter afresh
    StartTimer(left);
}

void UIBarCooldown::UpdateBar(engine::Color color, float startValue, float time,
                              std::function<void()> callback) {
    engine::Image* image = filler.Get();
    // Without a filler no tween starts and the callback isn't called.
    if (image == nullptr) {
        return;
    }
    // A resync can come while the last fill still runs, and two tweens would fight over one fill
    // amount.
    if (fill_.IsActive()) {
        fill_.Kill();
    }
    image->SetFillAmount(startValue);
    const engine::Ref<engine::Image> fillerRef(image);
    fill_ = engine::Tweens::FillAmount(*image, 1.0f, std::max(time, 0.0f))
                .SetEase(engine::Ease::Linear)
                .OnStart([fillerRef, color] {
                    if (engine::Image* shown = fillerRef.Get()) {
                        shown->SetColor(color);
                    }
                })
                .OnComplete([this, done = std::move(callback)] {
                    Hide();
                    if (done) {
                        done();
                    }
                });
}

void UIBarCooldown::StartTimer(double time) {
    if (time < 0.0 || IsRoutineRunning(counter_)) {
        return;
    }
    counter_ = StartRoutine(Counter(time));
}

// Counts down its own copy of the time by each frame's delta, writing the label before the wait so
// the full time is seen first. The handle is emptied at the end, which leaves StartTimer free to
// begin a new count.
engine::Routine UIBarCooldown::Counter(double time) {
    while (time > 0.0) {
        if (engine::Text* label = counter.Get()) {
            label->SetText(FormatTime(time));
        }
        co_await engine::NextFrame();
        time -= engine::Time::deltaTime();
    }
    if (engine::Text* label = counter.Get()) {
        label->SetText(FormatTime(0.0));
    }
    counter_ = {};
}

std::string UIBarCooldown::FormatTime(double seconds) {
    // Fractions are dropped and negatives show as zero: 100.9 gives 00:01:40 and 90061 gives
    // 25:01:01.
    const long long whole = std::max(0LL, static_cast<long long>(std::floor(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, (whole / 60) % 60, whole % 60);
    return text;
}

void UIBarCooldown::StopTimer() {
    StopRoutine(counter_);
    counter_ = {};
}

void UIBarCooldown::Hide() {
    if (fill_.IsActive()) {
        fill_.Kill();
    }
    StopTimer();
    Visible(false);
}

void UIBarCooldown::Visible(bool visible) {
    if (engine::GameObject* object = panel.Get()) {
        object->SetActive(visible);
    }
}

std::string UIBarCooldown::CounterText() const {
    const engine::Text* label = counter.Get();
    return label != nullptr ? label->text() : std::string();
}

bool UIBarCooldown::IsShown() const {
    const engine::GameObject* object = panel.Get();
    return object != nullptr && object->activeSelf();
}

}  // namespace MetaWorld
