/*
 * Plays a randomly picked clip when LevelController names the PreviewTask panel and ignores the
 * other panels. It listens only while the component is enabled.
 */
#include "puzzle/ui/in_game_sfx.h"

#include <string>
#include <vector>

#include "foundation/audio/audio_controller.h"
#include "foundation/kit/fast_random.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {
namespace {
const std::vector<std::string>& ShowMapClips() {
    static const std::vector<std::string> clips = {"ingame_map_showup_01"};
    return clips;
}
}  // namespace

void InGameSfx::OnEnable() {
    onShowPanel_ = LevelController::OnShowPanel().Subscribe([](MetaWorld::Services::PanelsNames shown) {
        if (shown != MetaWorld::Services::PanelsNames::PreviewTask) {
            return;
        }
        const std::vector<std::string>& clips = ShowMapClips();
        Zeth::FastRandom random;
        // The bound follows the list's size, so a clip added to the list joins the draw without a
        // change here.
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())));
        (void)Audio::AudioController::PlaySound(clips[pick], Audio::StreamGroup::FX, 1.0f);
    });
}

void InGameSfx::OnDisable() {
    onShowPanel_.Reset();
}

}  // namespace InGame
