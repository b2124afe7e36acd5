/*
 * Draws hand-made lists of draw commands through an offscreen SDL renderer and checks the picture
 * by reading pixels back. A drawing test builds its commands, calls Render, then compares single
 * pixels, or counts over a box, with a catalogue colour or the background. Positions are in pixels
 * with y growing upwards, and a command covers its centre plus and minus half its size. The first
 * group of tests shares one renderer set up by the fixture. The second builds its renderer inside
 * the test, with emoji pictures and a choice of fonts, and also reads the emoji cache's counters
 * and the log.
 */
#include "engine/backends/sdl/sdl_offscreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/backends/sdl/detail/emoji_cache.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/atomic_file.h"
#include "engine/testing/world_test.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::SpriteCatalogue;
using engine::Vector2;

const Color kBackground{0.0f, 0.0f, 0.2f, 1.0f};

// The result is dereferenced unchecked, so the text must be a colour that ParseColor accepts.
Color Hex(const char* text) {
    return *SpriteCatalogue::ParseColor(text);
}

MATCHER_P(NearColor, expected, "") {
    // Colours come back rounded to 8 bits a channel. One and a half steps let a channel be off by
    // one step, but not by two.
    const float tolerance = 1.5f / 255.0f;
    *result_listener << "rgba " << arg.r << " " << arg.g << " " << arg.b << " " << arg.a << ", expected "
                     << expected.r << " " << expected.g << " " << expected.b << " " << expected.a;
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && std::abs(arg.a - expected.a) <= tolerance;
}

// Fills in only what every command here needs. Colour, rotation, clip and font size keep their
// defaults until the caller sets them.
DrawCommand Command(DrawKind kind, const char* name, Vector2 center, Vector2 size) {
    DrawCommand command;
    command.kind = kind;
    command.name = name;
    command.center = center;
    command.size = size;
    return command;
}

class SdlOffscreenTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        auto catalogue =
            std::make_shared<SpriteCatalogue>(SpriteCatalogue::FromJson(nlohmann::json::parse(R"({
            "sprites": {
                "hay": {"shape": "rect", "color": "#e8c547"},
                "pond": {"shape": "circle", "color": "#3070c0"},
                "fence": {"shape": "rect", "color": "#ffffff", "outline": "#202020"},
                "roof": {"shape": "triangle", "color": "#a03020"},
                "sign": {"shape": "rect", "color": "#f0f0f0", "label": "barn"},
                "gem": {"shape": "diamond", "color": "#40c0e0"},
                "nut": {"shape": "hexagon", "color": "#806040"}
            }})")));
        std::string error;
        // Empty font files leave the choice of fonts to the defaults. A failure here is fatal in
        // SetUp, so gtest skips the test body and offscreen_ is not used while null.
        offscreen_ = engine::SdlOffscreen::Create(catalogue, {}, &error);
        ASSERT_NE(offscreen_, nullptr) << error;
    }

    void Render(const std::vector<DrawCommand>& commands, int width = 200, int height = 100) {
        offscreen_->Render({width, height, kBackground}, commands);
    }

    // Takes the same coordinates as a command's centre, so an expected position can be worked out
    // from the command alone.
    Color At(float x, float y) const { return offscreen_->PixelAt(x, y); }

    std::unique_ptr<engine::SdlOffscreen> offscreen_;
};

