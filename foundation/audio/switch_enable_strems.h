#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/ui/image.h"
#include "foundation/audio/stream_group.h"

namespace Audio {

// A settings-screen switch of the music (Music group) or the sounds (any other), showing its
// state on the image of its own object; a button on the same object flips it.
class SwitchEnableStrems final : public engine::Component {
  public:
    // Flips the switch in the settings, then shows it.
    void SetEnable();
    // The enable sprite when on, the disable sprite when off; without both sprites, green when on
    // and red when off.
    void UpdateBttn();

    StreamGroup group = StreamGroup::FX;  // scene data; default FX
    std::string enableSprite;             // scene data; none by default
    std::string disableSprite;            // scene data; none by default

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    engine::Ref<engine::Image> image_;
    engine::Subscription click_;
};

}  // namespace Audio
