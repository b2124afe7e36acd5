/*
 * Writes a task's texts and icon into its widget and switches the widget's root on or off,
 * skipping any reference that is empty.
 */
#include "features/tasks/task_view.h"

namespace MetaWorld::TasksSystem {

void TaskView::SetText(const std::string& description, const std::string& progress, bool activeView) {
    if (engine::Text* text = textComponent.Get()) {
        text->SetText(progress);
    }
    if (engine::Text* text = textDescriptionComponent.Get()) {
        text->SetText(description);
    }
    // activeView reaches only the root; both texts are written either way, so a hidden widget
    // still holds the latest values.
    if (engine::GameObject* widget = root.Get()) {
        widget->SetActive(activeView);
    }
}

void TaskView::SetIcon(const std::string& sprite, bool activeView) {
    if (engine::Image* image = iconImage.Get()) {
        image->SetSprite(sprite);
    }
    if (engine::GameObject* widget = root.Get()) {
        widget->SetActive(activeView);
    }
}

void TaskView::Hide() {
    if (engine::GameObject* widget = root.Get()) {
        widget->SetActive(false);
    }
}

}  // namespace MetaWorld::TasksSystem
