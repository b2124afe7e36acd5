/*
 * Appends "Down" to the names of Cow and Truck and leaves others unchanged.
 */
#include "puzzle/ui/goal_sprite.h"

namespace InGame {

std::string GoalSprite(TCars goal) {
    switch (goal) {
        case TCars::Cow:
        case TCars::Truck:
            return ToString(goal) + "Down";
        default:
            return ToString(goal);
    }
}

}  // namespace InGame
