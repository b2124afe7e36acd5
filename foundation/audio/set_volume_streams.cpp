/*
 * Ties a slider to the stored music or sounds volume in both directions. Awake finds the slider,
 * OnEnable listens to it, Start shows the stored value and OnDisable stops listening.
 */
#include "foundation/audio/set_volume_streams.h"

#include "engine/ui/slider.h"
#include "foundation/audio/audio_settings.h"

namespace Audio {

void SetVolumeStreams::SetVolume(float value) {
    if (group == StreamGroup::Music) {
        AudioSettings::SetMusicVol(value);
    } else {
        AudioSettings::SetSoundsVol(value);
    }
}

void SetVolumeStreams::UpdateSlider() {
    if (engine::Slider* slider = slider_.Get()) {
        // Setting the value with notification would come back through SetVolume and store what was
        // just read.
        slider->SetValueWithoutNotify(group == StreamGroup::Music ? AudioSettings::GetMusicVol()
                                                                  : AudioSettings::GetSoundsVol());
    }
}

void SetVolumeStreams::Awake() {
    slider_ = GetComponent<engine::Slider>();
}

void SetVolumeStreams::OnEnable() {
    if (engine::Slider* slider = slider_.Get()) {
        changed_ = slider->onValueChanged().Subscribe([this](float value) { SetVolume(value); });
    }
}

void SetVolumeStreams::OnDisable() {
    changed_.Reset();
}

void SetVolumeStreams::Start() {
    UpdateSlider();
}

}  // namespace Audio
