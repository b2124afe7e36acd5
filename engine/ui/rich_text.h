#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// How a run of text is drawn.
struct TextStyle {
    Color color = Color::white();
    float size = 14.0f;  // pixels
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style.
struct TextRun {
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs. The tags: <b>...</b>, <i>...</i>, <size=N>...</size> (N pixels) and
// <color=V>...</color> with V "#rrggbb", "#rrggbbaa" or a colour name ("red", "orange"...). Tags
// nest; a closing tag ends the latest open tag of its kind; tags left open run to the end. Anything
// else that looks like a tag (unknown names, bad values, a closing tag with nothing open) is kept
// as text. Neighbouring runs of one style are joined; empty runs are left out.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

// The text without its tags, as ParseRichText reads it.
[[nodiscard]] std::string StripRichText(std::string_view text);

// "#rrggbb", "#rrggbbaa" (either case) or a colour name, as the tag takes them; empty otherwise.
[[nodiscard]] std::optional<Color> ParseHtmlColor(std::string_view value);

}  // namespace engine
