// What the window's tests ask of the game from outside the window, with the game's own code:
//
//   window_probe point WIDTH HEIGHT GX GY [BELOW]
//     where a farm cell's centre (or BELOW world units under it) lies in a game window of that size
//     once the game is ready, by the game's own start, camera and cells: "X Y CELL", window pixels
//     from the top left and the pixels across a cell. The mouse goes there.
//   window_probe shows SCREEN X Y SPRITE [RADIUS]
//     whether the pixel (X, Y) from the top left of the X screen dumped in SCREEN (an XWD file, as
//     Xvfb -fbdir keeps it) has the fill colour of that sprite in data/sprites.json, or with RADIUS,
//     whether a few pixels within RADIUS of it across and down have (an item's picture covers the
//     middle of its shape); exit 0 when it has, 1 with the colours when not.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/farm_steps.h"
#include "app/game_run.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/scenes/async_operation.h"
#include "engine/storage/atomic_file.h"
#include "engine/testing/test_world.h"

namespace {

template <class Number>
bool Parse(std::string_view text, Number& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

int Point(engine::test::TestWorldOptions options, engine::Vector2Int cell, float below) {
    engine::test::TestWorld game(options);
    const auto firstScene = app::LoadFirstScene();
    if (firstScene == nullptr || !app::RunUntilReady(game.world(), *firstScene)) {
        return 1;
    }
    engine::Vector3 centre;
    std::string error;
    if (!app::FarmCellCentre(cell, centre, error) || engine::Camera::main() == nullptr) {
        std::fprintf(stderr, "window_probe: %s\n", error.empty() ? "no main camera" : error.c_str());
        return 1;
    }
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 screen = camera->WorldToScreenPoint(centre - engine::Vector3{0.0f, below, 0.0f});
    const engine::Vector3 across = camera->WorldToScreenPoint(centre + engine::Vector3{1.0f, 0.0f, 0.0f});
    std::printf("%d %d %d\n", static_cast<int>(std::lround(screen.x)),
                static_cast<int>(std::lround(static_cast<float>(options.screenHeight) - screen.y)),
                static_cast<int>(std::lround(across.x - camera->WorldToScreenPoint(centre).x)));
    return 0;
}

// The red, green and blue of a pixel of an XWD screen dump in the ZPixmap format; false when the file
// is no such dump or the pixel lies outside it.
bool XwdPixel(const std::string& file, int x, int y, int rgb[3]) {
    auto card = [&](size_t field) -> std::uint32_t {  // the header's big-endian 32-bit fields
        const auto* b = reinterpret_cast<const unsigned char*>(file.data()) + field * 4;
        return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
    };
    constexpr size_t kHeaderFields = 25;
    if (file.size() < kHeaderFields * 4 || card(1) != 7 || card(2) != 2 || card(11) % 8 != 0) {
        return false;
    }
    const std::uint32_t width = card(4);
    const std::uint32_t height = card(5);
    const bool lsbFirst = card(7) == 0;
    const std::uint32_t bytes = card(11) / 8;
    const std::uint32_t line = card(12);
    const std::uint32_t masks[3] = {card(14), card(15), card(16)};
    const size_t start = size_t{card(0)} + size_t{card(19)} * 12;  // the header, the name and the colours
    if (x < 0 || y < 0 || static_cast<std::uint32_t>(x) >= width || static_cast<std::uint32_t>(y) >= height ||
        bytes == 0 || bytes > 4) {
        return false;
    }
    const size_t at = start + static_cast<size_t>(y) * line + static_cast<size_t>(x) * bytes;
    if (at + bytes > file.size()) {
        return false;
    }
    std::uint32_t pixel = 0;
    for (std::uint32_t i = 0; i < bytes; ++i) {
        const std::uint32_t byte = static_cast<unsigned char>(file[at + i]);
        pixel |= lsbFirst ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
    }
    for (int c = 0; c < 3; ++c) {
        std::uint32_t mask = masks[c];
        if (mask == 0) {
            return false;
        }
        std::uint32_t value = pixel & mask;
        while ((mask & 1u) == 0) {
            mask >>= 1;
            value >>= 1;
        }
        rgb[c] = static_cast<int>(value * 255u / mask);
    }
    return true;
}

int Shows(const char* screenFile, int x, int y, const std::string& sprite, int radius) {
    std::string error;
    const auto file = engine::ReadFile(screenFile, &error);
    int rgb[3] = {};
    if (!file || !XwdPixel(*file, x, y, rgb)) {
        std::fprintf(stderr, "window_probe: no pixel (%d, %d) in the screen dump %s %s\n", x, y, screenFile,
                     error.c_str());
        return 1;
    }
    engine::test::TestWorld game;  // for the data assets
    const engine::SpriteCatalogue catalogue = engine::SpriteCatalogue::Load();
    const engine::SpriteStyle* style = catalogue.Find(sprite);
    if (style == nullptr) {
        std::fprintf(stderr, "window_probe: no sprite '%s' in the catalogue\n", sprite.c_str());
        return 1;
    }
    const int want[3] = {static_cast<int>(std::lround(style->color.r * 255.0f)),
                         static_cast<int>(std::lround(style->color.g * 255.0f)),
                         static_cast<int>(std::lround(style->color.b * 255.0f))};
    auto matches = [&](const int pixel[3]) {
        return std::abs(pixel[0] - want[0]) <= 1 && std::abs(pixel[1] - want[1]) <= 1 &&
               std::abs(pixel[2] - want[2]) <= 1;
    };
    if (radius > 0) {
        constexpr int kEnough = 3;  // a few pixels of the rim, not a stray one of a picture
        int found = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                int near[3] = {};
                found += XwdPixel(*file, x + dx, y + dy, near) && matches(near) ? 1 : 0;
            }
        }
        if (found < kEnough) {
            std::fprintf(stderr, "window_probe: %d pixels within %d of (%d, %d) have %s's #%02x%02x%02x\n",
                         found, radius, x, y, sprite.c_str(), want[0], want[1], want[2]);
            return 1;
        }
        return 0;
    }
    if (!matches(rgb)) {
        std::fprintf(stderr, "window_probe: (%d, %d) is #%02x%02x%02x, not %s's #%02x%02x%02x\n", x, y,
                     rgb[0], rgb[1], rgb[2], sprite.c_str(), want[0], want[1], want[2]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    engine::test::TestWorldOptions options;
    engine::Vector2Int cell;
    float below = 0.0f;
    if ((args.size() == 5 || args.size() == 6) && args[0] == "point" && Parse(args[1], options.screenWidth) &&
        Parse(args[2], options.screenHeight) && Parse(args[3], cell.x) && Parse(args[4], cell.y) &&
        (args.size() == 5 || Parse(args[5], below))) {
        return Point(options, cell, below);
    }
    int x = 0;
    int y = 0;
    int radius = 0;
    if ((args.size() == 5 || args.size() == 6) && args[0] == "shows" && Parse(args[2], x) &&
        Parse(args[3], y) && (args.size() == 5 || Parse(args[5], radius))) {
        return Shows(argv[2], x, y, std::string(args[4]), radius);
    }
    std::fputs(
        "usage: window_probe point WIDTH HEIGHT GX GY [BELOW]\n"
        "       window_probe shows SCREEN X Y SPRITE [RADIUS]\n",
        stderr);
    return 2;
}
