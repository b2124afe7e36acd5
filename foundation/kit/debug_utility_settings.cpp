/*
 * Starts from the defaults and overwrites a field only when the asset holds a value of the right
 * type, so bad data still leaves a usable result.
 */
#include "foundation/kit/debug_utility_settings.h"

#include "engine/platform/log.h"
#include "engine/serial/json_text.h"

namespace DebugUtility {

DebugUtilitySettings DebugUtilitySettings::FromJson(const nlohmann::json& asset) {
    DebugUtilitySettings settings;
    if (!asset.is_object()) {
        engine::Log::Warning("Data asset \"DebugSettings\" is not an object; the defaults are kept");
        return settings;
    }
    if (const auto found = asset.find("debugGameObject"); found != asset.end()) {
        // Checked first because get<bool> throws on any other type: 1 or "true" is reported and
        // leaves false. An absent field is skipped silently.
        if (found->is_boolean()) {
            settings.debugGameObject = found->get<bool>();
        } else {
            engine::Log::Warning("Data asset \"DebugSettings\": bad value of 'debugGameObject': " +
                                 engine::JsonExcerpt(*found) + "; the default is kept");
        }
    }
    return settings;
}

}  // namespace DebugUtility
