/*
 * Copies the goal widget's sprite and current count once at each enabling; without a widget, the
 * picture and text stay as they were.
 */
#include "puzzle/ui/unfinished_goals_view.h"

#include <string>

#include "puzzle/ui/ui_task_info.h"

namespace InGame {

void UnfinishedGoalsView::OnEnable() {
    const UITaskInfo* goal = UITaskInfo::Instance();
    if (goal == nullptr) {
        return;
    }
    if (engine::Image* image = _viewImage.Get(); image != nullptr && goal->icon.Get() != nullptr) {
        image->SetSprite(goal->icon.Get()->sprite());
    }
    if (engine::Text* text = _countLeftText.Get()) {
        text->SetText(std::to_string(goal->currentCount));
    }
}

}  // namespace InGame
