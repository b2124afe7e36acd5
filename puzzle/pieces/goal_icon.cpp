/*
 * Gives departing pieces a flight target and lifts them above the board. Without a widget the
 * target is the piece's own place, so a flight can still run to its end and finish the piece.
 */
#include "puzzle/pieces/goal_icon.h"

#include "engine/render/sprite_renderer.h"
#include "puzzle/ui/ui_task_info.h"

namespace InGame {

engine::Vector2 GoalIcon::Position(const engine::Transform& piece) {
    const UITaskInfo* widget = UITaskInfo::Instance();
    const engine::Vector3 at = widget != nullptr ? widget->transform().position() : piece.position();
    return {at.x, at.y};
}

void GoalIcon::LiftAboveBoard(engine::GameObject& piece) {
    for (engine::SpriteRenderer* picture : piece.GetComponentsInChildren<engine::SpriteRenderer>()) {
        picture->SetSortingLayerName("UI");
    }
}

}  // namespace InGame
