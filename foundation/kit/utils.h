#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/math/color.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "foundation/kit/scriptable_object_base.h"

namespace Kestrin {

// Small utilities of the persisted data assets: a database loaded from the resources by its type
// name, and one-liners for tools and the puzzle.
class Utils {
  public:
    // The data asset of type T with its editor data from the resources at "Databases/" followed by
    // T's name without its namespace (Databases/ShopItemsDatabase); null when there is no such
    // resource or it is no JSON object (the caller decides what to do).
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> GetAsset2() {
        const auto json = engine::Resources::LoadJson(ResourcePath(typeid(T)));
        if (!json || !json->is_object()) {
            return nullptr;
        }
        auto asset = std::make_unique<T>();
        static_cast<ScriptableObjectBase&>(*asset).FromJson(*json);
        return asset;
    }
    // "Databases/" and the type's name without its namespace.
    [[nodiscard]] static std::string ResourcePath(const std::type_info& type);

    // The game runs as on a phone.
    [[nodiscard]] static bool IsMobilePlatform() { return true; }

    // --- Inspector tints (engine::GUI): no code of the game calls them
    static void ChangeColor(engine::Color color);
    // Green for an unset field (-10), else yellow when the value is the default, green otherwise.
    static void CheckColor(float value, float defaultValue);
    // Yellow when the two flags differ, green when they are equal.
    static void CheckColor(bool value, bool value2);

    // Kills the tween without completing it; nothing for a missing or dead tween.
    static void StopTween(engine::Tween tween);
};

}  // namespace Kestrin
