#include "foundation/ui/window_type.h"

#include <array>
#include <string_view>

namespace GUIManager {

std::string ToString(WindowType type) {
    static constexpr std::array<std::string_view, 17> kNames{
        "Start",        "Intro",       "Pause",    "Gameplay", "Win",           "Loss",
        "MiniGameplay", "Currency",    "Fps",      "Load",     "ShopWindow",    "PlayerHelper",
        "QuickAction",  "PlayerTasks", "Settings", "TopBar",   "ParcelDelivery"};
    const int value = static_cast<int>(type);
    if (value < 0 || value >= static_cast<int>(kNames.size())) {
        return std::to_string(value);
    }
    return std::string(kNames[static_cast<size_t>(value)]);
}

}  // namespace GUIManager
