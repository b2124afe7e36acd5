/*
 * Tests the guards around JSON parsing: a limit on nesting depth, and short excerpts of values for
 * use in messages. The depth is counted on the raw text, so hostile nesting is refused without
 * recursion in the parser. The same limit is checked through both parse functions and through
 * record reading.
 */
#include "engine/serial/json_text.h"

#include <gtest/gtest.h>

#include "engine/serial/json_record.h"

namespace engine {
namespace {

// Alternates arrays and objects so both kinds of bracket count towards the depth. Depth 3 gives
// [{"k":[1]}]; the closing loop runs backwards so that each bracket matches its opener.
std::string Nested(int depth, std::string_view inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += i % 2 == 0 ? "[" : "{\"k\":";
    }
    text += inner.empty() ? "1" : inner;
    for (int i = depth - 1; i >= 0; --i) {
        text += i % 2 == 0 ? "]" : "}";
    }
    return text;
}

TEST(JsonTextTest, TextNestedPastTheLimitIsRefusedBeforeItIsParsed) {
    // The limit itself is still accepted; one level more is the first depth refused.
    EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth)));
    std::string error;
    EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth + 1), &error));
    EXPECT_NE(error.find("deeper than 128 levels"), std::string::npos) << error;
    EXPECT_FALSE(ParseOrderedJson(std::string(100000, '[') + std::string(100000, ']')));
    // The counting stops at the limit, however deep the text goes.
    EXPECT_EQ(JsonDepth(std::string(10'000'000, '[')), kMaxJsonDepth + 1);
    // Brackets inside texts, escaped quotes included, are no nesting.
    EXPECT_EQ(JsonDepth(R"(["[[[", "\"{{", {"a": "]]"}])"), 2);
    EXPECT_FALSE(ParseJson("{not json", &error));
    EXPECT_FALSE(error.empty());
}

TEST(JsonTextTest, RecordsFromPreferencesRefuseDeepText) {
    EXPECT_FALSE(FromJson<nlohmann::json>(R"({"timers":)" + std::string(100000, '[') +
                                          std::string(100000, ']') + "}"));
}

TEST(JsonTextTest, AnExcerptIsShortWhateverTheValue) {
    // An empty expected text means the value is too long to show whole, so its excerpt has to end
    // in three dots.
    const struct {
        const char* name;
        nlohmann::json value;
        std::string expected;
    } cases[] = {
        {"a number", 45.5, "45.5"},
        {"a short text", "lots", "\"lots\""},
        {"a long text", std::string(10'000'000, 'x'), ""},
        {"a small object", nlohmann::json{{"a", 1}, {"b", {true, nullptr}}}, R"({"a":1,"b":[true,null]})"},
        {"a long array", nlohmann::json(std::vector<int>(100000, 7)), ""},
        {"a deep array", *ParseJson(Nested(kMaxJsonDepth)), ""},
        {"bytes that are not UTF-8", "\xC3\x28", "\"\xEF\xBF\xBD(\""},
    };
    for (const auto& c : cases) {
        const std::string excerpt = JsonExcerpt(c.value);
        // The 64 bytes include the quotes and the dots, not just the shown part of the value.
        EXPECT_LE(excerpt.size(), 64u) << c.name << ": " << excerpt;
        if (!c.expected.empty()) {
            EXPECT_EQ(excerpt.substr(0, c.expected.size()), c.expected.substr(0, 64)) << c.name;
        } else {
            EXPECT_EQ(excerpt.substr(excerpt.size() - 3), "...") << c.name;
        }
    }
    // Cut at a character's start, never inside it.
    EXPECT_EQ(Excerpt("aé", 2), "a...");
    // Five bytes fit within 60, so no dots are added. In the check above, the accented letter
    // fills the second and third bytes, so a limit of 2 would split it and the cut moves back to
    // 1.
    EXPECT_EQ(Excerpt("short", 60), "short");
}

}  // namespace
}  // namespace engine
