#pragma once

#include <string>

namespace InGame {

// What the booster bar and the purchase panel show of one booster, and what it costs.
struct SettingsBooster {
    std::string ico;  // sprite of the button and the purchase panel
    int count = 3;    // how many one purchase adds
    int price = 90;   // crystals, shown and charged
    std::string description;
    std::string title;

    bool operator==(const SettingsBooster&) const = default;
};

}  // namespace InGame