TEST_F(SdlOffscreenTest, DrawsSpritesAsTheirShapesAndColoursWhereTheCommandsPlaceThem) {
    auto tinted = Command(DrawKind::Sprite, "hay", {150, 25}, {20, 20});
    // Halves the red channel only: 0xe8 is 232, so about 116 is expected, with green and blue as
    // in the catalogue.
    tinted.color = Color(0.5f, 1.0f, 1.0f, 1.0f);
    Render({Command(DrawKind::Sprite, "hay", {30, 70}, {20, 20}),
            Command(DrawKind::Sprite, "pond", {100, 50}, {40, 40}),
            Command(DrawKind::Sprite, "fence", {160, 70}, {40, 40}),
            Command(DrawKind::Sprite, "roof", {30, 20}, {30, 30}), tinted});

    EXPECT_EQ(offscreen_->width(), 200);
    EXPECT_EQ(offscreen_->height(), 100);
    EXPECT_THAT(At(30, 70), NearColor(Hex("#e8c547")));
    EXPECT_THAT(At(42, 70), NearColor(kBackground));  // just right of it
    // A circle: its middle is filled, the corners of its rectangle are not.
    EXPECT_THAT(At(100, 50), NearColor(Hex("#3070c0")));
    // The circle has radius 20 around (100, 50). This point is 18 away on both axes, about 25.5 in
    // a straight line, yet still inside the rectangle that starts at (80, 30).
    EXPECT_THAT(At(82, 32), NearColor(kBackground));
    // The outline runs inside the edge.
    EXPECT_THAT(At(160, 70), NearColor(Hex("#ffffff")));
    // The left edge is at x = 140, so this pixel belongs to the fence and must already have the
    // outline's colour.
    EXPECT_THAT(At(141, 70), NearColor(Hex("#202020")));
    // A triangle points up: low corners filled, high corners not.
    EXPECT_THAT(At(17, 7), NearColor(Hex("#a03020")));
    // The roof spans 15 to 45 across and 5 to 35 up. At y = 33 it is only 1 pixel wide on either
    // side of x = 30, at y = 7 it is 14, so x = 17 is outside here and inside there.
    EXPECT_THAT(At(17, 33), NearColor(kBackground));
    // The sprite's colour tints the catalogue's.
    EXPECT_THAT(At(150, 25), NearColor(Color(Hex("#e8c547").r * 0.5f, Hex("#e8c547").g, Hex("#e8c547").b)));
}

// Each shape fills what lies inside its outline and nothing of its rectangle outside it, at any size
// (the software renderer takes some pairs of triangles for rectangles).
TEST_F(SdlOffscreenTest, FillsEachShapeInsideItsOutlineOnly) {
    struct Case {
        const char* sprite;
        const char* color;
        Vector2 inside;   // from the middle, over the size
        Vector2 outside;  // the same, within the rectangle
    };
    // The offsets straddle each slanted or curved edge. A diamond holds points with |x| + |y|
    // below 0.5, so 0.2 + 0.2 is inside and 0.35 + 0.35 outside; it is tried in all four quarters
    // because each has an edge of its own. For the triangle, half the width at height y is (0.5 -
    // y) / 2: 0.45 at y = -0.4, but 0.1 at y = 0.3.
    const Case cases[] = {
        {"gem", "#40c0e0", {0.2f, 0.2f}, {0.35f, 0.35f}},
        {"gem", "#40c0e0", {-0.2f, -0.2f}, {-0.35f, -0.35f}},
        {"gem", "#40c0e0", {0.2f, -0.2f}, {0.35f, -0.35f}},
        {"gem", "#40c0e0", {-0.2f, 0.2f}, {-0.35f, 0.35f}},
        {"nut", "#806040", {0.3f, 0.1f}, {0.45f, 0.4f}},
        {"roof", "#a03020", {0.3f, -0.4f}, {0.3f, 0.3f}},
        {"pond", "#3070c0", {0.3f, 0.3f}, {0.45f, 0.45f}},
    };
    // At the smallest size the gem's first pair lands on (104, 54) and (107, 57), so even there
    // the two points are several pixels apart.
    for (const float side : {20.0f, 26.0f, 40.0f, 64.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.sprite) + " of " + std::to_string(side) + " pixels");
            const Vector2 middle{100.0f, 50.0f};
            Render({Command(DrawKind::Sprite, c.sprite, middle, {side, side})});
            EXPECT_THAT(At(middle.x + c.inside.x * side, middle.y + c.inside.y * side),
                        NearColor(Hex(c.color)));
            EXPECT_THAT(At(middle.x + c.outside.x * side, middle.y + c.outside.y * side),
                        NearColor(kBackground));
        }
    }
}

// A sprite too small for anything inside its outline is its outline alone, the last thing drawn too.
TEST_F(SdlOffscreenTest, ASpriteTooSmallForItsInsideIsItsOutline) {
    // The sprite covers only x 99 to 101 and y 49 to 51. The first check reads one of its pixels,
    // the second a point 1.5 pixels past its right edge.
    Render({Command(DrawKind::Sprite, "fence", {100.0f, 50.0f}, {2.0f, 2.0f})});
    EXPECT_THAT(At(99.5f, 49.5f), NearColor(Hex("#202020")));
    EXPECT_THAT(At(102.5f, 49.5f), NearColor(kBackground));
}

