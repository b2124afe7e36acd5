/*
 * Checks how marked-up text is split into styled runs, what is left as plain text, and how colours
 * are read. The parser starts from a base style, and tags change it for the text they enclose.
 * StripRichText must show the same characters as the joined runs. The last test goes through a
 * Text component, whose own size, style and colour serve as the base.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

const TextStyle kBase{Color::white(), 20.0f, false, false};

// The defaults match kBase, so an expected run names just what its tags changed.
TextStyle With(Color color, float size = 20.0f, bool bold = false, bool italic = false) {
    return {color, size, bold, italic};
}

TEST(RichTextTest, TagsBecomeStyledRuns) {
    const Color red(1.0f, 0.0f, 0.0f);
    const Color orange(1.0f, 165.0f / 255.0f, 0.0f);
    // An inner colour gives way to the outer one when it closes, so "c" in the nested row is red
    // again. In the overlapping row "a" is bold, "b" is bold and italic, and "c" is italic alone.
    // The alpha digits 80 are hexadecimal for 128, hence 128/255.
    const struct {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"plain", {{"plain", kBase}}},
        {"<b>Goat</b> farm", {{"Goat", With(Color::white(), 20, true)}, {" farm", kBase}}},
        {"<i>x</i>", {{"x", With(Color::white(), 20, false, true)}}},
        {"<size=36>Stage 3</size>", {{"Stage 3", With(Color::white(), 36)}}},
        {"<color=#ff0000>5</color> coins", {{"5", With(red)}, {" coins", kBase}}},
        {"<color=#FF000080>a</color>", {{"a", With(Color(1, 0, 0, 128.0f / 255.0f))}}},
        {"left:<color=orange>12</color>", {{"left:", kBase}, {"12", With(orange)}}},
        // Nested, as the catalogue writes its names.
        {"<b><size=40><color=red>Cow</color></size></b>", {{"Cow", With(red, 40, true)}}},
        {"<color=red>a<color=#0000ff>b</color>c</color>d",
         {{"a", With(red)}, {"b", With(Color(0, 0, 1))}, {"c", With(red)}, {"d", kBase}}},
        // A closing tag ends only its own kind.
        {"<b>a<i>b</b>c</i>",
         {{"a", With(Color::white(), 20, true)},
          {"b", With(Color::white(), 20, true, true)},
          {"c", With(Color::white(), 20, false, true)}}},
        // Left open: to the end.
        {"<b>bold to the end", {{"bold to the end", With(Color::white(), 20, true)}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.text;
    }
}

TEST(RichTextTest, WhatIsNotOneOfOurTagsStaysText) {
    // A closing tag with nothing open stays visible, as does a known tag with a bad value. In
    // "<<b>>" the first "<" is text, "<b>" is the tag, and the last ">" is text again, which
    // leaves "<>".
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"<u>under</u>", "<u>under</u>"},
        {"a < b > c", "a < b > c"},
        {"</b>", "</b>"},
        {"<color=nocolour>x</color>", "<color=nocolour>x</color>"},
        {"<size=big>x", "<size=big>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<b=1>x", "<b=1>x"},
        {"1 <2", "1 <2"},
        {"<<b>>", "<>"},
    };
    for (const auto& c : cases) {
        // Joining the runs leaves aside where the parser splits the text, which this test does not
        // fix.
        std::string joined;
        for (const auto& run : ParseRichText(c.text, kBase)) {
            joined += run.text;
        }
        EXPECT_EQ(joined, c.shown) << c.text;
        EXPECT_EQ(StripRichText(c.text), c.shown) << c.text;
    }
    EXPECT_EQ(StripRichText("<b>5</b> <color=#00ff00>of</color> 7"), "5 of 7");
}

// Six digits mean full alpha; with eight, the last two are the alpha, so "#ffffff00" is a fully
// transparent white. Anything else gives no value: three digits, a letter beyond f, or a missing
// "#".
TEST(RichTextTest, HtmlColoursTakeSixOrEightDigitsOrANameInAnyCase) {
    EXPECT_EQ(ParseHtmlColor("#00FF00"), Color(0, 1, 0, 1));
    EXPECT_EQ(ParseHtmlColor("#ffffff00"), Color(1, 1, 1, 0));
    EXPECT_EQ(ParseHtmlColor("White"), Color(1, 1, 1, 1));
    EXPECT_FALSE(ParseHtmlColor("#fff").has_value());
    EXPECT_FALSE(ParseHtmlColor("#gg0000").has_value());
    EXPECT_FALSE(ParseHtmlColor("ff0000").has_value());
}

class TextTest : public test::WorldTest {};

TEST_F(TextTest, RunsFollowTheLabelsOwnStyleAndColour) {
    auto* label = GameObject::Create("Label")->AddComponent<Text>();
    label->SetFontSize(30);
    label->SetFontStyle(Text::FontStyle::Italic);
    label->SetText("<b>7</b> / 485");
    EXPECT_EQ(label->runs().size(), 2u);
    // The <b> tag adds to the label's italic instead of replacing it.
    EXPECT_EQ(label->runs()[0].style, TextStyle(Color::white(), 30, true, true));
    EXPECT_EQ(label->shownText(), "7 / 485");

    label->SetColor(Color::black());
    // A colour set after the runs were read must show in them, so they cannot stay as first
    // parsed.
    EXPECT_EQ(label->runs()[1].style.color, Color::black());
    label->SetSupportRichText(false);
    ASSERT_EQ(label->runs().size(), 1u);
    EXPECT_EQ(label->runs()[0].text, "<b>7</b> / 485");
}

}  // namespace
}  // namespace engine
