#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace MetaWorld::TasksSystem {

// The widget of one task slot on the farm screen: the task's icon, its description and its progress.
// Hidden until a slot takes it and while its slot runs no task.
class TaskView final : public engine::Component {
  public:
    // Shows the widget (the whole of it with activeView, else only the description).
    void SetText(const std::string& description, const std::string& progress, bool activeView);
    void SetIcon(const std::string& sprite, bool activeView);
    void Hide();

    engine::Ref<engine::GameObject> root;  // the widget's picture
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> textComponent;  // the progress, "2/5"
    engine::Ref<engine::Text> textDescriptionComponent;
    int Index = -1;  // the slot's contextIndex; -1 while free

  private:
    void Awake() override { Hide(); }
};

}  // namespace MetaWorld::TasksSystem