TEST_F(SdlOffscreenTest, TurnsAndClipsWhatItDraws) {
    // Unturned, the bar would cover x 10 to 90 and y 46 to 54. Turned, it covers x 46 to 54 and y
    // 10 to 90, so (50, 85) is filled only if the rotation is applied and (80, 50) is empty only
    // then.
    auto turned = Command(DrawKind::RectFill, "", {50, 50}, {80, 8});
    turned.color = Color::red();
    turned.rotation = 90.0f;  // now tall and thin
    auto clipped = Command(DrawKind::RectFill, "", {150, 50}, {40, 40});
    clipped.color = Color::green();
    clipped.clipped = true;
    // The square runs from x = 130 to 170 and the clip ends at 150, so 140 is kept and 160 is cut
    // away.
    clipped.clip = engine::Rect(130, 30, 20, 40);  // the left half only
    Render({turned, clipped});

    EXPECT_THAT(At(50, 85), NearColor(Color::red()));
    EXPECT_THAT(At(80, 50), NearColor(kBackground));
    EXPECT_THAT(At(140, 50), NearColor(Color::green()));
    EXPECT_THAT(At(160, 50), NearColor(kBackground));
}

TEST_F(SdlOffscreenTest, DrawsAMissingNameAsAMagentaPlaceholder) {
    Render({Command(DrawKind::Sprite, "no such thing", {100, 50}, {60, 60})});
    // The command covers x 70 to 130 and y 20 to 80. A point 5 pixels in from a corner shows that
    // the placeholder fills its place and not just the middle.
    EXPECT_THAT(At(75, 25), NearColor(SpriteCatalogue::kPlaceholderColor));
    EXPECT_TRUE(log().Contains("no sprite 'no such thing' in sprites.json; drawn as a placeholder"));
}

// Counts the pixels of a box that are near the colour.
int CountNear(const engine::SdlOffscreen& offscreen, engine::Rect box, Color color) {
    int count = 0;
    // Steps over whole pixels, with the lower edges included and the upper ones left out, so boxes
    // that share an edge never count a pixel twice.
    for (float x = box.xMin(); x < box.xMax(); x += 1.0f) {
        for (float y = box.yMin(); y < box.yMax(); y += 1.0f) {
            const Color c = offscreen.PixelAt(x, y);
            // The three differences are added up and must stay below 0.1, about 25 steps of 255 in
            // total. Blended edge pixels of glyphs therefore mostly do not count. Alpha is
            // ignored.
            count +=
                std::abs(c.r - color.r) + std::abs(c.g - color.g) + std::abs(c.b - color.b) < 0.1f ? 1 : 0;
        }
    }
    return count;
}

TEST_F(SdlOffscreenTest, WritesTextsAndLabelsWithTheFontInsideTheirPlace) {
    auto text = Command(DrawKind::Text, "Hay 12", {50, 50}, {80, 30});
    text.fontSize = 20;
    text.color = Color::white();
    Render({text, Command(DrawKind::Sprite, "sign", {150, 50}, {80, 60})});

    // The text's place is x 10 to 90 and y 35 to 65. A low threshold proves that glyphs were drawn
    // without tying the test to their exact shapes; the strip above, from y = 70, must hold no
    // white at all.
    EXPECT_GT(CountNear(*offscreen_, {10, 35, 80, 30}, Color::white()), 20);
    EXPECT_EQ(CountNear(*offscreen_, {0, 70, 100, 30}, Color::white()), 0);
    // The label is dark on the light sign.
    EXPECT_GT(CountNear(*offscreen_, {110, 20, 80, 60}, Color::black()), 20);
}

// The columns of a box holding pixels near the colour: first and last.
std::pair<int, int> ColumnsNear(const engine::SdlOffscreen& offscreen, engine::Rect box, Color color) {
    // Stays -1 when no column matches, so a caller that checks for a lower bound also notices text
    // that was not drawn.
    int first = -1;
    int last = -1;
    for (float x = box.xMin(); x < box.xMax(); x += 1.0f) {
        if (CountNear(offscreen, {x, box.y, 1.0f, box.height}, color) > 0) {
            // Set once, at the first matching column, while last moves on with every later match.
            // Gaps between letters do not matter.
            first = first < 0 ? static_cast<int>(x) : first;
            last = static_cast<int>(x);
        }
    }
    return {first, last};
}

