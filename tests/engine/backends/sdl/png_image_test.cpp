/*
 * Draws a small frame offscreen, saves it as a PNG and loads it again, comparing the loaded image
 * with the renderer pixel by pixel. Files go into the harness's data folder. Loads that fail must
 * give an empty result and an error that names the file.
 */
#include "engine/backends/sdl/png_image.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/backends/sdl/sdl_offscreen.h"
#include "engine/storage/atomic_file.h"
#include "engine/testing/world_test.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Vector2;

class PngImageTest : public engine::test::WorldTest {};

// A screenshot read back gives every pixel the frame had, at the same screen points.
TEST_F(PngImageTest, ReadsBackTheFrameASavedScreenshotHolds) {
    // The hay's colour has an alpha of 0x80, about half, so the saved frame also holds blended
    // pixels, besides the pond's fill and outline.
    auto catalogue = std::make_shared<engine::SpriteCatalogue>(engine::SpriteCatalogue::FromJson(
        nlohmann::json::parse(R"({"sprites": {"hay": {"shape": "triangle", "color": "#e8c54780"},
                                               "pond": {"shape": "circle", "color": "#3070c0", "outline": "#102040"}}})")));
    std::string error;
    const auto offscreen = engine::SdlOffscreen::Create(catalogue, {}, &error);
    ASSERT_NE(offscreen, nullptr) << error;
    auto command = [](const char* name, Vector2 center, Vector2 size) {
        DrawCommand c;
        c.name = name;
        c.center = center;
        c.size = size;
        return c;
    };
    offscreen->Render(
        {64, 48, Color(0.1f, 0.2f, 0.3f, 1.0f)},
        std::vector<DrawCommand>{command("pond", {20, 30}, {24, 24}), command("hay", {44, 14}, {20, 20})});
    const auto file = harness().dataFolder() / "shot.png";
    ASSERT_TRUE(offscreen->SavePng(file, &error)) << error;

    const auto image = engine::PngImage::Load(file, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Half a pixel is added to reach the pixel's centre, away from the borders where
            // rounding could pick a neighbour.
            const Color drawn =
                offscreen->PixelAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const Color read = image->PixelAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The colours must match exactly, with no tolerance. A fatal check ends the test at
            // the first wrong pixel instead of reporting up to 3072 of them.
            ASSERT_EQ(read, drawn) << "at " << x << ", " << y;
        }
    }
    // Points off the image read as clear. Row 48 is the first one below the last valid row, 47.
    EXPECT_EQ(image->PixelAt(-1.0f, 0.0f), Color::clear());
    EXPECT_EQ(image->PixelAt(0.0f, 48.0f), Color::clear());
}

TEST_F(PngImageTest, SaysWhyAFileCannotBeRead) {
    std::string error;
    EXPECT_FALSE(engine::PngImage::Load(harness().dataFolder() / "none.png", &error));
    EXPECT_NE(error.find("none.png"), std::string::npos) << error;
    const auto text = harness().dataFolder() / "notes.png";
    // The name ends in .png but the content does not fit, so this load fails on the bytes, where
    // the one above fails for want of a file.
    ASSERT_TRUE(engine::WriteFileAtomically(text, "not a picture"));
    error.clear();
    EXPECT_FALSE(engine::PngImage::Load(text, &error));
    EXPECT_NE(error.find("notes.png"), std::string::npos) << error;
}

}  // namespace
