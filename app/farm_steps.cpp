/*
 * Lets scripts act on the farm by grid position and list its items and tasks, and offers two
 * helpers to the rest of the program. FindFarm guards the listings and FarmCellCentre, which turns
 * a grid position into the world point that the runner taps or drags. The gesture steps chain
 * parsing, cell lookup and gesture with `&&`, so the first failure stops the chain before anything
 * is touched and its reason stays in the error string. AddFarmSteps registers the dog steps too,
 * so one call brings in both groups.
 */
#include "app/farm_steps.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/dog_steps.h"
#include "app/script_runner.h"
#include "engine/core/world.h"
#include "engine/math/vector2_int.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/services/map_facade.h"
#include "farm_map/services/progress_reset_services.h"
#include "features/tasks/task_context.h"
#include "features/tasks/task_strategy.h"
#include "features/tasks/tasks_list.h"

namespace app {
namespace {

using Map2DragNDrop::Map2dGridManager;
using MetaWorld::WorldTilemapMeta;

// The farm's grid manager with its map, or null with the reason.
Map2dGridManager* FindFarm(std::string& error) {
    Map2dGridManager* grid = engine::FindObjectOfType<Map2dGridManager>();
    // A manager without a matrix counts as no farm, so callers may dereference Matrix() on
    // whatever this returns.
    if (grid == nullptr || grid->Matrix() == nullptr) {
        error = "the scene '" + engine::SceneManager::GetActiveSceneName() + "' has no farm map";
        return nullptr;
    }
    return grid;
}

struct ItemLine {
    engine::Vector2Int at;
    MetaWorld::ObjectType type;
    MetaWorld::ObjectSort sort;
    int level;

