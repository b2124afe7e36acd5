// The game run by scripts as a player's first minutes would go, checked from outside: a merge's
// result is seen showing up on two screenshots, the debug panel's key and a button found by
// `print buttons` and pressed by `tap-screen`, the notifications planned at a focus loss and their
// preferences, and the music's source playing in a headless run, which stays silent.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scenes/async_operation.h"
#include "engine/testing/world_test.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "tests/support/temp_folder.h"

#if HAYLOFT_WITH_SDL && defined(HAYLOFT_EXECUTABLE)
#include "engine/backends/sdl/png_image.h"
#endif

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

#if HAYLOFT_WITH_SDL && defined(HAYLOFT_EXECUTABLE)

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Text(const fs::path& file) {
    const auto bytes = hayloft::testing::ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

// The printed lines that start with `prefix`, each split at its blanks.
std::vector<std::vector<std::string>> Lines(const std::string& printed, const std::string& prefix) {
    std::vector<std::vector<std::string>> found;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0) {
            continue;
        }
        std::istringstream words(line);
        found.emplace_back();
        for (std::string word; words >> word;) {
            found.back().push_back(word);
        }
    }
    return found;
}

class FarmLiveRunTest : public engine::test::WorldTest {
  protected:
    // Runs the script headless on the game's data folder; its printed lines, or the failure.
    std::string Run(const std::string& script) {
        const fs::path file = temp_.Path() / "steps.txt";
        std::ofstream(file) << script;
        const fs::path out = temp_.Path() / "out.txt";
        const int code = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(HAYLOFT_EXECUTABLE) +
                               " --headless --script " + file.string() + " --data-dir " + game_.string() +
                               " >" + out.string() + " 2>&1");
        EXPECT_EQ(code, 0) << Text(out);
        return Text(out);
    }

    hayloft::testing::TempDir temp_;
    fs::path game_ = temp_.Path() / "game";
};

