// The conversions between cells and positions, and the camera's aim at the board.

#include <gtest/gtest.h>

#include "puzzle/board/camera_controller.h"
#include "puzzle/board/puzzle_utils.h"

namespace {

using InGame::IntVector2;
using InGame::PuzzleUtils;
using InGame::Size;

TEST(PuzzleUtils, TheGridShiftFollowsTheBoardsTable) {
    const struct {
        Size inner;
        engine::Vector2 offset;
    } rows[] = {{{7, 6}, {3.5f, 3.5f}}, {{7, 7}, {3.5f, 4.5f}}, {{6, 6}, {2.5f, 4.5f}},
                {{6, 7}, {3.5f, 4.5f}}, {{5, 5}, {2.5f, 3.5f}}, {{5, 7}, {3.5f, 4.5f}},
                {{9, 9}, {3.5f, 4.5f}}};
    for (const auto& row : rows) {
        const engine::Vector2 offset = PuzzleUtils::GetOffset(row.inner);
        EXPECT_EQ(offset.x, row.offset.x) << row.inner.width << " x " << row.inner.hight;
        EXPECT_EQ(offset.y, row.offset.y) << row.inner.width << " x " << row.inner.hight;
    }
}

TEST(PuzzleUtils, CellsAndPositionsConvertBothWaysWithHalvesToTheEvenCell) {
    // 5 x 5: the shift is (2.5, 3.5), so a local x of 0 is 2.5 (cell 2) and of 1 is 3.5 (cell 4).
    EXPECT_EQ(PuzzleUtils::ConvertLocalPositionToIntVector2({0.0f, -1.0f}, {5, 5}), (IntVector2{2, 2}));
    EXPECT_EQ(PuzzleUtils::ConvertLocalPositionToIntVector2({1.0f, 0.0f}, {5, 5}), (IntVector2{4, 4}));
    EXPECT_EQ(PuzzleUtils::ConvertLocalPositionToIntVector2({-0.4f, 0.6f}, {5, 5}), (IntVector2{2, 4}));
    for (const Size inner : {Size{7, 7}, Size{7, 6}, Size{5, 5}, Size{9, 9}}) {
        for (int x = 0; x < inner.width + 2; ++x) {
            for (int y = 0; y < inner.hight + 2; ++y) {
                const engine::Vector3 local = PuzzleUtils::ConvertIntVector2ToLocalPosition({x, y}, inner);
                EXPECT_EQ(PuzzleUtils::ConvertLocalPositionToIntVector2({local.x, local.y}, inner),
                          (IntVector2{x, y}));
            }
        }
    }
}

TEST(CameraController, TheCameraAimsAtTheMiddleOfEveryGrid) {
    // The board's table for the grids it lists, and the middle of any other (a 9 x 9 board's 11 x 11).
    const struct {
        Size grid;
        engine::Vector2 offset;
    } rows[] = {{{9, 9}, {0.5f, -0.5f}}, {{9, 8}, {0.5f, 0.0f}},  {{8, 8}, {1.0f, -1.0f}},
                {{8, 9}, {0.0f, -0.5f}}, {{7, 7}, {0.5f, -0.5f}}, {{11, 11}, {1.5f, 0.5f}}};
    for (const auto& row : rows) {
        const engine::Vector2 offset = InGame::CameraController::CenterOffset(row.grid);
        EXPECT_EQ(offset.x, row.offset.x) << row.grid.width << " x " << row.grid.hight;
        EXPECT_EQ(offset.y, row.offset.y) << row.grid.width << " x " << row.grid.hight;
    }
}

}  // namespace
