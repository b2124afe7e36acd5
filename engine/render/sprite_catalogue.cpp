/*
 * Turns a JSON description of sprites into styles by name and hands them out for drawing. Load
 * fetches the asset and passes it to FromJson, which reads one style per object under "sprites";
 * ReadStyle mends bad fields with defaults instead of rejecting the entry. StyleFor looks in those
 * entries first, then among the placeholders already made, and makes a new placeholder last. Bad
 * input therefore ends in a log message and a usable style, not in a failure to draw.
 */
#include "engine/render/sprite_catalogue.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/serial/enum_names.h"
#include "engine/serial/json_text.h"

namespace engine {
namespace {

// One table serves both directions, ParseShape and ShapeName. A shape added to the enum needs a
// line here too, or its name cannot be parsed and ShapeName gives "rect" for it.
constexpr auto kShapes = MakeEnumNames<SpriteShape>({
    {SpriteShape::Rect, "rect"},
    {SpriteShape::RoundedRect, "rounded_rect"},
    {SpriteShape::Circle, "circle"},
    {SpriteShape::Diamond, "diamond"},
    {SpriteShape::Triangle, "triangle"},
    {SpriteShape::Hexagon, "hexagon"},
});

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Empty for anything but a finite number above zero, so a string, 0 or -2 is refused and the
// caller can warn.
std::optional<float> PositiveNumber(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || number <= 0.0) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// One entry, with every default visible; each bad field is mended and warned about once.
SpriteStyle ReadStyle(const nlohmann::json& entry, const std::string& where) {
    SpriteStyle style;
    auto warn = [&](const std::string& what) { Log::Warning(where + ": " + what); };

    if (const auto it = entry.find("shape"); it != entry.end()) {
        // The type is tested before get, which throws when asked for a string from another JSON
        // type. The same guard stands before the other string reads below.
        const auto shape =
            it->is_string() ? SpriteCatalogue::ParseShape(it->get<std::string>()) : std::nullopt;
        if (shape) {
            style.shape = *shape;
        } else {
            warn("unknown shape " + JsonExcerpt(*it) + "; drawn as a rect");
        }
    }

    const auto color = entry.find("color");
    // A missing color and an unreadable one both end in magenta but are worded apart in the log. A
    // null color counts as unreadable, while a null outline, text or size counts as left out.
    if (color == entry.end()) {
        warn("no color; drawn magenta");
        style.color = SpriteCatalogue::kPlaceholderColor;
    } else if (const auto parsed = color->is_string() ? SpriteCatalogue::ParseColor(color->get<std::string>())
                                                      : std::nullopt) {
        style.color = *parsed;
    } else {
        warn("bad color " + JsonExcerpt(*color) + " (#rrggbb or #rrggbbaa); drawn magenta");
        style.color = SpriteCatalogue::kPlaceholderColor;
    }

    if (const auto it = entry.find("outline"); it != entry.end() && !it->is_null()) {
        const auto parsed =
            it->is_string() ? SpriteCatalogue::ParseColor(it->get<std::string>()) : std::nullopt;
        if (parsed) {
            style.outline = *parsed;
        } else {
            warn("bad outline " + JsonExcerpt(*it) + "; drawn without one");
        }
    }

    // Reads one optional text field. On a missing, null or wrong value the target is left
    // untouched and so keeps its empty default, which means none.
    auto text = [&](const char* field, std::string& into) {
        if (const auto it = entry.find(field); it != entry.end() && !it->is_null()) {
            if (it->is_string()) {
                into = it->get<std::string>();
            } else {
                warn(std::string(field) + " " + JsonExcerpt(*it) + " is not text; drawn without one");
            }
        }
    };
    text("label", style.label);
    text("emoji", style.emoji);
    text("badge", style.badge);
    text("caption", style.caption);

    if (const auto it = entry.find("size"); it != entry.end() && !it->is_null()) {
        // A single number gives a square, so 2 becomes (2, 2), while [2, 3] becomes width 2 and
        // height 3. The element count is tested before the elements are indexed. When neither form
        // fits, size stays empty.
        if (const auto side = PositiveNumber(*it)) {
            style.size = Vector2(*side, *side);
        } else if (it->is_array() && it->size() == 2 && PositiveNumber((*it)[0]) &&
                   PositiveNumber((*it)[1])) {
            style.size = Vector2(*PositiveNumber((*it)[0]), *PositiveNumber((*it)[1]));
        } else {
            warn("bad size " + JsonExcerpt(*it) + " (a positive number or [width, height]); ignored");
        }
    }
    return style;
}

}  // namespace

std::optional<Color> SpriteCatalogue::ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    // Alpha starts at 1, so the short form, which has no fourth pair, comes out opaque.
    std::array<float, 4> channels = {0.0f, 0.0f, 0.0f, 1.0f};
    // Takes one pair of digits per turn: three turns for 7 characters, four for 9. Both lengths
    // are odd, so the second digit of a pair is always inside the text.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For "#ff8000" the pairs are 255, 128 and 0, giving 1.0, about 0.502 and 0.0.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<SpriteShape> SpriteCatalogue::ParseShape(std::string_view name) {
    return kShapes.Parse(name);
}

std::string_view SpriteCatalogue::ShapeName(SpriteShape shape) {
    return kShapes.NameOr(shape, "rect");
}

SpriteCatalogue SpriteCatalogue::FromJson(const nlohmann::json& json, std::string_view source) {
    SpriteCatalogue catalogue;
    const std::string file(source);
    const auto sprites = json.is_object() ? json.find("sprites") : json.end();
    if (!json.is_object() || sprites == json.end() || !sprites->is_object()) {
        Log::Error(file + ": no \"sprites\" object; every sprite is drawn as a placeholder");
        return catalogue;
    }
    for (const auto& [name, entry] : sprites->items()) {
        const std::string where = file + ": sprite '" + name + "'";
        // One bad entry is skipped and the rest are still read; its name then gets a placeholder
        // from StyleFor, like a name that was never listed.
        if (!entry.is_object()) {
            Log::Warning(where + " is not an object; drawn as a placeholder");
            continue;
        }
        catalogue.styles_.emplace(name, ReadStyle(entry, where));
    }
    return catalogue;
}

SpriteCatalogue SpriteCatalogue::Load() {
    std::string error;
    const auto json = Resources::LoadJson(kAssetPath, &error);
    if (!json) {
        Log::Error("no sprite catalogue (" + error + "); every sprite is drawn as a placeholder");
        return {};
    }
    return FromJson(*json);
}

const SpriteStyle* SpriteCatalogue::Find(std::string_view name) const {
    const auto it = styles_.find(name);
    return it != styles_.end() ? &it->second : nullptr;
}

const SpriteStyle& SpriteCatalogue::StyleFor(std::string_view name) {
    if (const SpriteStyle* style = Find(name)) {
        return *style;
    }
    // A name found here has had its warning, so a sprite drawn in each frame does not fill the
    // log.
    if (const auto it = placeholders_.find(name); it != placeholders_.end()) {
        return it->second;
    }
    Log::Warning("no sprite '" + std::string(name) + "' in sprites.json; drawn as a placeholder");
    SpriteStyle placeholder;
    placeholder.color = kPlaceholderColor;
    placeholder.label = std::string(name);
    // References to elements of a std::map stay valid as others are added, so styles handed out
    // earlier survive this insertion.
    return placeholders_.emplace(std::string(name), std::move(placeholder)).first->second;
}

}  // namespace engine
