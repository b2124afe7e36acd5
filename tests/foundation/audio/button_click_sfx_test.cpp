/*
 * Taps a button that carries the click sound component and counts the effect sources playing the
 * click.
 */
#include "foundation/audio/button_click_sfx.h"

#include <gtest/gtest.h>

#include "tests/support/audio_rig.h"

namespace Audio {
namespace {

class ButtonClickSfxTest : public hayloft::testing::AudioTest {};

TEST_F(ButtonClickSfxTest, OneClickSoundPerClickHoweverOftenTheButtonWasHidden) {
    StartAudio();
    engine::Button* button = MakeButton("Play", MakeCanvas("Hud")->gameObject(), {540, 300}, {200, 100});
    button->gameObject().AddComponent<ButtonClickSfx>();
    Step();
    // Each round disables and enables the component. If enabling added a listener that disabling
    // didn't remove, the single tap below would start several sounds.
    for (int i = 0; i < 3; ++i) {
        button->gameObject().SetActive(false);
        button->gameObject().SetActive(true);
    }
    Step();

    gestures().Tap({540, 300});
    const auto clicks = Playing(StreamGroup::FX, "button_click_01");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FLOAT_EQ(clicks.front()->volume(), 0.5f);
    gestures().Tap({540, 300});
    EXPECT_EQ(Playing(StreamGroup::FX, "button_click_01").size(), 2u);  // the first still sounds

    button->gameObject().SetActive(false);
    // The click lasts 0.35 s, so both earlier ones are over and the count below holds the new tap
    // alone.
    RunFor(1.0);
    button->gameObject().SetActive(true);
    gestures().Tap({540, 300});
    EXPECT_EQ(Playing(StreamGroup::FX, "button_click_01").size(), 1u);
}

}  // namespace
}  // namespace Audio
