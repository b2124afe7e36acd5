#pragma once

#include <memory>

#include "engine/core/per_world.h"
#include "foundation/kit/debug_utility_settings.h"

namespace DebugUtility {

// The debug switches in force: the game's "DebugSettings" asset once it has been loaded.
class DebugUtilityPrefs {
  public:
    // Debug-only objects stay in the scenes; false until the settings are loaded.
    [[nodiscard]] static bool DebugGameObject() {
        return *settings_ != nullptr && (*settings_)->debugGameObject;
    }
    // The loader of the data assets hands them over (null when they are dropped).
    static void SetSettings(std::shared_ptr<const DebugUtilitySettings> settings) {
        *settings_ = std::move(settings);
    }

  private:
    static inline engine::PerWorld<std::shared_ptr<const DebugUtilitySettings>> settings_;
};

}  // namespace DebugUtility
