/*
 * Picks one special goal when the game starts and then re-reads the goal counters in every Update
 * to refresh the number. Initialization sets the goal, its maximum, icon and visibility;
 * ChangeCounter follows the counts afterwards. While couterName is None, Update does no counting.
 */
#include "puzzle/ui/ui_task_info.h"

#include <string>

#include "engine/core/per_world.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/ui/goal_sprite.h"

namespace InGame {
namespace {
engine::PerWorld<engine::Ref<UITaskInfo>> g_instance;

// The special goals in the order the widget looks for one.
constexpr TCars kGoals[] = {TCars::Cow,  TCars::Airplane, TCars::Truck,
                            TCars::Snow, TCars::Grass,    TCars::BrokenCar};

// A goal without a counter counts as 0, so the loops pass over it.
int CountOf(TCars type) {
    const TransportCounter* goal = CounterController::Get(type);
    return goal != nullptr ? goal->count : 0;
}
}  // namespace

UITaskInfo* UITaskInfo::Instance() {
    return g_instance->Get();
}

void UITaskInfo::Awake() {
    *g_instance = this;
}

void UITaskInfo::OnEnable() {
    onStart_ = GameController::OnStartGame().Subscribe([this] { Initialization(); });
}

void UITaskInfo::OnDisable() {
    onStart_.Reset();
}

void UITaskInfo::Update() {
    if (couterName != TCars::None) {
        ChangeCounter();
    }
}

void UITaskInfo::Initialization() {
    currentCount = 0;
    maxCount = 0;
    couterName = TCars::None;
    if (CounterController::GetIsSpecial()) {
        for (const TCars goal : kGoals) {
            if (CountOf(goal) > 0) {
                couterName = goal;
                const TransportCounter* counted = CounterController::Get(goal);
                // The truck counts as a single goal whatever its counter holds. Grass takes its
                // full total, since its text shows progress against it; the others take what is
                // left now.
                maxCount = goal == TCars::Truck ? 1 : goal == TCars::Grass ? counted->max : counted->count;
                break;
            }
        }
    }
    // Grass may start partly done, so its current count is read apart from the maximum.
    currentCount = couterName == TCars::Grass ? CountOf(TCars::Grass) : maxCount;
    if (engine::Image* picture = icon.Get(); picture != nullptr && couterName != TCars::None) {
        picture->SetSprite(GoalSprite(couterName));
    }
    ChangeTextField();
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(maxCount > 0);
    }
}

void UITaskInfo::ChangeCounter() {
    currentCount = 0;
    // Stops at the first goal with something left; when none has, the count stays 0.
    for (const TCars goal : kGoals) {
        if (const int count = CountOf(goal); count > 0) {
            currentCount = goal == TCars::Truck ? 1 : count;
            // The next goal shows under its own icon, not the last one's.
            if (goal != couterName && couterName != TCars::Grass) {
                couterName = goal;
                if (engine::Image* picture = icon.Get()) {
                    picture->SetSprite(GoalSprite(goal));
                }
            }
            break;
        }
    }
    ChangeTextField();
}

void UITaskInfo::ChangeTextField() {
    engine::Text* text = counter.Get();
    if (text == nullptr) {
        return;
    }
    if (couterName == TCars::Grass) {
        // Grass counts up, the others count down: with a maximum of 20 and 12 left, this shows
        // 8/20.
        text->SetText(std::to_string(maxCount - currentCount) + "/" + std::to_string(maxCount));
    } else {
        text->SetText(std::to_string(currentCount));
    }
}

}  // namespace InGame
