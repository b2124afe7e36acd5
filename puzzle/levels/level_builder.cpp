/*
 * Turns level data into a tree of game objects. Build first checks that every piece type has a
 * template, then creates an inactive root with the rule components, and under it the holders of
 * the pieces and of the cells. Tiles and launch arrows follow, then rails and landing fields, and
 * last the pieces, which receive the rails and fields made for them. The grid cells are not made
 * here: the tile manager only learns its holder.
 */
#include "puzzle/levels/level_builder.h"

#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/board/tile.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/pieces/arrow_switch_direction_controller.h"
#include "puzzle/pieces/barrier_controller.h"
#include "puzzle/pieces/counter_base_object.h"
#include "puzzle/pieces/helicopter_controller.h"
#include "puzzle/pieces/helicopter_landing_controller.h"
#include "puzzle/pieces/rail_road_controller.h"
#include "puzzle/pieces/train_controller.h"
#include "puzzle/pieces/transport_controller.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/grass_spawn_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/match_manager.h"
#include "puzzle/rules/smog_spawn_controller.h"

namespace InGame {
namespace {

std::string NameAt(std::string_view what, IntVector2 cell) {
    return std::string(what) + " " + ToString(cell);
}

// The turn of a picture drawn pointing up so that it points that way (degrees, anticlockwise).
float RotationOf(Directions direction) {
    // Counted anticlockwise from up, a quarter turn points left, so right needs 270.
    switch (direction) {
        case Directions::Left:
            return 90.0f;
        case Directions::Down:
            return 180.0f;
        case Directions::Right:
            return 270.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

std::string LevelBuilder::TemplateOf(TCars type) {
    // The name of the type doubles as the name of its template, so the two must be renamed
    // together.
    return ToString(type);
}

engine::Ref<engine::GameObject> LevelBuilder::Build(const LevelData& level, engine::GameObject* parent,
                                                    std::vector<LevelError>& errors) {
    // The list may already hold the caller's entries; only growth past this size means that this
    // level failed.
    const std::size_t before = errors.size();
    for (const LevelPiece& piece : level.pieces) {
        // The loop goes on after a miss, so one call reports every piece without a template, and
        // nothing has been created by then.
        if (!engine::Resources::HasTemplate(TemplateOf(piece.type))) {
            errors.push_back(
                {"pieces[" + std::to_string(piece.index) + "].type",
                 ToString(piece.type) + " at " + ToString(piece.cell) + ": the game has no such piece yet"});
        }
    }
    if (errors.size() != before) {
        return nullptr;
    }
    const Size inner = level.inner();
    char name[16];
    // Pads to three digits: 7 gives Level_007 and 1234 gives Level_1234. The buffer has room for
    // nine digits; snprintf cuts off what is longer.
    std::snprintf(name, sizeof name, "Level_%03d", level.level);
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    // Switched off before anything is attached, so the level is put together under an inactive
    // root. Build returns it that way and leaves activation to the caller.
    root->SetActive(false);

    engine::GameObject* pieces = engine::GameObject::Create("Pieces", root);
    engine::GameObject* tiles = engine::GameObject::Create("Tiles", pieces);
    const engine::Vector2 offset = PuzzleUtils::GetOffset(inner);
    // TileManager places cell (x, y) at (x, y) under this holder, so the shift moves it to (x, y)
    // minus the offset among the pieces. With an offset of (2, 3), cell (2, 3) lies at (0, 0).
    // Pieces are placed from the same inner size, and the two have to agree.
    tiles->transform().SetLocalPosition({-offset.x, -offset.y, 0.0f});

    auto* controller = root->AddComponent<LevelController>();
    controller->parent = pieces;
    controller->width = level.width;
    controller->hight = level.hight;
    controller->countMoves = level.countMoves;
    controller->carsList = level.carsList;
    controller->chestID = level.chestID;
    controller->crystals = level.crystals;
    controller->countGrass = level.countGrass;
    controller->countGrassMax = level.countGrassMax;
    controller->isVisibleBoosters = level.isVisibleBoosters;

    auto* counters = root->AddComponent<CounterController>();
    for (const LevelCounter& counter : level.counters) {
        counters->counters.push_back({counter.name, counter.max, counter.count, counter.isSpecial});
    }
    root->AddComponent<MatchManager>();
    root->AddComponent<GrassSpawnController>();
    root->AddComponent<SmogSpawnController>();
    auto* manager = root->AddComponent<TileManager>();
    manager->parentTiles = tiles;

    auto* appearance = root->AddComponent<engine::Animator>();
    std::string reason;
    // An unusable appearance costs only the animation: the component goes and the build continues,
    // without an entry in errors.
    if (!appearance->SetController(kAppearance, &reason)) {
        engine::Log::Error("The level's appearance is unusable (" + reason + "); the level shows at once");
        engine::Destroy(appearance);
    }

    for (const LevelTile& tile : level.tiles) {
        engine::GameObject* object = engine::GameObject::Create(NameAt("Tile", tile.cell), pieces);
        object->transform().SetLocalPosition(PuzzleUtils::ConvertIntVector2ToLocalPosition(tile.cell, inner));
        object->AddComponent<Tile>()->visible = tile.visible;
    }
    for (const LevelArrow& arrow : level.arrows) {
        const engine::Ref<engine::GameObject> object = engine::Resources::Instantiate(kArrowTemplate, pieces);
        // The check at the top covers piece types only; a missing arrow template just drops the
        // arrow.
        if (!object) {
            continue;
        }
        if (auto* launch = object->GetComponent<ArrowController>()) {
            launch->direction = arrow.direction;
        }
        object->SetName(NameAt("LaunchArrow", arrow.cell));
        object->transform().SetLocalPosition(
            PuzzleUtils::ConvertIntVector2ToLocalPosition(arrow.cell, inner));
        object->transform().SetLocalRotation(RotationOf(arrow.direction));
    }
    // Rails and landing fields first: they start free before the truck on the track's first cell
    // registers.
    const auto place = [&](const std::string& templateName, IntVector2 cell) -> engine::GameObject* {
        const engine::Ref<engine::GameObject> object = engine::Resources::Instantiate(templateName, pieces);
        // Callers skip a null result, so a missing rail or landing template leaves out that object
        // and the level is still built.
        if (!object) {
            return nullptr;
        }
        object->SetName(NameAt(templateName, cell));
        object->transform().SetLocalPosition(PuzzleUtils::ConvertIntVector2ToLocalPosition(cell, inner));
        return object.Get();
    };
    // Both lists are indexed like level.pieces: tracks[i] and fields[i] belong to pieces[i] and
    // stay empty for a piece without rails or landing cells.
    std::vector<std::vector<engine::Ref<RailRoadController>>> tracks(level.pieces.size());
    std::vector<std::vector<engine::Ref<HelicopterLandingController>>> fields(level.pieces.size());
    for (std::size_t i = 0; i < level.pieces.size(); ++i) {
        for (const IntVector2 cell : level.pieces[i].tracks) {
            if (engine::GameObject* rail = place(kRailTemplate, cell)) {
                tracks[i].emplace_back(rail->GetComponent<RailRoadController>());
            }
        }
        for (const IntVector2 cell : level.pieces[i].lands) {
            if (engine::GameObject* land = place(kLandingTemplate, cell)) {
                fields[i].emplace_back(land->GetComponent<HelicopterLandingController>());
            }
        }
    }
    for (std::size_t i = 0; i < level.pieces.size(); ++i) {
        const LevelPiece& piece = level.pieces[i];
        engine::GameObject* object = place(TemplateOf(piece.type), piece.cell);
        if (object == nullptr) {
            continue;
        }
        // These blocks are independent tests, not a chain, so a piece gets the settings of each
        // component it carries. A direction missing from the level data leaves the template's own.
        if (auto* transport = object->GetComponent<TransportController>();
            transport != nullptr && piece.direction) {
            transport->direction = *piece.direction;
        }
        if (auto* arrow = object->GetComponent<ArrowSwitchDirectionController>();
            arrow != nullptr && piece.direction) {
            arrow->direction = *piece.direction;
        }
        if (auto* barrier = object->GetComponent<BarrierController>()) {
            barrier->direction = piece.direction.value_or(barrier->direction);
            barrier->countTiles = piece.countTiles.value_or(barrier->countTiles);
        }
        if (auto* counter = object->GetComponent<CounterBaseObject>()) {
            // Unlike the barrier and wagon values, a missing count becomes 1, whatever the
            // template holds.
            counter->count = piece.count.value_or(1);
        }
        if (auto* truck = object->GetComponent<TrainController>()) {
            // The rails stand in the order of the piece's track cells, without those that could
            // not be created.
            truck->tracks = tracks[i];
            truck->countWagons = piece.countWagons.value_or(truck->countWagons);
        }
        if (auto* airplane = object->GetComponent<HelicopterController>()) {
            airplane->lands = fields[i];
        }
    }
    return root;
}

}  // namespace InGame
