/*
 * Pins the clip name that each listed role of SoundsSfx returns, and follows an empty name from
 * the random pick into AudioController. The names are compared as exact strings, so renaming a
 * clip means changing the row here too.
 */
#include "foundation/audio/sounds_sfx.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/kit/y_extensions.h"
#include "tests/support/audio_rig.h"

namespace Audio {
namespace {

class SoundsSfxTest : public hayloft::testing::AudioTest {};

TEST_F(SoundsSfxTest, EachRoleNamesItsClip) {
    struct Case {
        // The roles are called through plain function pointers, so a row can hold only a static
        // function without arguments.
        std::string (*role)();
        const char* clip;
    };
    const Case cases[] = {
        {&SoundsSfx::ButtonClick, "button_click_01"},
        {&SoundsSfx::FlySeed, "meta_fly_grainpower_01"},
        {&SoundsSfx::FlyCurrencySourceToUI, "fly_object_01"},
        {&SoundsSfx::TaskReceive, "task_receive_01"},
        {&SoundsSfx::TaskComplete, "task_complete_01"},
        {&SoundsSfx::InGameComplete, "ingame_level_complete_01"},
        {&SoundsSfx::InGameArrow, "ingame_map_spawn_item_01"},
        {&SoundsSfx::InGameShowMap, "ingame_map_showup_01"},
        {&SoundsSfx::UICardShow, "ingame_ui_itemup_01"},
        {&SoundsSfx::InGameCarDirectionSwitch, "ingame_item_turn_01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.role(), c.clip);
    }
}

TEST_F(SoundsSfxTest, AnEmptyListGivesNoNameAndThePlayIsLoggedNotMade) {
    StartAudio();
    const std::string name = Zeth::YExtensions::RandomOne(std::vector<std::string>{});
    EXPECT_TRUE(name.empty());
    // An empty name gives a result of 0 and a log line; the test goes on running after it.
    EXPECT_FLOAT_EQ(AudioController::PlaySound(name, StreamGroup::FX), 0.0f);
    EXPECT_TRUE(log().Contains("Play sound called with null argument"));
}

}  // namespace
}  // namespace Audio
