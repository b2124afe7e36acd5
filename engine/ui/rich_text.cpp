/*
 * Turns marked-up text into styled runs, or into plain text. Walk scans for '<', has ReadTag judge
 * what stands between the brackets, and hands the text between tags to a callback with the style
 * in force there. ParseRichText gathers these pieces into runs and StripRichText joins them
 * without style, so both agree on what counts as a tag. Colour values, in tags or from outside, go
 * through ParseHtmlColor.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

// The colour names a text may give in <color=...>, besides #RRGGBB and #RRGGBBAA.
constexpr std::array kNamedColors = {
    NamedColor{"aqua", Rgb(0, 255, 255)},        NamedColor{"black", Rgb(0, 0, 0)},
    NamedColor{"blue", Rgb(0, 0, 255)},          NamedColor{"brown", Rgb(165, 42, 42)},
    NamedColor{"cyan", Rgb(0, 255, 255)},        NamedColor{"darkblue", Rgb(0, 0, 160)},
    NamedColor{"fuchsia", Rgb(255, 0, 255)},     NamedColor{"green", Rgb(0, 128, 0)},
    NamedColor{"grey", Rgb(128, 128, 128)},      NamedColor{"gray", Rgb(128, 128, 128)},
    NamedColor{"lightblue", Rgb(173, 216, 230)}, NamedColor{"lime", Rgb(0, 255, 0)},
    NamedColor{"magenta", Rgb(255, 0, 255)},     NamedColor{"maroon", Rgb(128, 0, 0)},
    NamedColor{"navy", Rgb(0, 0, 128)},          NamedColor{"olive", Rgb(128, 128, 0)},
    NamedColor{"orange", Rgb(255, 165, 0)},      NamedColor{"purple", Rgb(128, 0, 128)},
    NamedColor{"red", Rgb(255, 0, 0)},           NamedColor{"silver", Rgb(192, 192, 192)},
    NamedColor{"teal", Rgb(0, 128, 128)},        NamedColor{"white", Rgb(255, 255, 255)},
    NamedColor{"yellow", Rgb(255, 255, 0)},
};

// The size test comes first because std::equal reads b as far as a reaches. The casts are needed
// since std::tolower is undefined for negative values, which a plain char may hold for bytes above
// 127.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The number must fill the whole value: "12" and "12.5" pass, while "12px", " 12" and an empty
// value do not. from_chars also reads "inf" and "nan", hence the finite test; 0 is allowed.
std::optional<float> ParseSize(std::string_view value) {
    float size = 0.0f;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size < 0.0f) {
        return std::nullopt;
    }
    return size;
}

enum class TagKind { Bold, Italic, Size, Color };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    TextStyle opened;  // for an opening tag: the style it starts, applied to `current`
};

// The tag that `body` (between '<' and '>') is, or nothing when it is not one of ours.
std::optional<Tag> ReadTag(std::string_view body, const TextStyle& current) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const bool hasValue = equals != std::string_view::npos;
    const std::string_view value = hasValue ? body.substr(equals + 1) : std::string_view();
    if (tag.closing && hasValue) {
        return std::nullopt;
    }
    // Starts from the style in force and changes one field, so nested tags add up: <i> inside <b>
    // opens as bold and italic.
    tag.opened = current;
    if (EqualsIgnoringCase(name, "b") && !hasValue) {
        tag.kind = TagKind::Bold;
        tag.opened.bold = true;
    } else if (EqualsIgnoringCase(name, "i") && !hasValue) {
        tag.kind = TagKind::Italic;
        tag.opened.italic = true;
    } else if (EqualsIgnoringCase(name, "size") && (hasValue || tag.closing)) {
        tag.kind = TagKind::Size;
        if (!tag.closing) {
            const auto size = ParseSize(value);
            if (!size) {
                return std::nullopt;
            }
            tag.opened.size = *size;
        }
    } else if (EqualsIgnoringCase(name, "color") && (hasValue || tag.closing)) {
        tag.kind = TagKind::Color;
        if (!tag.closing) {
            const auto color = ParseHtmlColor(value);
            if (!color) {
                return std::nullopt;
            }
            tag.opened.color = *color;
        }
    } else {
        return std::nullopt;
    }
    return tag;
}

// Walks the text, calling text(piece, style) for every stretch outside our tags.
template <class OnText>
void Walk(std::string_view text, const TextStyle& base, OnText onText) {
    struct Open {
        TagKind kind;
        TextStyle before;  // the style the tag replaced
    };
    std::vector<Open> open;
    TextStyle current = base;
    size_t start = 0;  // of the pending text
    size_t at = 0;
    while (at < text.size()) {
        const size_t lt = text.find('<', at);
        if (lt == std::string_view::npos) {
            break;
        }
        // A '<' met before any '>' makes the first one plain text, and the scan resumes at the
        // second: in "1 < 2 <b>x" the tag is still found. With neither left, at jumps to the end
        // and the loop stops.
        const size_t gt = text.find_first_of("<>", lt + 1);
        if (gt == std::string_view::npos || text[gt] == '<') {
            at = gt == std::string_view::npos ? text.size() : gt;
            continue;
        }
        const auto tag = ReadTag(text.substr(lt + 1, gt - lt - 1), current);
        // Searches from the back to find the latest open tag of the kind. An opening tag gets
        // rend() here too, which is why the test below also looks at closing.
        const auto match =
            tag && tag->closing
                ? std::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.kind == tag->kind; })
                : open.rend();
        if (!tag || (tag->closing && match == open.rend())) {
            // start stays where it was, so the refused tag remains part of the pending text.
            at = gt + 1;
            continue;
        }
        onText(text.substr(start, lt - start), current);
        if (tag->closing) {
            // The tag's own change is undone; tags opened inside it keep theirs.
            const TextStyle before = match->before;
            const TagKind kind = match->kind;
            // A reverse iterator's base() lies one element further on, so std::next(match).base()
            // is the matched entry itself. Entries above it stay open. before and kind were copied
            // out first because erasing invalidates match.
            open.erase(std::next(match).base());
            // In "<b><i>x</b>y</i>" the closing b resets bold alone, so y is still italic;
            // restoring the whole of before would lose the inner tag.
            switch (kind) {
                case TagKind::Bold:
                    current.bold = before.bold;
                    break;
                case TagKind::Italic:
                    current.italic = before.italic;
                    break;
                case TagKind::Size:
                    current.size = before.size;
                    break;
                case TagKind::Color:
                    current.color = before.color;
                    break;
            }
        } else {
            open.push_back({tag->kind, current});
            current = tag->opened;
        }
        start = at = gt + 1;
    }
    // The tail after the last tag is empty when the text ends with one, so callbacks must cope
    // with empty pieces.
    onText(text.substr(start), current);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Six digits leave alpha at 1. Each pair fills one channel: "#FF8000" gives 255, 128 and 0
        // over 255, about (1, 0.502, 0, 1).
        std::array<float, 4> channels = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int high = HexDigit(hex[i]);
            const int low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color(channels[0], channels[1], channels[2], channels[3]);
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(value, named.name)) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    // Comparing with the last run joins what an empty tag pair split: "a<b></b>c" arrives as "a",
    // "" and "c" and ends as the single run "ac".
    Walk(text, base, [&](std::string_view piece, const TextStyle& style) {
        if (piece.empty()) {
            return;
        }
        if (!runs.empty() && runs.back().style == style) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), style});
        }
    });
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    Walk(text, TextStyle(), [&](std::string_view piece, const TextStyle&) { plain += piece; });
    return plain;
}

}  // namespace engine
