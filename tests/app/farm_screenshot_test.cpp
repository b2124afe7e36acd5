// The farm as `hayloft --headless --screenshot` draws it from a save made with `hayloft-save build`:
// every saved item stands on its cell, in its sprite's colour. Where each cell lies on the screen is
// found by the game's own start, camera and cells, run here on a copy of the same save.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game_run.h"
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
// Where a cell's colour is read: below its middle, clear of the label and inside every shape.
constexpr float kBelowMiddle = 0.25f;  // world units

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

class FarmScreenshotTest : public engine::test::WorldTest {};

TEST_F(FarmScreenshotTest, ItemsOfASaveAreDrawnOnTheirCellsInTheirColours) {
    hayloft::testing::TempDir temp;
    const fs::path json = temp.Path() / "save.json";
    std::ofstream(json) << SaveJson().dump(2);
    const fs::path game = temp.Path() / "game";
    fs::create_directory(game);
    const fs::path log = temp.Path() / "log.txt";
    ASSERT_EQ(Shell(std::string(HAYLOFT_SAVE_TOOL) + " build " + json.string() + " " +
                    (game / "gamedata.bin").string() + " >" + log.string() + " 2>&1"),
              0)
        << Text(log);
    fs::copy_file(game / "gamedata.bin", harness().dataFolder() / "gamedata.bin");
    const fs::path shot = temp.Path() / "farm.png";
    ASSERT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(HAYLOFT_EXECUTABLE) +
                    " --headless --screenshot " + shot.string() + " --data-dir " + game.string() + " >" +
                    log.string() + " 2>&1"),
              0)
        << Text(log);
    std::string error;
    const auto image = engine::PngImage::Load(shot, &error);
    ASSERT_TRUE(image) << error;

    // The same start here, up to the frame the screenshot shows: its items landed and at rest.
    const auto firstScene = app::LoadFirstScene();
    ASSERT_NE(firstScene, nullptr);
    ASSERT_TRUE(app::RunUntilReady(world(), *firstScene));
    app::RunUntilAtRest(world());
    world().Step(app::kFrameTime);
    const auto* grid = engine::FindObjectOfType<Map2DragNDrop::Map2dGridManager>();
    ASSERT_NE(grid, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(image->width(), engine::Screen::width());
    ASSERT_EQ(image->height(), engine::Screen::height());
    engine::SpriteCatalogue catalogue = engine::SpriteCatalogue::Load();
    auto colourAt = [&](engine::Vector2Int cell) {
        const engine::Vector3 world = grid->Matrix()->FindArea(cell, false)->WorldPosition();
        const engine::Vector3 screen =
            camera->WorldToScreenPoint(world - engine::Vector3{0.0f, kBelowMiddle, 0.0f});
        return image->PixelAt(screen.x, screen.y);
    };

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
        EXPECT_THAT(colourAt(saved.cell), NearColor(fill)) << picture->sprite().name;
    }
    EXPECT_THAT(colourAt(kEmptyCell), NearColor(catalogue.Find("cell")->color));
}

#endif

}  // namespace
