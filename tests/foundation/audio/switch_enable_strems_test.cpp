/*
 * Taps a button that carries a SwitchEnableStrems and compares the flag in AudioSettings with what
 * the image shows. One row gives the switch two sprites, the other leaves them unset and expects a
 * colour instead. Group and sprites are set before the Step that precedes the first check.
 */
#include "foundation/audio/switch_enable_strems.h"

#include <gtest/gtest.h>

#include "foundation/audio/audio_settings.h"
#include "tests/support/audio_rig.h"

namespace Audio {
namespace {

class SwitchEnableStremsTest : public hayloft::testing::AudioTest {};

TEST_F(SwitchEnableStremsTest, ATapFlipsItsSwitchAndTheImageShowsIt) {
    StartAudio();
    struct Case {
        StreamGroup group;
        bool sprites;
    };
    const Case cases[] = {{StreamGroup::Music, true}, {StreamGroup::FX, false}};
    engine::Canvas* canvas = MakeCanvas("Settings");
    for (const Case& c : cases) {
        SCOPED_TRACE(StreamGroupName(c.group));
        engine::Button* button = MakeButton("Switch", canvas->gameObject(), {540, 300}, {200, 100});
        auto* image = button->GetComponent<engine::Image>();
        auto* toggle = button->gameObject().AddComponent<SwitchEnableStrems>();
        toggle->group = c.group;
        if (c.sprites) {
            toggle->enableSprite = "sound_on";
            toggle->disableSprite = "sound_off";
        }
        Step();
        auto isOn = [&] {
            return c.group == StreamGroup::Music ? AudioSettings::IsMusicEnabled()
                                                 : AudioSettings::IsSoundsEnabled();
        };
        // Each round checks first and taps afterwards, so the three taps leave the switch off; the
        // next row begins at true because it reads the other flag.
        for (bool expectOn : {true, false, true}) {
            EXPECT_EQ(isOn(), expectOn);
            if (c.sprites) {
                EXPECT_EQ(image->sprite(), expectOn ? "sound_on" : "sound_off");
            } else {
                EXPECT_EQ(image->color(), expectOn ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
            }
            gestures().Tap({540, 300});
        }
        // The next row puts its button on the same spot, so this one has to be gone before that is
        // tapped.
        engine::Destroy(&button->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace Audio
