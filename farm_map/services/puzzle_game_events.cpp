#include "farm_map/services/puzzle_game_events.h"

namespace MetaWorld::Services {

const char* ToString(PanelsNames value) {
    switch (value) {
        case PanelsNames::None:
            return "None";
        case PanelsNames::Win:
            return "Win";
        case PanelsNames::Lose:
            return "Lose";
        case PanelsNames::Settings:
            return "Settings";
        case PanelsNames::Boosters:
            return "Boosters";
        case PanelsNames::Tasks:
            return "Tasks";
        case PanelsNames::PreviewTask:
            return "PreviewTask";
    }
    return "?";
}

}  // namespace MetaWorld::Services
