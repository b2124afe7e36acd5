#pragma once

#include "engine/core/component.h"

namespace Zeth::QualitySettings {

// Names the texture limits for scene data; it has no behaviour.
class MasterTextureLimitView final : public engine::Component {
  public:
    enum class TextureLimit { FullRes = 0, HalfRes = 1, Quarter = 2, Eighth = 3 };

    TextureLimit textureLimit = TextureLimit::FullRes;
};

}  // namespace Zeth::QualitySettings