// Both runs have the same place, size and anchor. Drawn independently they would cover each other,
// so the green one starting after the last red column shows that consecutive runs share a line.
TEST_F(SdlOffscreenTest, SetsTheRunsOfALabelOnItsLineByItsAnchor) {
    auto run = [](const char* text, Color color, engine::TextAnchor anchor) {
        auto command = Command(DrawKind::Text, text, {100, 50}, {180, 80});
        command.fontSize = 16;
        command.color = color;
        command.textAnchor = anchor;
        return command;
    };
    Render({run("HHH", Color::red(), engine::TextAnchor::UpperLeft),
            run("HHH", Color::green(), engine::TextAnchor::UpperLeft)});
    const auto red = ColumnsNear(*offscreen_, {0, 0, 200, 100}, Color::red());
    const auto green = ColumnsNear(*offscreen_, {0, 0, 200, 100}, Color::green());
    // The place is 180 by 80 around (100, 50), so it starts at x = 10 and its top is at y = 90.
    // The few pixels of slack allow for the blank margin of the first letter.
    EXPECT_GE(red.first, 10);
    EXPECT_LT(red.first, 14) << "from the left edge";
    EXPECT_GT(green.first, red.second) << "the second run follows the first";
    EXPECT_GT(CountNear(*offscreen_, {10, 70, 180, 20}, Color::red()), 0) << "along the top";
    EXPECT_EQ(CountNear(*offscreen_, {10, 10, 180, 50}, Color::red()), 0);

    // The opposite corner: the last column must come close to x = 190 without passing it, and the
    // letters must touch the strip from y = 10 to 30.
    Render({run("HHH", Color::red(), engine::TextAnchor::LowerRight)});
    const auto right = ColumnsNear(*offscreen_, {0, 0, 200, 100}, Color::red());
    EXPECT_GT(right.second, 184);
    EXPECT_LE(right.second, 190) << "to the right edge";
    EXPECT_GT(CountNear(*offscreen_, {10, 10, 180, 20}, Color::red()), 0) << "along the bottom";
}

TEST_F(SdlOffscreenTest, SavesTheLastFrameAsAPng) {
    // A size other than the default of Render, with width and height different, so a fixed size or
    // swapped numbers in the header would show.
    Render({Command(DrawKind::Sprite, "hay", {30, 70}, {20, 20})}, 320, 240);
    const auto path = harness().dataFolder() / "shot.png";
    std::string error;
    ASSERT_TRUE(offscreen_->SavePng(path, &error)) << error;

    const auto bytes = engine::ReadFile(path);
    // The check for more than 24 bytes keeps the reads below in range: the last one takes bytes 20
    // to 23.
    ASSERT_TRUE(bytes && bytes->size() > 24);
    EXPECT_EQ(bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // PNG stores numbers with the high byte first. The casts to unsigned char stop bytes of 0x80
    // and above from being widened as negative numbers. 320 is stored as 0, 0, 1, 64, which gives
    // 256 + 64.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>((*bytes)[at]) << 24) |
               (static_cast<unsigned char>((*bytes)[at + 1]) << 16) |
               (static_cast<unsigned char>((*bytes)[at + 2]) << 8) |
               static_cast<unsigned char>((*bytes)[at + 3]);
    };
    // The signature takes 8 bytes, then come the first chunk's 4-byte length and 4-byte type,
    // which puts the width at 16 and the height at 20.
    EXPECT_EQ(be32(16), 320u);  // the header's width and height
    EXPECT_EQ(be32(20), 240u);

    // The folder does not exist and must not be made: saving fails and the error names the path.
    EXPECT_FALSE(offscreen_->SavePng(harness().dataFolder() / "missing" / "shot.png", &error));
    EXPECT_NE(error.find("missing/shot.png"), std::string::npos) << error;
}

TEST_F(SdlOffscreenTest, ReplaysAFrameOfTheWorldAtItsScreenPositions) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The recorded frame info carries this colour to the offscreen renderer, and the last check of
    // the test relies on it.
    camera->SetBackgroundColor(kBackground);
    auto* pond = engine::GameObject::Create("pond");
    pond->transform().SetPosition({2, -3, 0});
    pond->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite("pond", {1, 1}));
    // Runs a frame of the world. The headless backend keeps its info and commands, which are then
    // replayed here through SDL.
    Step();

    const auto& frame = renderBackend();
    offscreen_->Render(frame.lastFrameInfo(), frame.lastFrame());
    const Vector2 at(camera->WorldToScreenPoint({2, -3, 0}));
    EXPECT_THAT(At(at.x, at.y), NearColor(Hex("#3070c0")));
    // One world unit to the left of the pond's centre, where the background must show.
    const Vector2 beside(camera->WorldToScreenPoint({1, -3, 0}));
    EXPECT_THAT(At(beside.x, beside.y), NearColor(kBackground));
}

