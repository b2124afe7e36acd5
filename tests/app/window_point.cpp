// Prints where a farm cell's centre lies in a game window of that size once the game is ready, found by
// the game's own start, camera and cells: "X Y", window pixels from the top left. The window's tests
// move the mouse there. Usage: window_point WIDTH HEIGHT GX GY

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/farm_steps.h"
#include "app/game_run.h"
#include "engine/render/camera.h"
#include "engine/scenes/async_operation.h"
#include "engine/testing/test_world.h"

namespace {

template <class Number>
bool Parse(std::string_view text, Number& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    engine::test::TestWorldOptions options;
    engine::Vector2Int cell;
    if (argc != 5 || !Parse(argv[1], options.screenWidth) || !Parse(argv[2], options.screenHeight) ||
        !Parse(argv[3], cell.x) || !Parse(argv[4], cell.y)) {
        std::fputs("usage: window_point WIDTH HEIGHT GX GY\n", stderr);
        return 2;
    }
    engine::test::TestWorld game(options);
    const auto firstScene = app::LoadFirstScene();
    if (firstScene == nullptr || !app::RunUntilReady(game.world(), *firstScene)) {
        return 1;
    }
    engine::Vector3 centre;
    std::string error;
    if (!app::FarmCellCentre(cell, centre, error) || engine::Camera::main() == nullptr) {
        std::fprintf(stderr, "window_point: %s\n", error.empty() ? "no main camera" : error.c_str());
        return 1;
    }
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(centre);
    std::printf("%d %d\n", static_cast<int>(std::lround(screen.x)),
                static_cast<int>(std::lround(static_cast<float>(options.screenHeight) - screen.y)));
    return 0;
}
