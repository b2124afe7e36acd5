#pragma once

#include <string>
#include <vector>

namespace Audio {

// The clip names that code plays by role. Each role returns one name of its list, chosen at random
// (an empty list gives an empty name, which the audio core logs and plays nothing for). Callers
// play the name in the FX group.
class SoundsSfx {
  public:
    static inline const std::vector<std::string> ButtonClickClips{"button_click_01"};
    static inline const std::vector<std::string> FlySeedClips{"meta_fly_grainpower_01"};
    static inline const std::vector<std::string> FlyCurrencySourceToUIClips{"fly_object_01"};
    static inline const std::vector<std::string> TaskReceiveClips{"task_receive_01"};
    static inline const std::vector<std::string> TaskCompleteClips{"task_complete_01"};
    static inline const std::vector<std::string> InGameCompleteClips{"ingame_level_complete_01"};
    static inline const std::vector<std::string> InGameArrowClips{"ingame_map_spawn_item_01"};
    static inline const std::vector<std::string> InGameShowMapClips{"ingame_map_showup_01"};
    static inline const std::vector<std::string> UICardShowClips{"ingame_ui_itemup_01"};
    static inline const std::vector<std::string> InGameCarDirectionSwitchClips{"ingame_item_turn_01"};

    [[nodiscard]] static std::string ButtonClick();
    [[nodiscard]] static std::string FlySeed();
    [[nodiscard]] static std::string FlyCurrencySourceToUI();
    [[nodiscard]] static std::string TaskReceive();
    [[nodiscard]] static std::string TaskComplete();
    [[nodiscard]] static std::string InGameComplete();
    [[nodiscard]] static std::string InGameArrow();
    [[nodiscard]] static std::string InGameShowMap();
    [[nodiscard]] static std::string UICardShow();
    [[nodiscard]] static std::string InGameCarDirectionSwitch();
};

}  // namespace Audio
