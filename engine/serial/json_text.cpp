/*
 * Parses JSON text behind a depth check and renders values as short excerpts for log lines. Both
 * parse functions share one template, which runs JsonDepth over the raw text before the parser
 * sees it and turns a parser exception into an empty result with a reason. Both JsonExcerpt
 * overloads grow one string until it passes the limit, and Excerpt then makes the final cut.
 */
#include "engine/serial/json_text.h"

namespace engine {
namespace {

template <class Json>
std::optional<Json> Parse(std::string_view text, std::string* error) {
    // A null error pointer just drops the reason; the result is empty either way.
    auto fail = [&](std::string reason) -> std::optional<Json> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    // Must come before the parse, so that a value nested too deeply is never built: 128 levels
    // pass, 129 fail.
    if (JsonDepth(text) > kMaxJsonDepth) {
        return fail("it nests arrays and objects deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
}

// Bytes that are not UTF-8 (a text taken from a binary file) show as replacement characters.
template <class Json>
std::string Dumped(const Json& value) {
    // The -1 keeps the text on one line, and false leaves non-ASCII characters unescaped.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends the value's text until `out` holds more than `max` characters; the caller cuts the rest.
template <class Json>
void AppendExcerpt(const Json& value, std::string& out, std::size_t max) {
    if (out.size() > max) {
        return;
    }
    if (value.is_string()) {
        // With max 60 and 10 characters already out, up to 51 bytes are taken, one more than fits,
        // so that a longer text still pushes the output past max and gets the final cut.
        const auto& text = value.template get_ref<const std::string&>();
        // Only the part that can show is escaped, however long the text.
        out += Dumped(Json(Excerpt(text, max - out.size() + 1)));
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const Json& element : value) {
            if (!first) {
                out += ',';
            }
            first = false;
            AppendExcerpt(element, out, max);
            // Past the limit the closing bracket is left off, since the final cut would drop it.
            if (out.size() > max) {
                return;
            }
        }
        out += ']';
    } else if (value.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) {
                out += ',';
            }
            first = false;
            out += Dumped(Json(Excerpt(it.key(), max)));
            out += ':';
            AppendExcerpt(it.value(), out, max);
            if (out.size() > max) {
                return;
            }
        }
        out += '}';
    } else {
        out += Dumped(value);
    }
}

template <class Json>
std::string ExcerptOf(const Json& value, std::size_t max) {
    std::string out;
    AppendExcerpt(value, out, max);
    return Excerpt(out, max);
}

}  // namespace

int JsonDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    // Brackets inside strings must not count, so quotes and backslash escapes are tracked:
    // [{"k":"]["}] gives 2.
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) {
                    break;
                }
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is ignored, so malformed text cannot take the
            // count below zero.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    return Parse<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<nlohmann::ordered_json>(text, error);
}

std::string JsonExcerpt(const nlohmann::json& value, std::size_t max) {
    return ExcerptOf(value, max);
}

std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t max) {
    return ExcerptOf(value, max);
}

std::string Excerpt(std::string_view text, std::size_t max) {
    if (text.size() <= max) {
        return std::string(text);
    }
    // For "abcé" (five bytes) and max 4, byte 4 is the second half of é, so the cut moves back to
    // 3 and the result is "abc...".
    std::size_t cut = max;
    // Not inside a character: back to the start of the one the cut falls in.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    std::string out(text.substr(0, cut));
    out += "...";
    return out;
}

}  // namespace engine