TEST_F(FarmLiveRunTest, TwoScreenshotsAfterAMergeShowTheResultShowingUp) {
    fs::create_directory(game_);
    const fs::path a = temp_.Path() / "a.png";
    const fs::path b = temp_.Path() / "b.png";
    const fs::path c = temp_.Path() / "c.png";
    // The starter crops merge into one of level 2 on (14, 13), as the README's example does.
    const std::string printed = Run("wait 1\ndrag-cell 12 14 14 13 1\nframes 1\nscreenshot " + a.string() +
                                    "\nframes 6\nscreenshot " + b.string() + "\nwait 2\nscreenshot " +
                                    c.string() + "\nprint items\nquit\n");
    ASSERT_THAT(printed, HasSubstr("item AgriculturalCrops None 2 14 13"));
    std::string error;
    const auto first = engine::PngImage::Load(a, &error);
    ASSERT_TRUE(first) << error;
    const auto second = engine::PngImage::Load(b, &error);
    ASSERT_TRUE(second) << error;
    const auto rested = engine::PngImage::Load(c, &error);
    ASSERT_TRUE(rested) << error;

    // The same first launch here, for where the cell lies on the screen.
    const auto firstScene = app::LoadFirstScene();
    ASSERT_NE(firstScene, nullptr);
    ASSERT_TRUE(app::RunUntilReady(world(), *firstScene));
    const auto* grid = engine::FindObjectOfType<Map2DragNDrop::Map2dGridManager>();
    ASSERT_NE(grid, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 centre = grid->Matrix()->FindArea({14, 13}, false)->WorldPosition();
    const engine::Vector3 low = camera->WorldToScreenPoint(centre - engine::Vector3{0.6f, 0.6f, 0.0f});
    const engine::Vector3 high = camera->WorldToScreenPoint(centre + engine::Vector3{0.6f, 0.6f, 0.0f});
    // Pixels of the cell and around it that differ between two pictures.
    const auto differing = [&](const engine::PngImage& p, const engine::PngImage& q) {
        int count = 0;
        for (float y = low.y; y <= high.y; y += 1.0f) {
            for (float x = low.x; x <= high.x; x += 1.0f) {
                const engine::Color u = p.PixelAt(x, y);
                const engine::Color v = q.PixelAt(x, y);
                count += std::abs(u.r - v.r) + std::abs(u.g - v.g) + std::abs(u.b - v.b) > 0.05f ? 1 : 0;
            }
        }
        return count;
    };
    const int cellPixels = static_cast<int>((high.x - low.x) * (high.y - low.y));
    ASSERT_GT(cellPixels, 100);
    // Under way: its picture changes a good deal within a tenth of a second, and again until it rests.
    EXPECT_GT(differing(*first, *second), cellPixels / 20);
    EXPECT_GT(differing(*second, *rested), cellPixels / 20);
}

TEST_F(FarmLiveRunTest, TheDebugPanelsButtonsAreFoundAndPressedOnTheScreen) {
    fs::create_directory(game_);
    const std::string printed = Run("key f2\nprint buttons\nquit\n");
    EXPECT_THAT(printed, HasSubstr("button AddCoins 790 1520 +5 coins\n"));
    EXPECT_THAT(printed, HasSubstr("button SettingsButton "));
    EXPECT_THAT(printed, Not(HasSubstr("button RemoveFocused")));  // until an item is touched
    const auto woods = Lines(printed, "button AddWoods ");
    ASSERT_EQ(woods.size(), 1u);
    ASSERT_GE(woods.front().size(), 4u);
    Run("key f2\ntap-screen " + woods.front()[2] + " " + woods.front()[3] + "\ntap-screen 790 1520\nquit\n");
    const auto preferences = nlohmann::json::parse(Text(game_ / "preferences.json"));
    EXPECT_EQ(preferences.value("Coins", 0), 15);  // 10 at the start, 5 more
    EXPECT_EQ(preferences.value("Woods", 0), 25);  // 20 and 5
    // Without the key the panel's buttons are not there to press.
    EXPECT_THAT(Run("print buttons\nquit\n"), Not(HasSubstr("button AddCoins")));
}

TEST_F(FarmLiveRunTest, ThePrintedButtonsAreThoseATapReaches) {
    fs::create_directory(game_);
    const auto at = [](const std::string& printed, const std::string& name) {
        const auto found = Lines(printed, "button " + name + " ");
        return found.size() == 1 && found.front().size() >= 4
                   ? "tap-screen " + found.front()[2] + " " + found.front()[3] + "\n"
                   : std::string("# no ") + name + "\n";
    };
    const std::string settings = at(Run("print buttons\nquit\n"), "SettingsButton");
    const std::string window = Run(settings + "wait 1\nprint buttons\nquit\n");
    EXPECT_THAT(window, HasSubstr("button CloseButton "));
    EXPECT_THAT(window, HasSubstr("button MusicSwitch "));
    // The window covers the farm, and the graphics page the window: only its back button is left.
    const std::string graphics =
        Run(settings + "wait 1\n" + at(window, "GraphicsButton") + "wait 1\nprint buttons\nquit\n");
    EXPECT_THAT(graphics, HasSubstr("button GraphicsBack "));
    EXPECT_THAT(graphics, Not(HasSubstr("button CloseButton ")));
    EXPECT_THAT(graphics, Not(HasSubstr("button GraphicsButton ")));
    EXPECT_THAT(graphics, Not(HasSubstr("button MusicSwitch ")));
    EXPECT_THAT(graphics, Not(HasSubstr("button SettingsButton ")));
}

TEST_F(FarmLiveRunTest, LosingTheFocusPlansTheNotificationsAndTheMusicPlaysSilently) {
    fs::create_directory(game_);
    const std::string printed =
        Run("print sounds\nfocus lost\nprint notifications\nfocus gained\nprint scene\nprint "
            "notifications\nquit\n");
    EXPECT_THAT(printed, HasSubstr("sound Music farm_theme_01 playing"));
    EXPECT_THAT(printed, HasSubstr(" --- [Local Notification] Schedule: Your farm is waiting"));
    EXPECT_THAT(printed, HasSubstr("[notifications] scheduled #1"));
    // `notification BADGE DATE TIME TITLE...`, the badges counting from 1 in sending order.
    const size_t regained = printed.find("scene MergeMainScene\n");
    ASSERT_NE(regained, std::string::npos);
    const auto planned = Lines(printed.substr(0, regained), "notification ");
    ASSERT_FALSE(planned.empty()) << printed;
    // The planner's come first, badged 1, 2, 3 ... by their time; the fixed return notification
    // carries its own place in its list.
    std::vector<std::string> titles;
    for (const std::vector<std::string>& line : planned) {
        ASSERT_GE(line.size(), 5u);
        std::string title = line[4];
        for (size_t w = 5; w < line.size(); ++w) {
            title += " " + line[w];
        }
        titles.push_back(line[1] + " " + title);
    }
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(titles.back(), "1 Come back to the farm");
    for (size_t i = 0; i + 1 < titles.size(); ++i) {
        EXPECT_EQ(titles[i].substr(0, titles[i].find(' ')), std::to_string(i + 1)) << titles[i];
    }
    EXPECT_THAT(titles, ::testing::Contains("2 Your farm is waiting"));
    // Regaining the focus cancelled them all.
    EXPECT_TRUE(Lines(printed.substr(regained), "notification ").empty());
    const std::string preferences = Text(game_ / "preferences.json");
    EXPECT_THAT(preferences, HasSubstr("\"LocalNotifications_InstallDate\""));
    EXPECT_THAT(preferences, HasSubstr("\"return_notification_1\""));
    // Headless, nothing reaches a sound device.
    EXPECT_THAT(printed, Not(HasSubstr("no sound")));
}

#endif

}  // namespace
