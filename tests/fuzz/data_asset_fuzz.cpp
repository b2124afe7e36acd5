// Feeds arbitrary bytes to the data-asset readers: the persisted asset file (one string record
// holding JSON) and the JSON of the object catalogue, the merge rules, the debug settings, the sprites
// and the animations. Nothing may crash, hang or leak, whatever the nesting or the values.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/skeleton_data.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/serial/json_text.h"
#include "farm_map/data/meta_game_objects.h"
#include "farm_map/merge/merge_data.h"
#include "foundation/kit/debug_utility_settings.h"
#include "foundation/kit/scriptable_object_base.h"

namespace {

void ReadAsset(const nlohmann::json& json) {
    (void)MetaWorld::MetaGameObjects::FromJson(json);
    (void)MetaWorld::MergeSystem::MergeData::FromJson(json);
    (void)DebugUtility::DebugUtilitySettings::FromJson(json);
    (void)engine::SpriteCatalogue::FromJson(json);
    (void)engine::SkeletonData::FromJson(json, "fuzz");
    (void)engine::AnimatorController::FromJson(json, "fuzz");
    (void)engine::JsonExcerpt(json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = engine::Log::SetSink([](const engine::LogEntry&) {});
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    if (const auto json = Kestrin::ScriptableObjectBase::ParseFile(bytes, &problem)) {
        ReadAsset(*json);
    }
    if (const auto json = engine::ParseJson(bytes, &problem)) {
        ReadAsset(*json);
    }
    return 0;
}
