/*
 * Feeds JSON text to the sprite catalogue and checks both the styles it yields and the messages it
 * logs. Most tests parse a literal with FromJson while a LogCapture listens, so they need no world
 * or files. The last one loads the game's own file through a running world. Throughout, bad data
 * costs a field or an entry and a log line, but never the whole load.
 */
#include "engine/render/sprite_catalogue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/testing/world_test.h"

namespace {

using engine::Color;
using engine::SpriteCatalogue;
using engine::SpriteShape;

TEST(SpriteCatalogueTest, ParsesColoursOfSixAndEightDigits) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // A colour is a '#' and exactly six or eight hex digits. Six digits mean full opacity, and a
    // final pair is the alpha: 80 is 128, so 128/255. A missing '#', a count of four or seven
    // digits, or a letter beyond f gives no colour at all.
    const Case cases[] = {
        {"#ff0000", Color(1, 0, 0, 1)}, {"#00FF0080", Color(0, 1, 0, 128.0f / 255.0f)},
        {"#0000ff", Color(0, 0, 1, 1)}, {"ff0000", std::nullopt},
        {"#ff00", std::nullopt},        {"#gg0000", std::nullopt},
        {"#ff0000f", std::nullopt},     {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteCatalogue::ParseColor(c.text), c.expected) << c.text;
    }
}

TEST(SpriteCatalogueTest, ReadsEveryFieldAndIgnoresUnknownOnes) {
    // Must exist before the parse, since the messages of interest are logged during it.
    engine::LogCapture log;
    auto catalogue = SpriteCatalogue::FromJson(nlohmann::json::parse(R"({
        "version": 3,
        "sprites": {
            "hay": {"shape": "circle", "color": "#e8c547", "outline": "#806000", "label": "hay",
                    "size": [0.5, 0.75], "note": "for the designers"},
            "plain": {"color": "#102030", "size": 2}
        }})"));
    ASSERT_EQ(catalogue.size(), 2u);
    const auto* hay = catalogue.Find("hay");
    ASSERT_NE(hay, nullptr);
    EXPECT_EQ(hay->shape, SpriteShape::Circle);
    EXPECT_EQ(hay->color, *SpriteCatalogue::ParseColor("#e8c547"));
    EXPECT_EQ(hay->outline, SpriteCatalogue::ParseColor("#806000"));
    EXPECT_EQ(hay->label, "hay");
    EXPECT_EQ(hay->size, engine::Vector2(0.5f, 0.75f));
    const auto* plain = catalogue.Find("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->shape, SpriteShape::Rect);
    EXPECT_FALSE(plain->outline);
    EXPECT_TRUE(plain->label.empty());
    // A single number stands for both sides, so 2 becomes (2, 2).
    EXPECT_EQ(plain->size, engine::Vector2(2.0f, 2.0f));
    // The unknown "version" and "note" are passed over without a word, and so are the fields that
    // "plain" leaves out.
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SpriteCatalogueTest, MendsBadFieldsWithOneWarningEach) {
    engine::LogCapture log;
    auto catalogue = SpriteCatalogue::FromJson(nlohmann::json::parse(R"({"sprites": {
        "a": {"shape": "blob", "color": "#12345", "outline": 7, "label": ["x"], "size": [1, -1]},
        "b": "red"
    }})"));
    const auto* a = catalogue.Find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->shape, SpriteShape::Rect);
    EXPECT_EQ(a->color, SpriteCatalogue::kPlaceholderColor);
    EXPECT_FALSE(a->outline);
    EXPECT_TRUE(a->label.empty());
    // One bad side discards the whole size, so the good 1 is not kept by itself.
    EXPECT_FALSE(a->size);
    EXPECT_EQ(catalogue.Find("b"), nullptr);
    // Five come from the fields of "a" and one from "b", which is not an object and gets no entry.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 6u);
    EXPECT_TRUE(log.Contains("sprites.json: sprite 'a': unknown shape \"blob\"; drawn as a rect"));
    EXPECT_TRUE(log.Contains("sprites.json: sprite 'b' is not an object; drawn as a placeholder"));
}

TEST(SpriteCatalogueTest, DrawsAMissingNameAsAPlaceholderWarningOncePerName) {
    engine::LogCapture log;
    auto catalogue = SpriteCatalogue::FromJson(nlohmann::json::parse(R"({"sprites": {}})"));
    for (int i = 0; i < 3; ++i) {
        // Find gives null for an unknown name, but StyleFor always has something to draw: a
        // placeholder rect labelled with the name asked for.
        const auto& style = catalogue.StyleFor("barn");
        EXPECT_EQ(style.color, SpriteCatalogue::kPlaceholderColor);
        EXPECT_EQ(style.shape, SpriteShape::Rect);
        EXPECT_EQ(style.label, "barn");
    }
    (void)catalogue.StyleFor("silo");
    // Three requests for "barn" warn once and the one for "silo" once more, so a sprite drawn
    // every frame does not flood the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("no sprite 'barn' in sprites.json; drawn as a placeholder"));
}

TEST(SpriteCatalogueTest, WithoutASpritesObjectEverythingIsAPlaceholder) {
    engine::LogCapture log;
    // An array at the root, "sprites" of the wrong type, and no "sprites" at all: each is one
    // error and an empty catalogue.
    for (const char* text : {R"([1, 2])", R"({"sprites": []})", R"({})"}) {
        EXPECT_EQ(SpriteCatalogue::FromJson(nlohmann::json::parse(text)).size(), 0u) << text;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

// Adds nothing to the world fixture. It is needed because Load finds its file through the world's
// resources, unlike FromJson.
class SpriteCatalogueAssetTest : public engine::test::WorldTest {};

// The game's own file loads cleanly, and each shape it names is known.
TEST_F(SpriteCatalogueAssetTest, TheGamesCatalogueLoadsWithoutWarnings) {
    const auto catalogue = SpriteCatalogue::Load();
    EXPECT_NE(catalogue.Find("cell"), nullptr);
    EXPECT_NE(catalogue.Find("cell_locked"), nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
