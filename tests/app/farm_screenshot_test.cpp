// The farm as `hayloft --headless --screenshot` draws it: from a save made with `hayloft-save build`,
// every saved item stands on its cell, in its sprite's colour; on a first launch, every item shows
// its picture. Where each cell lies on the screen is found by the game's own start, camera and
// cells, run here on a copy of the same data folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "engine/backends/headless/headless_render_backend.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/async_operation.h"
#include "engine/testing/world_test.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"
#include "tests/support/temp_folder.h"

#if HAYLOFT_WITH_SDL && defined(HAYLOFT_SAVE_TOOL)
#include "engine/backends/sdl/png_image.h"
#include "engine/backends/sdl/sdl_offscreen.h"
#endif

namespace {

namespace fs = std::filesystem;
using engine::Color;

#if HAYLOFT_WITH_SDL && defined(HAYLOFT_SAVE_TOOL)

struct SavedItem {
    const char* type;
    int level;
    engine::Vector2Int cell;
};

// Kinds of every shape, on cells in the map camera's first view.
const SavedItem kItems[] = {
    {"AgriculturalCrops", 1, {14, 11}}, {"Crystal", 1, {12, 15}},         {"Berries", 1, {16, 18}},
    {"Thistle", 1, {13, 19}},           {"RecycledBooster", 1, {15, 14}}, {"Wood", 1, {17, 12}},
};
constexpr engine::Vector2Int kEmptyCell{14, 16};
// An item's shape shows around its picture: so many of its cell's pixels have the shape's colour.
constexpr int kShapePixels = 20;

nlohmann::json SaveJson() {
    nlohmann::json items = nlohmann::json::array();
    int id = 0;
    for (const SavedItem& item : kItems) {
        items.push_back({{"$type", "SaveSystem.AreaItemData"},
                         {"gridPosition", {item.cell.x, item.cell.y}},
                         {"level", item.level},
                         {"itemType", item.type},
                         {"itemSort", "None"},
                         {"ObjectData+_guid", "item-" + std::to_string(++id)}});
    }
    return {{"$type", "SaveSystem.GameData"}, {"areaItemsData", items}};
}

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Text(const fs::path& file) {
    const auto bytes = hayloft::testing::ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

MATCHER_P(NearColor, expected, "") {
    const float tolerance = 1.5f / 255.0f;
    *result_listener << "rgba " << arg.r * 255.0f << " " << arg.g * 255.0f << " " << arg.b * 255.0f << " "
                     << arg.a * 255.0f;
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && std::abs(arg.a - expected.a) <= tolerance;
}

// The pixels of a square: how many are within a few steps of `colour`, or, given a second picture,
// of the same pixel there.
struct SquarePixels {
    int all = 0;
    int near = 0;
};
SquarePixels Compare(const engine::PngImage& shot, engine::Rect square,
                     const std::function<Color(float, float)>& to) {
    SquarePixels pixels;
    for (float x = square.xMin() + 0.5f; x < square.xMax(); x += 1.0f) {
        for (float y = square.yMin() + 0.5f; y < square.yMax(); y += 1.0f) {
            const Color a = shot.PixelAt(x, y);
            const Color b = to(x, y);
            ++pixels.all;
            pixels.near +=
                std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6.0f / 255.0f ? 1 : 0;
        }
    }
    return pixels;
}

// A screenshot by the game on a data folder, and the same start run here on the harness's folder up
// to the frame the screenshot shows.
class FarmScreenshotTest : public engine::test::WorldTest {
  protected:
    // `hayloft --headless --screenshot` on the data folder `game`; empty, with the failure recorded,
    // when the game or the picture fails.
    std::optional<engine::PngImage> Screenshot(const fs::path& game) {
        const fs::path shot = temp_.Path() / "farm.png";
        const fs::path log = temp_.Path() / "screenshot.txt";
        const int status = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(HAYLOFT_EXECUTABLE) +
                                 " --headless --screenshot " + shot.string() + " --data-dir " +
                                 game.string() + " >" + log.string() + " 2>&1");
        EXPECT_EQ(status, 0) << Text(log);
        std::string error;
        auto image = status == 0 ? engine::PngImage::Load(shot, &error) : std::nullopt;
        EXPECT_TRUE(image || status != 0) << error;
        return image;
    }
    // The farm's grid once the same start has drawn the screenshot's frame; null on failure.
    const Map2DragNDrop::Map2dGridManager* StartAsTheScreenshot() {
        const auto firstScene = app::LoadFirstScene();
        if (firstScene == nullptr || !app::RunUntilReady(world(), *firstScene)) {
            ADD_FAILURE() << "the farm did not start";
            return nullptr;
        }
        // Its items landed and at rest, as the screenshot waits for them.
        app::RunUntilAtRest(world());
        world().Step(app::kFrameTime);
        return engine::FindObjectOfType<Map2DragNDrop::Map2dGridManager>();
    }

    hayloft::testing::TempDir temp_;
};

TEST_F(FarmScreenshotTest, ItemsOfASaveAreDrawnOnTheirCellsInTheirColours) {
    const fs::path json = temp_.Path() / "save.json";
    std::ofstream(json) << SaveJson().dump(2);
    const fs::path game = temp_.Path() / "game";
    fs::create_directory(game);
    const fs::path log = temp_.Path() / "log.txt";
    ASSERT_EQ(Shell(std::string(HAYLOFT_SAVE_TOOL) + " build " + json.string() + " " +
                    (game / "gamedata.bin").string() + " >" + log.string() + " 2>&1"),
              0)
        << Text(log);
    fs::copy_file(game / "gamedata.bin", harness().dataFolder() / "gamedata.bin");
    const auto image = Screenshot(game);
    ASSERT_TRUE(image);
    const auto* grid = StartAsTheScreenshot();
    ASSERT_NE(grid, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(image->width(), engine::Screen::width());
    ASSERT_EQ(image->height(), engine::Screen::height());
    engine::SpriteCatalogue catalogue = engine::SpriteCatalogue::Load();
    auto centreOf = [&](engine::Vector2Int cell) {
        return engine::Vector2(
            camera->WorldToScreenPoint(grid->Matrix()->FindArea(cell, false)->WorldPosition()));
    };
    const float cellPixels =
        std::abs(camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x - camera->WorldToScreenPoint({}).x);

    for (const SavedItem& saved : kItems) {
        SCOPED_TRACE(std::string(saved.type) + " on (" + std::to_string(saved.cell.x) + ", " +
                     std::to_string(saved.cell.y) + ")");
        const MetaWorld::GridItem* item = nullptr;
        for (const auto* dragNDrop : grid->GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
            const MetaWorld::GridItem* candidate = dragNDrop->GridItem();
            if (candidate != nullptr && candidate->HoldPosition().gridPosition == saved.cell) {
                item = candidate;
            }
        }
        ASSERT_NE(item, nullptr) << "the item was not restored on its cell";
        EXPECT_EQ(MetaWorld::ToString(item->ItemType()), saved.type);
        const engine::SpriteRenderer* picture = item->SpriteBaseRenderer();
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(catalogue.Find(picture->sprite().name), nullptr) << picture->sprite().name;
        const Color fill = catalogue.Find(picture->sprite().name)->color * picture->color();
        const engine::Vector2 centre = centreOf(saved.cell);
        const engine::Rect square(centre - engine::Vector2(cellPixels, cellPixels) * 0.5f,
                                  engine::Vector2(cellPixels, cellPixels));
        EXPECT_GE(Compare(*image, square, [&](float, float) { return fill; }).near, kShapePixels)
            << picture->sprite().name;
    }
    const engine::Vector2 empty = centreOf(kEmptyCell);
    EXPECT_THAT(image->PixelAt(empty.x, empty.y), NearColor(catalogue.Find("cell")->color));
}

// A first launch's screenshot shows each item as its picture over its shape: where the game draws the
// item, the screenshot holds what the renderer here draws there with the frame up to that item, and
// that is mostly not the shape's colour (the picture covers it).
TEST_F(FarmScreenshotTest, TheItemsOfAFirstLaunchAreDrawnAsTheirPictures) {
    const auto image = Screenshot(temp_.Path() / "game");
    ASSERT_TRUE(image);
    const auto* grid = StartAsTheScreenshot();
    ASSERT_NE(grid, nullptr);
    auto catalogue = std::make_shared<engine::SpriteCatalogue>(engine::SpriteCatalogue::Load());
    std::string error;
    auto alone = engine::SdlOffscreen::Create(catalogue, {}, &error);
    ASSERT_NE(alone, nullptr) << error;
    const auto& frame = renderBackend().lastFrame();
    std::set<std::string> kinds;
    for (const auto* dragNDrop : grid->GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
        const MetaWorld::GridItem* item = dragNDrop->GridItem();
        ASSERT_NE(item, nullptr);
        const engine::SpriteRenderer* picture = item->SpriteBaseRenderer();
        ASSERT_NE(picture, nullptr);
        const std::string& name = picture->sprite().name;
        SCOPED_TRACE(name);
        ASSERT_NE(catalogue->Find(name), nullptr);
        EXPECT_FALSE(catalogue->Find(name)->emoji.empty()) << "every item names its picture";
        const auto drawn = std::ranges::find_if(frame, [&](const engine::DrawCommand& command) {
            return command.kind == engine::DrawKind::Sprite &&
                   command.source == picture->gameObject().objectId();
        });
        ASSERT_NE(drawn, frame.end()) << "the item is not drawn";
        kinds.insert(name);
        // The frame drawn up to the item, so that its picture stands on the same ground.
        alone->Render(renderBackend().lastFrameInfo(),
                      {frame.data(), static_cast<size_t>(drawn - frame.begin()) + 1});
        // The picture's square, less a pixel along its edges.
        const float side = 0.72f * std::min(std::abs(drawn->size.x), std::abs(drawn->size.y)) - 2.0f;
        const engine::Rect square{drawn->center.x - side / 2.0f, drawn->center.y - side / 2.0f, side, side};
        const auto same = Compare(*image, square, [&](float x, float y) { return alone->PixelAt(x, y); });
        EXPECT_GE(same.near, same.all * 95 / 100) << "the screenshot is not what the renderer draws";
        const Color fill = catalogue->Find(name)->color * picture->color();
        const auto plain = Compare(*image, square, [&](float, float) { return fill; });
        EXPECT_LT(plain.near, plain.all * 60 / 100) << "the picture hardly covers the shape";
    }
    // Crops, thistles, trash of two levels, a chest, baskets, a dog house, a fruit tree and an oak.
    EXPECT_EQ(kinds.size(), 9u);
}

#endif

}  // namespace