// Sprites with a picture: a cow over a blue plate with its level and name, and a character the
// emoji font lacks (one of the private use area).
constexpr const char* kPictured = R"({
    "sprites": {
        "cow": {"shape": "rect", "color": "#3070c0", "outline": "#202020", "emoji": "🐮", "badge": "2",
                "caption": "Bessie", "label": "cow"},
        "odd": {"shape": "rect", "color": "#3070c0", "emoji": "\ue000", "label": "odd"}
    }})";

// A renderer made inside the test body, so that a test can choose the fonts and make a fresh one
// for each case.
struct PicturedFixture {
    std::unique_ptr<engine::SdlOffscreen> offscreen;

    explicit PicturedFixture(engine::SdlFontFiles fonts = {}) {
        std::string error;
        offscreen = engine::SdlOffscreen::Create(
            std::make_shared<SpriteCatalogue>(SpriteCatalogue::FromJson(nlohmann::json::parse(kPictured))),
            fonts, &error);
        // ASSERT macros return from the function and cannot be used in a constructor. Creation is
        // only reported here, and the tests assert on offscreen before they draw.
        EXPECT_NE(offscreen, nullptr) << error;
    }
    void Render(const char* sprite, float side) {
        const std::vector<DrawCommand> frame{Command(DrawKind::Sprite, sprite, {50, 50}, {side, side})};
        offscreen->Render({200, 100, kBackground}, frame);
    }
    // Pixels of the picture's square (72% of an 80-pixel sprite) that are not the plate's blue.
    int OffPlate() const {
        // 72% of 80 is 57.6, so the picture spans about 21.2 to 78.8. This box, 22 to 78, lies
        // just inside it and holds 3136 pixels.
        const engine::Rect box{22, 22, 56, 56};
        return static_cast<int>(box.width * box.height) - CountNear(*offscreen, box, Hex("#3070c0"));
    }
};

using SdlOffscreenPictureTest = engine::test::WorldTest;

