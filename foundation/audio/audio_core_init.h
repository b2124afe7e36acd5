#pragma once

#include "engine/core/component.h"

namespace Audio {

// Prepares the audio core when created: reads the audio settings, makes its own object the carrier
// of the pooled sources and loads the clips. Put it on an object that lives for the whole run; the
// pool makes a carrier of its own should this one go.
class AudioCoreInit final : public engine::Component {
  private:
    void Awake() override;
};

}  // namespace Audio
