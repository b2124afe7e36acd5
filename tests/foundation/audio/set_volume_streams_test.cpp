/*
 * Puts a slider and a SetVolumeStreams on one object and follows the volume both ways. The stored
 * preferences are written before StartAudio, the first Step brings the value to the slider, and
 * SetValue then carries a new one back into the preferences and AudioSettings.
 */
#include "foundation/audio/set_volume_streams.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "foundation/audio/audio_settings.h"
#include "tests/support/audio_rig.h"

namespace Audio {
namespace {

class SetVolumeStreamsTest : public hayloft::testing::AudioTest {};

TEST_F(SetVolumeStreamsTest, TheSliderShowsAndStoresItsGroupsVolume) {
    engine::Preferences::SetFloat("music_vol", 0.3f);
    engine::Preferences::SetFloat("sounds_vol", 0.7f);
    StartAudio();
    struct Case {
        StreamGroup group;
        float shown;
        const char* key;
    };
    for (const Case& c :
         {Case{StreamGroup::Music, 0.3f, "music_vol"}, Case{StreamGroup::Voice, 0.7f, "sounds_vol"}}) {
        SCOPED_TRACE(c.key);
        auto* object = engine::GameObject::Create("Volume");
        auto* slider = object->AddComponent<engine::Slider>();
        object->AddComponent<SetVolumeStreams>()->group = c.group;
        Step();
        EXPECT_FLOAT_EQ(slider->value(), c.shown);
        slider->SetValue(0.5f);
        // The fallback of -1 differs from 0.5, so a key that was not stored fails here.
        EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(c.key, -1.0f), 0.5f);
    }
    EXPECT_FLOAT_EQ(AudioSettings::GetMusicVol(), 0.5f);
    EXPECT_FLOAT_EQ(AudioSettings::GetSoundsVol(), 0.5f);
}

}  // namespace
}  // namespace Audio
