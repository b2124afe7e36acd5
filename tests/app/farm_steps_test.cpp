// The script steps on the farm's grid: the listing of the map items, and taps and drags on cells
// played through the map camera onto the items there.

#include "app/farm_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "engine/events/subscription.h"
#include "engine/scenes/scene_manager.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/items/grid_item.h"
#include "tests/support/map_drag_scene.h"

namespace {

using Map2DragNDrop::DragSize;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// Each script goes through runner_ against the world and simulated input, and its printed lines
// collect in out_. The tests compare the returned error and the printed text, so the steps are
// checked through the same script syntax a user writes.
class FarmStepsTest : public engine::test::WorldTest {
  protected:
    // Only the steps are registered here; the farm is left to BuildFarm, so that a test can also
    // run them in a scene without one.
    void SetUp() override { app::AddFarmSteps(runner_); }

    // The 5 x 5 farm under the map camera, with items on four cells.
    void BuildFarm() {
        // The items are added out of listing order on purpose: the cow on (1, 2) comes before the
        // trash on (0, 2) and the pug on (2, 1), so a listing in order of creation would fail.
        scene_.emplace(hayloft::testing::BuildMapDragScene());
        hayloft::testing::FixtureGrid& grid = scene_->grid;
        (void)grid.AddItem("crops", DragSize::One, {3, 0}, ObjectType::AgriculturalCrops, ObjectSort::None,
                           2);
        (void)grid.AddItem("cow", DragSize::One, {1, 2}, ObjectType::AgriculturalAnimals, ObjectSort::Cow, 1);
        (void)grid.AddItem("trash", DragSize::One, {0, 2}, ObjectType::Trash, ObjectSort::None, 3);
        (void)grid.AddItem("pug", DragSize::One, {2, 1}, ObjectType::Basket, ObjectSort::Pug, 1);
        Step();
    }

    // Runs the script; the error is empty when it went through.
    std::string Run(std::string_view script) {
        std::string error;
        // The name "s.txt" is what error messages start with, followed by the line number, as in
        // "s.txt:1: ...".
        return runner_.Run(script, "s.txt", error) ? std::string() : error;
    }
    // What the script printed since the last call.
    std::string Printed() {
        const std::string text = out_.str();
        // Emptying the stream makes the next call return only newer output.
        out_.str({});
        return text;
    }

    // Declared before runner_, which is constructed with it: members are built in declaration
    // order and destroyed in reverse.
    std::ostringstream out_;
    app::ScriptRunner runner_{world(), input(), out_};
    // Empty until BuildFarm fills it.
    std::optional<hayloft::testing::MapDragScene> scene_;
};

TEST_F(FarmStepsTest, PrintsEveryMapItemByRowsThenColumnsWithItsMembersNames) {
    BuildFarm();
    EXPECT_EQ(Run("print items"), "");
    // Rows come first: (3, 0), (2, 1), then row 2 by column, trash at 0 before cow at 1. A line
    // holds type, sort, level, column and row.
    EXPECT_EQ(Printed(),
              "item AgriculturalCrops None 2 3 0\n"
              "item Basket Pug 1 2 1\n"
              "item Trash None 3 0 2\n"
              "item AgriculturalAnimals Cow 1 1 2\n");
}

TEST_F(FarmStepsTest, TapsAndDoubleTapsReachTheItemOnTheCell) {
    BuildFarm();
    std::vector<std::string> taps;
    std::vector<std::string> doubleTaps;
    // The subscriptions are declared after the lists their callbacks write to, so they are
    // destroyed first.
    const engine::Subscription tapped = MetaWorld::GridItem::OnTryTap().Subscribe(
        [&](MetaWorld::GridItem& item) { taps.push_back(item.gameObject().name()); });
    const engine::Subscription doubled = MetaWorld::GridItem::OnTryDoubleTap().Subscribe(
        [&](MetaWorld::GridItem& item) { doubleTaps.push_back(item.gameObject().name()); });
    // The last tap lands on the empty cell (4, 4) and must add nothing to either list.
    EXPECT_EQ(Run("tap-cell 1 2\nwait 1\ndoubletap-cell 3 0\nwait 1\ntap-cell 4 4"), "");
    EXPECT_EQ(taps, (std::vector<std::string>{"cow", "crops"}));  // the double tap's first tap
    EXPECT_EQ(doubleTaps, std::vector<std::string>{"crops"});
}

TEST_F(FarmStepsTest, DragCellMovesTheItemOntoTheOtherCell) {
    BuildFarm();
    // The target (4, 4) is free, so the cow keeps its level and the other three lines stay as they
    // were.
    EXPECT_EQ(Run("drag-cell 1 2 4 4 1\nwait 1\nprint items"), "");
    EXPECT_EQ(Printed(),
              "item AgriculturalCrops None 2 3 0\n"
              "item Basket Pug 1 2 1\n"
              "item Trash None 3 0 2\n"
              "item AgriculturalAnimals Cow 1 4 4\n");
}

TEST_F(FarmStepsTest, BadGridPositionsAndArgumentsAreNamed) {
    BuildFarm();
    struct Case {
        const char* script;
        const char* error;
    };
    // Valid indices run from 0 to 4, so 5 is the first one refused. In the case with (9, 1) the
    // start cell is valid, which shows that the target is checked as well.
    const Case cases[] = {
        {"tap-cell 1", "s.txt:1: usage: tap-cell GX GY"},
        {"doubletap-cell 1 2 3", "s.txt:1: usage: doubletap-cell GX GY"},
        {"tap-cell 1.5 2", "s.txt:1: '1.5' is not a whole number; usage: tap-cell GX GY"},
        {"tap-cell 5 0", "s.txt:1: the farm map (5 x 5 cells) has no cell at (5, 0)"},
        {"doubletap-cell 0 -1", "s.txt:1: the farm map (5 x 5 cells) has no cell at (0, -1)"},
        {"drag-cell 0 0 1 1", "s.txt:1: usage: drag-cell GX1 GY1 GX2 GY2 SECONDS"},
        {"drag-cell 0 0 1 y 1",
         "s.txt:1: 'y' is not a whole number; usage: drag-cell GX1 GY1 GX2 GY2 SECONDS"},
        {"drag-cell 0 0 1 1 soon",
         "s.txt:1: 'soon' is not a number; usage: drag-cell GX1 GY1 GX2 GY2 SECONDS"},
        {"drag-cell 0 0 9 1 1", "s.txt:1: the farm map (5 x 5 cells) has no cell at (9, 1)"},
        {"drag-cell 0 0 1 1 -1", "s.txt:1: a drag cannot last a negative time"},
    };
    // Read after BuildFarm, so that only frames played by the failing scripts could change it.
    const int frames = engine::Time::frameCount();
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), c.error) << c.script;
    }
    EXPECT_EQ(engine::Time::frameCount(), frames) << "no failing step plays a gesture";
}

TEST_F(FarmStepsTest, WithoutAFarmTheStepsSaySo) {
    const std::string noFarm =
        "the scene '" + engine::SceneManager::GetActiveSceneName() + "' has no farm map";
    // The arguments are all well formed, leaving the absent farm as the only reason to fail; even
    // the listing reports it instead of printing nothing.
    for (const char* script : {"tap-cell 0 0", "doubletap-cell 0 0", "drag-cell 0 0 1 1 1", "print items"}) {
        EXPECT_EQ(Run(script), "s.txt:1: " + noFarm) << script;
    }
}

}  // namespace
