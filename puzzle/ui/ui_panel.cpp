/*
 * Keeps one flag per world, not a count of open panels: the base Show sets it and the base Hide
 * clears it, whichever panel calls them.
 */
#include "puzzle/ui/ui_panel.h"

#include "engine/core/per_world.h"

namespace InGame {
namespace {
engine::PerWorld<bool> g_isShowing;
}  // namespace

bool UIPanel::IsShowing() {
    return *g_isShowing;
}

void UIPanel::SetShowing(bool value) {
    *g_isShowing = value;
}

void UIPanel::Start() {
    SetShowing(false);
}

void UIPanel::CheckResult(MetaWorld::Services::PanelsNames shown) {
    if (shown == name) {
        Show();
    }
}

void UIPanel::Show() {
    SetShowing(true);
}

void UIPanel::Hide() {
    SetShowing(false);
}

}  // namespace InGame