TEST_F(SdlOffscreenPictureTest, DrawsThePictureOverTheShapeWithItsBadgeAndCaptionOncePerSize) {
    PicturedFixture fixture;
    ASSERT_TRUE(fixture.offscreen);
    // The same size three times, so that the cache counters below can tell work done once from
    // work done every frame.
    for (int frame = 0; frame < 3; ++frame) {
        fixture.Render("cow", 80);
    }
    const engine::SdlOffscreen& offscreen = *fixture.offscreen;
    // The picture covers most of its square; the plate's rim shows around it.
    EXPECT_GT(fixture.OffPlate(), 56 * 56 / 2);
    // The picture ends near y = 78.8 and the sprite at 90, so this point lies on the rim between
    // the picture and the outline; so does x = 17 on the left.
    EXPECT_THAT(offscreen.PixelAt(50, 83), NearColor(Hex("#3070c0")));
    EXPECT_THAT(offscreen.PixelAt(17, 50), NearColor(Hex("#3070c0")));
    // The badge, a dark disc in a white ring at the lower right, holds its white figure.
    const engine::Rect badge{61, 10, 29, 29};
    // The plate's outline, #202020, is not counted as part of the disc: it differs by about 0.0345
    // a channel, 0.1035 in total, just over the limit in CountNear.
    EXPECT_GT(CountNear(offscreen, badge, Color(0.16f, 0.16f, 0.16f)), 100);
    // A smaller box around the middle of the badge, so that the white of the ring is not taken for
    // the figure.
    EXPECT_GT(CountNear(offscreen, {70, 16, 12, 16}, Color::white()), 10);
    // The caption is white along the bottom of the picture; the label is not drawn.
    EXPECT_GT(CountNear(offscreen, {20, 12, 40, 16}, Color::white()), 10);
    // Three frames, one rasterisation and one texture; another size makes a second texture only.
    EXPECT_EQ(offscreen.backend().emoji().rasterised(), 1);
    EXPECT_EQ(offscreen.backend().emoji().texturesMade(), 1);
    fixture.Render("cow", 60);
    EXPECT_EQ(offscreen.backend().emoji().rasterised(), 1);
    EXPECT_EQ(offscreen.backend().emoji().texturesMade(), 2);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

// What lies wholly off the screen, at any side, however turned, is not drawn: its picture is not even
// made. What reaches into it is drawn.
TEST_F(SdlOffscreenPictureTest, SpritesWhollyOffTheScreenCostNothing) {
    PicturedFixture fixture;
    ASSERT_TRUE(fixture.offscreen);
    std::vector<DrawCommand> off;
    // Half the diagonal of an 80-pixel square is about 56.6. Turned by 45 degrees, the corner
    // nearest the screen stays about 3.4 pixels outside it in all four places.
    for (const Vector2 at : {Vector2{-60, 50}, Vector2{260, 50}, Vector2{100, -60}, Vector2{100, 160}}) {
        off.push_back(Command(DrawKind::Sprite, "cow", at, {80, 80}));
        off.back().rotation = 45.0f;
    }
    fixture.offscreen->Render({200, 100, kBackground}, off);
    EXPECT_EQ(fixture.offscreen->backend().emoji().rasterised(), 0);
    // The corner now reaches x = 3.6. Without the turn the sprite would end at x = -13, so a test
    // for visibility that ignored the rotation would wrongly drop it.
    DrawCommand edge = Command(DrawKind::Sprite, "cow", {-53, 50}, {80, 80});
    edge.rotation = 45.0f;  // a corner reaches in
    fixture.offscreen->Render({200, 100, kBackground}, std::vector<DrawCommand>{edge});
    EXPECT_EQ(fixture.offscreen->backend().emoji().rasterised(), 1);
    // The tip may show the outline or the plate, so the check only asks that it is not the
    // background.
    EXPECT_THAT(fixture.offscreen->PixelAt(1.0f, 50.0f), testing::Not(NearColor(kBackground)));
}

TEST_F(SdlOffscreenPictureTest, WithoutThePictureTheShapeShowsItsLabel) {
    struct Case {
        const char* name;
        const char* sprite;
        const char* emojiFont;
        const char* warning;
    };
    const Case cases[] = {
        {"no emoji font", "cow", "/no/such/NotoColorEmoji.ttf",
         "sprites are drawn without their pictures: no emoji font at /no/such/NotoColorEmoji.ttf"},
        {"a character the font lacks", "odd", nullptr, "the emoji font cannot draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SdlFontFiles fonts;
        // A null font in the case keeps the default emoji font, which the second case needs: there
        // the font is present but lacks the character.
        if (c.emojiFont != nullptr) {
            fonts.emoji = c.emojiFont;
        }
        PicturedFixture fixture(fonts);
        ASSERT_TRUE(fixture.offscreen);
        // Drawn twice, so that a warning given on every frame would be counted twice below, where
        // exactly one is allowed.
        fixture.Render(c.sprite, 80);
        fixture.Render(c.sprite, 80);
        // The plate with its label in white on the blue, nothing else in the middle.
        EXPECT_GT(CountNear(*fixture.offscreen, {22, 35, 56, 30}, Color::white()), 20);
        // Only the label's glyphs may differ from the plate, under 784 of the 3136 pixels; a
        // picture would cover more than half.
        EXPECT_LT(fixture.OffPlate(), 56 * 56 / 4);
        const auto entries = log().Entries();
        EXPECT_EQ(std::ranges::count_if(entries,
                                        [&](const engine::LogEntry& e) {
                                            return e.message.find(c.warning) != std::string::npos;
                                        }),
                  1)
            << c.warning;
        // The cases share the world's log, so it is emptied to keep one case's warnings out of the
        // next.
        log().Clear();
    }
}

// Needs no world. Create must return null and name the font it could not find.
TEST(SdlOffscreenFontTest, AMissingFontIsAClearError) {
    std::string error;
    engine::SdlFontFiles fonts;
    fonts.regular = "/no/such/DejaVuSans.ttf";
    EXPECT_EQ(engine::SdlOffscreen::Create(nullptr, fonts, &error), nullptr);
    EXPECT_NE(error.find("no TrueType font at /no/such/DejaVuSans.ttf"), std::string::npos) << error;
}

}  // namespace