    // Row before column: (4, 0) comes ahead of (0, 1). The key covers every field, so items that
    // compare equal print identical lines and the unstable sort cannot show.
    [[nodiscard]] auto Key() const { return std::tuple(at.y, at.x, type, sort, level); }
};

bool PrintItems(std::ostream& out, std::string& error) {
    const Map2dGridManager* grid = FindFarm(error);
    if (grid == nullptr) {
        return false;
    }
    std::vector<ItemLine> lines;
    for (const Map2DragNDrop::AreaItemDragNDrop* dragNDrop :
         grid->GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
        // The pointer test comes first because a drag component may have no item, and the second
        // operand goes through it.
        const MetaWorld::GridItem* item = dragNDrop->GridItem();
        // An item that is going (merged away, picked) is no longer on the map.
        if (item != nullptr && !item->gameObject().IsDestroying()) {
            lines.push_back(
                {item->HoldPosition().gridPosition, item->ItemType(), item->ItemSort(), item->Level()});
        }
    }
    std::sort(lines.begin(), lines.end(),
              [](const ItemLine& a, const ItemLine& b) { return a.Key() < b.Key(); });
    for (const ItemLine& line : lines) {
        // The position is printed x first, although the lines are sorted by y first.
        out << "item " << MetaWorld::ToString(line.type) << ' ' << MetaWorld::ToString(line.sort) << ' '
            << line.level << ' ' << line.at.x << ' ' << line.at.y << '\n';
    }
    return true;
}

// "task_last_id", then each task slot of the farm by index: its task and progress, or none.
bool PrintTasks(std::ostream& out, std::string& error) {
    using MetaWorld::TasksSystem::TaskContext;
    // Only the check and its message are wanted here; the task slots are found by a search of
    // their own below.
    if (FindFarm(error) == nullptr) {
        return false;
    }
    out << "task_last_id " << MetaWorld::TasksSystem::TasksList::GetLastTaskId() << '\n';
    std::vector<TaskContext*> slots = engine::FindObjectsOfType<TaskContext>();
    // Sorting by contextIndex makes the output independent of the order in which the search finds
    // the slots.
    std::sort(slots.begin(), slots.end(),
              [](const TaskContext* a, const TaskContext* b) { return a->contextIndex < b->contextIndex; });
    for (const TaskContext* slot : slots) {
        out << "slot " << slot->contextIndex;
        const MetaWorld::TasksSystem::TaskStrategy* task = slot->Strategy();
        // An inactive slot prints `none` even if it still holds a strategy, so a task is listed
        // only while its slot is active.
        if (task == nullptr || !slot->IsActive()) {
            out << " none\n";
            continue;
        }
        out << " task " << task->strategyData.id << ' ' << task->KindName() << ' '
            << task->GetTaskFormattedProgressText() << " \"" << task->GetTaskFormattedText() << "\"\n";
    }
    return true;
}

}  // namespace

// `centre` is written only on success; on failure the caller's value is left as it was.
bool FarmCellCentre(engine::Vector2Int at, engine::Vector3& centre, std::string& error) {
    const Map2dGridManager* grid = FindFarm(error);
    if (grid == nullptr) {
        return false;
    }
    const WorldTilemapMeta& map = *grid->Matrix();
    const MetaWorld::MetaWorldTile* cell = map.FindArea(at, false);
    // A position without a cell is an error here, where CellAt in the dog steps falls back to a
    // rounded position. The message gives the map's size to help correct the script.
    if (cell == nullptr) {
        const engine::Vector2Int size = map.MatrixSize();
        error = "the farm map (" + std::to_string(size.x) + " x " + std::to_string(size.y) +
                " cells) has no cell at " + engine::ToString(at);
        return false;
    }
    centre = cell->WorldPosition();
    return true;
}

// No map facade counts as restored. IsReady waits on this result, so a scene without a farm would
// otherwise never become ready.
bool FarmIsRestored() {
    const MetaWorld::Services::IMapFacade* map = MetaWorld::Services::MapFacade::Installed();
    return map == nullptr || map->IsRestored();
}

void AddFarmSteps(ScriptRunner& runner) {
    // One body serves both steps. `twice` is captured by value because the loop variable is gone
    // by the time a script runs the step.
    for (const bool twice : {false, true}) {
        runner.SetStep(twice ? "doubletap-cell" : "tap-cell", [&runner, twice](ScriptRunner::Args args,
                                                                               std::string& error) {
            int p[2];
            engine::Vector3 centre;
            // The order of the operands matters: `p` holds no value until the parser has
            // succeeded, and `centre` is meaningful only after the cell has been found.
            return ScriptRunner::ParseWholeNumbers(args, p, twice ? "doubletap-cell GX GY" : "tap-cell GX GY",
                                                   error) &&
                   FarmCellCentre({p[0], p[1]}, centre, error) && runner.TapWorld(centre, twice, error);
        });
    }
    runner.SetStep("drag-cell", [&runner](ScriptRunner::Args args, std::string& error) {
        constexpr const char* kUsage = "drag-cell GX1 GY1 GX2 GY2 SECONDS";
        // The count must be checked before first(4) and last(1) below, which need at least that
        // many arguments.
        if (args.size() != 5) {
            error = std::string("usage: ") + kUsage;
            return false;
        }
        int p[4];
        float seconds = 0.0f;
        engine::Vector3 from;
        engine::Vector3 to;
        // The cells are whole numbers but the duration may have a fraction, hence two parsers.
        // Both ends are looked up before the drag begins, so a bad target cell never leaves a drag
        // half done.
        return ScriptRunner::ParseWholeNumbers(args.first(4), p, kUsage, error) &&
               ScriptRunner::ParseNumbers(args.last(1), {&seconds, 1}, kUsage, error,
                                          std::numeric_limits<float>::infinity()) &&
               FarmCellCentre({p[0], p[1]}, from, error) && FarmCellCentre({p[2], p[3]}, to, error) &&
               runner.DragWorld(from, to, seconds, error);
    });
    runner.SetPrintTopic("items", PrintItems);
    AddDogSteps(runner);
    runner.SetPrintTopic("tasks", PrintTasks);
    runner.SetStep("tutorial-complete", [](ScriptRunner::Args args, std::string& error) {
        if (!args.empty()) {
            error = "usage: tutorial-complete";
            return false;
        }
        // A false result is taken to mean that there is no tutorial, and becomes the step's
        // failure.
        if (!MetaWorld::Services::ProgressResetServices::SetTutorialComplete(true)) {
            error = "the game has no tutorial to complete";
            return false;
        }
        return true;
    });
    runner.SetStep("pref-int", [](ScriptRunner::Args args, std::string& error) {
        int value = 0;
        // The count is tested first so that last(1) is not reached with no arguments.
        if (args.size() != 2 ||
            !ScriptRunner::ParseWholeNumbers(args.last(1), {&value, 1}, "usage: pref-int KEY VALUE", error)) {
            // A wrong count skips the parser and leaves the error empty, so the usage is filled in
            // here; a reason the parser gave is kept.
            if (error.empty()) {
                error = "usage: pref-int KEY VALUE";
            }
            return false;
        }
        engine::Preferences::SetInt(args[0], value);
        return true;
    });
}

}  // namespace app
