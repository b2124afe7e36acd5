#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/ui/slider.h"
#include "foundation/audio/stream_group.h"

namespace Audio {

// A settings-screen slider of the music volume (Music group) or the sounds volume (any other),
// on the slider of its own object.
class SetVolumeStreams final : public engine::Component {
  public:
    // Stores the volume in the settings; bound to the slider's change.
    void SetVolume(float value);
    // Shows the stored volume, without reporting a change.
    void UpdateSlider();

    StreamGroup group = StreamGroup::FX;  // scene data; default FX

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    engine::Ref<engine::Slider> slider_;
    engine::Subscription changed_;
};

}  // namespace Audio
