#pragma once

#include <string>

namespace GUIManager {

// The kinds of the farm's windows. The numbers are fixed: append only.
enum class WindowType : int {
    Start = 0,
    Intro = 1,
    Pause = 2,
    Gameplay = 3,
    Win = 4,
    Loss = 5,
    MiniGameplay = 6,
    Currency = 7,
    Fps = 8,
    Load = 9,
    ShopWindow = 10,
    PlayerHelper = 11,
    QuickAction = 12,
    PlayerTasks = 13,
    Settings = 14,
    TopBar = 15,
    ParcelDelivery = 16,
};

// The member's name, or its number for a value outside the enumeration.
[[nodiscard]] std::string ToString(WindowType type);

}  // namespace GUIManager
