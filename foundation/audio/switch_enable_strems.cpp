/*
 * Flips the stored music or sounds switch on a button click and paints the result on an image.
 * Awake caches the image, OnEnable and OnDisable start and end the click subscription, Start
 * paints the first state, and SetEnable repaints after each flip.
 */
#include "foundation/audio/switch_enable_strems.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_settings.h"

namespace Audio {
namespace {

bool IsOn(StreamGroup group) {
    return group == StreamGroup::Music ? AudioSettings::IsMusicEnabled() : AudioSettings::IsSoundsEnabled();
}

}  // namespace

void SwitchEnableStrems::SetEnable() {
    if (group == StreamGroup::Music) {
        AudioSettings::EnableMusic(!AudioSettings::IsMusicEnabled());
    } else {
        AudioSettings::EnableSounds(!AudioSettings::IsSoundsEnabled());
    }
    // The state is read back from the settings, so the image shows what is stored.
    UpdateBttn();
}

void SwitchEnableStrems::UpdateBttn() {
    engine::Image* image = image_.Get();
    if (image == nullptr) {
        return;
    }
    const bool on = IsOn(group);
    // One sprite alone is not enough: colours then serve both states, so the two looks never mix.
    if (enableSprite.empty() || disableSprite.empty()) {
        image->SetColor(on ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    } else {
        image->SetSprite(on ? enableSprite : disableSprite);
    }
}

void SwitchEnableStrems::Awake() {
    image_ = GetComponent<engine::Image>();
}

void SwitchEnableStrems::OnEnable() {
    if (auto* button = GetComponent<engine::Button>()) {
        click_ = button->onClick().Subscribe([this] { SetEnable(); });
    }
}

void SwitchEnableStrems::OnDisable() {
    click_.Reset();
}

void SwitchEnableStrems::Start() {
    UpdateBttn();
}

}  // namespace Audio
