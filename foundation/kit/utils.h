#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/resources.h"
#include "engine/tween/tween.h"

namespace Kestrin {

// Small helpers of the kit for the subsystems above it.
class Utils {
  public:
    // The data asset "Databases/" + T::TypeName read from the game's data into a new T (made with no
    // arguments, then filled by its ReadJson); null when the asset is missing or not a JSON object.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> GetAsset2() {
        const auto json = engine::Resources::LoadJson(std::string("Databases/") + T::TypeName);
        if (!json || !json->is_object()) {
            return nullptr;
        }
        auto asset = std::make_unique<T>();
        asset->ReadJson(*json);
        return asset;
    }

    // Kills the tween when one is given.
    static void StopTween(engine::Tween* tween) {
        if (tween != nullptr) {
            tween->Kill();
        }
    }
};

}  // namespace Kestrin
