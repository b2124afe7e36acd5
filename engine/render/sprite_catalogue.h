#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

// The outline a sprite is drawn as: a shape over the sprite's rectangle.
enum class SpriteShape {
    Rect,         // "rect"
    RoundedRect,  // "rounded_rect"
    Circle,       // "circle": the ellipse inside the rectangle
    Diamond,      // "diamond": corners at the middles of the edges
    Triangle,     // "triangle": pointing up, base along the bottom edge
    Hexagon,      // "hexagon": flat top and bottom
};

// How a sprite of one name looks.
struct SpriteStyle {
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::white();
    std::optional<Color> outline;  // drawn as a border inside the shape's edge
    std::string label;             // short text drawn over the shape when no picture is; empty: none
    std::optional<Vector2> size;   // world units, for code that makes the sprite from its name
    // A picture character (an emoji, UTF-8) drawn over the shape where the emoji font has it; in its
    // place the shape shows its label. Empty: none.
    std::string emoji;
    std::string badge;    // short text in a small disc at the lower right corner (a level); empty: none
    std::string caption;  // short text along the bottom of the picture (a variety); empty: none
};

// The looks of the game's sprites by name, read from the data asset "sprites" (data/sprites.json; its
// format is described in data/README.md). Drawing back ends ask it for every sprite they draw.
class SpriteCatalogue {
  public:
    static constexpr const char* kAssetPath = "sprites";
    // What a name the catalogue lacks is drawn as: a magenta square labelled with the name.
    static constexpr Color kPlaceholderColor{1.0f, 0.0f, 1.0f, 1.0f};

    SpriteCatalogue() = default;

    // Bad entries and fields are mended with one warning each naming `source`, the sprite and the
    // field; unknown fields are ignored.
    [[nodiscard]] static SpriteCatalogue FromJson(const nlohmann::json& json,
                                                  std::string_view source = "sprites.json");
    // From the running world's data asset; empty, with an error logged, when it cannot be read.
    [[nodiscard]] static SpriteCatalogue Load();

    // The entry of that name, or null. Valid while the catalogue lives.
    [[nodiscard]] const SpriteStyle* Find(std::string_view name) const;
    // The style to draw the name with: its entry, else the placeholder, with a warning the first
    // time each missing name is asked for. Valid while the catalogue lives.
    [[nodiscard]] const SpriteStyle& StyleFor(std::string_view name);
    [[nodiscard]] size_t size() const { return styles_.size(); }

    // "#rrggbb" or "#rrggbbaa", hex digits in either case; empty for anything else.
    [[nodiscard]] static std::optional<Color> ParseColor(std::string_view text);
    [[nodiscard]] static std::optional<SpriteShape> ParseShape(std::string_view name);
    [[nodiscard]] static std::string_view ShapeName(SpriteShape shape);

  private:
    std::map<std::string, SpriteStyle, std::less<>> styles_;
    std::map<std::string, SpriteStyle, std::less<>> placeholders_;  // missing names met so far
};

}  // namespace engine
