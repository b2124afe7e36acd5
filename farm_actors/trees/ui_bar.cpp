/*
 * Drives one timed run of the work bar with a single tween, twn, which all methods share.
 * StartCooldawn tweens the slider to 1, or an empty float when there is no slider, and hangs the
 * same start and end steps on either. EndedCooldawn and OnDisable cut a run short, the first with
 * a callback of its own and the second with none.
 */
#include "farm_actors/trees/ui_bar.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace MetaWorld {

void UIBar::SetParts(engine::GameObject* panelObject, engine::Image* fillerImage, engine::Slider* bar) {
    panel = panelObject;
    filler = fillerImage;
    slider = bar;
}

void UIBar::StartCooldawn(engine::Color /*color*/, float startValue, float time, std::function<void()> callback) {
    if (twn.IsActive()) {
        twn.Kill();
    }
    engine::Slider* bar = slider.Get();
    if (bar != nullptr) {
        bar->SetValue(startValue);
    }
    const auto onStart = [this] {
        if (engine::Image* image = filler.Get()) {
            image->SetColor(engine::Color::white());
        }
        if (engine::GameObject* shown = panel.Get()) {
            shown->SetActive(true);
        }
    };
    // The panel is hidden before the callback, so a run that the callback starts on this bar
    // doesn't have its panel hidden by the old one.
    const auto onComplete = [this, done = std::move(callback)] {
        if (engine::GameObject* shown = panel.Get()) {
            shown->SetActive(false);
        }
        if (done) {
            done();
        }
    };
    if (bar != nullptr) {
        const engine::Ref<engine::Slider> ref(bar);
        // Getter and setter look the slider up on each use, since it may go during the run; a
        // missing one reads as 1, the end value. A negative time counts as 0. From 0.25 over 2
        // seconds, the slider stands at 0.625 after 1 second.
        twn = engine::Tweens::To(
            std::function<float()>([ref] {
                const engine::Slider* s = ref.Get();
                return s != nullptr ? s->value() : 1.0f;
            }),
            std::function<void(float)>([ref](float v) {
                if (engine::Slider* s = ref.Get()) {
                    s->SetValue(v);
                }
            }),
            1.0f, std::max(time, 0.0f));
        twn.SetLink(bar);
    } else {
        // No slider to show it: the work still takes its time and ends.
        twn = engine::Tweens::Float(0.0f, 1.0f, std::max(time, 0.0f), [](float) {});
        twn.SetLink(this);
    }
    twn.SetEase(engine::Ease::Linear).OnStart(onStart).OnComplete(onComplete);
}

void UIBar::EndedCooldawn(const std::function<void()>& callback) {
    // Killed first, so IsRunning is already false when the callback runs.
    if (twn.IsActive()) {
        twn.Kill();
    }
    if (callback) {
        callback();
    }
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
}

void UIBar::OnDisable() {
    // A bar switched off with its item ends its run without the callback; the dog hears of the
    // item's end through the item itself.
    if (twn.IsActive()) {
        twn.Kill();
    }
}

}  // namespace MetaWorld
