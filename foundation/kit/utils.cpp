/*
 * Builds resource paths from type names, tints inspector fields by their value, and kills tweens
 * through TweenHelper. Both CheckColor forms end in ChangeColor.
 */
#include "foundation/kit/utils.h"

#include "engine/core/type_name.h"
#include "engine/ui/gui.h"
#include "foundation/kit/tween_helper.h"

namespace Kestrin {
namespace {

constexpr float kUnsetField = -10.0f;  // how an inspector marks a field nobody has set

}  // namespace

std::string Utils::ResourcePath(const std::type_info& type) {
    const std::string name = engine::detail::TypeName(type);
    // Cuts after the last "::", so Kestrin::Shop gives Databases/Shop; a name without one is used
    // whole.
    const size_t colons = name.rfind("::");
    return "Databases/" + (colons == std::string::npos ? name : name.substr(colons + 2));
}

void Utils::ChangeColor(engine::Color color) {
    engine::GUI::SetColor(color);
}

void Utils::CheckColor(float value, float defaultValue) {
    // Tested first, so an unset field is green even when its default is -10 as well.
    if (value == kUnsetField) {
        ChangeColor(engine::Color::green());
        return;
    }
    ChangeColor(value == defaultValue ? engine::Color::yellow() : engine::Color::green());
}

void Utils::CheckColor(bool value, bool value2) {
    ChangeColor(value != value2 ? engine::Color::yellow() : engine::Color::green());
}

void Utils::StopTween(engine::Tween tween) {
    TweenHelper::TweenKill(tween);
}

}  // namespace Kestrin
