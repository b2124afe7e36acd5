/*
 * Moves three graphics settings between the stored preferences and the engine. A save writes the
 * preference alone and a set changes the engine alone, so a choice that must both last and show at
 * once needs both calls.
 */
#include "foundation/kit/quality_prefs.h"

#include "engine/core/application.h"
#include "engine/render/quality_settings.h"
#include "engine/storage/preferences.h"

namespace Zeth::QualitySettings {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr int kDefaultVSyncCount = 1;
constexpr int kDefaultTextureLimit = 0;

}  // namespace

// Each value goes from its load straight into its set and nothing is written: a player who never
// chose has no stored value, and a later change of the defaults here still reaches them.
void QualityPrefs::QualityPrefsInit() {
    SetMasterTextureLimit(LoadMasterTextureLimitPrefs());
    SetVSyncCount(LoadVSyncCountPrefs());
    SetTargetFrameRate(LoadTargetFrameRatePrefs());
}

int QualityPrefs::LoadTargetFrameRatePrefs() {
    return engine::Preferences::GetInt(LimitFPS, kDefaultFrameRate);
}

void QualityPrefs::SaveTargetFrameRatePrefs(int targetFrameRate) {
    engine::Preferences::SetInt(LimitFPS, targetFrameRate);
}

void QualityPrefs::SetTargetFrameRate(int targetFrameRate) {
    engine::Application::SetTargetFrameRate(targetFrameRate);
}

int QualityPrefs::LoadVSyncCountPrefs() {
    return engine::Preferences::GetInt(VSyncCount, kDefaultVSyncCount);
}

void QualityPrefs::SaveVSyncCountPrefs(int value) {
    engine::Preferences::SetInt(VSyncCount, value);
}

void QualityPrefs::SetVSyncCount(int value) {
    engine::QualitySettings::SetVSyncCount(value);
}

int QualityPrefs::LoadMasterTextureLimitPrefs() {
    return engine::Preferences::GetInt(MasterTextureLimit, kDefaultTextureLimit);
}

void QualityPrefs::SaveMasterTextureLimitPrefs(int value) {
    engine::Preferences::SetInt(MasterTextureLimit, value);
}

void QualityPrefs::SetMasterTextureLimit(int value) {
    engine::QualitySettings::SetMasterTextureLimit(value);
}

}  // namespace Zeth::QualitySettings
