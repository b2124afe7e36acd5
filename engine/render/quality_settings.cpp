#include "engine/render/quality_settings.h"

#include "engine/core/per_world.h"

namespace engine {
namespace {

// The running world's, as the game set them.
PerWorld<int> g_vSyncCount{QualitySettings::kDefaultVSyncCount};
PerWorld<int> g_masterTextureLimit{0};

}  // namespace

int QualitySettings::vSyncCount() {
    return *g_vSyncCount;
}

void QualitySettings::SetVSyncCount(int value) {
    *g_vSyncCount = value;
}

int QualitySettings::masterTextureLimit() {
    return *g_masterTextureLimit;
}

void QualitySettings::SetMasterTextureLimit(int value) {
    *g_masterTextureLimit = value;
}

}  // namespace engine
