/*
 * Forwards the immediate-mode tint to the current UI system, which holds it.
 */
#include "engine/ui/gui.h"

#include "engine/ui/ui_system.h"

namespace engine {

Color GUI::color() {
    return UiSystem::Current().guiColor();
}

void GUI::SetColor(Color color) {
    UiSystem::Current().SetGuiColor(color);
}

}  // namespace engine
