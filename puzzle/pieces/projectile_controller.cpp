/*
 * Flies a shot to its target and turns it into a car there. Init stores what the car will need and
 * starts the flight; the end of the flight calls SpawnCar and then destroys the shot. SpawnCar
 * reports the spent move last, after the car has been set up.
 */
#include "puzzle/pieces/projectile_controller.h"

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/levels/level_builder.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

engine::Event<int>& ProjectileController::onChangeCountMoves() {
    static engine::PerWorld<engine::Event<int>> event("ProjectileController.OnChangeCountMoves");
    return *event;
}

engine::Event<bool>& ProjectileController::onChangeBooster() {
    static engine::PerWorld<engine::Event<bool>> event("ProjectileController.OnChangeBooster");
    return *event;
}

void ProjectileController::Init(engine::Vector2 position, engine::GameObject* parent, TCars type,
                                Directions way) {
    carParent = parent;
    typeCar = type;
    direction = way;
    const std::string look = std::string(kLookPrefix) + ToString(type);
    // A missing look is only logged: the flight goes on and the car still arrives.
    if (!engine::Resources::HasTemplate(look) || !engine::Resources::Instantiate(look, &gameObject())) {
        engine::Log::Error("Потрібно для машинки типу '" + ToString(type) + "' зробити налаштування!");
    }
    engine::Tweens::Move(transform(), {position.x, position.y, 0.0f}, speed)
        .SetLink(this)
        .OnComplete([this, position] {
            SpawnCar(position);
            engine::Destroy(&gameObject());
        });
}

void ProjectileController::SpawnCar(engine::Vector2 position) {
    engine::GameObject* parent = carParent.Get();
    LevelController* level = LevelController::Instance();
    // Both are looked up on landing, as either may have gone during the flight. The shot then ends
    // without a car, and no move is counted.
    if (parent == nullptr || level == nullptr) {
        return;
    }
    const engine::Ref<engine::GameObject> object =
        engine::Resources::Instantiate(LevelBuilder::TemplateOf(typeCar), parent);
    CarController* car = object ? object->GetComponent<CarController>() : nullptr;
    if (car == nullptr) {
        engine::Log::Error("A shot of " + ToString(typeCar) + " has no car to put on the board");
        if (object) {
            engine::Destroy(object.Get());
        }
        return;
    }
    object->transform().SetPosition({position.x, position.y, 0.0f});
    // The world position is set first so that the parent's transform yields the local one.
    // Converting that to a cell and back puts the car exactly at its cell's position, whatever
    // small offset the target had.
    const engine::Vector3 local = object->transform().localPosition();
    car->indexCurrentTile = PuzzleUtils::ConvertLocalPositionToIntVector2({local.x, local.y});
    object->transform().SetLocalPosition(
        PuzzleUtils::ConvertIntVector2ToLocalPosition(car->indexCurrentTile));
    object->SetName(ToString(typeCar) + " " + ToString(car->indexCurrentTile));
    car->direction = direction;
    // The car counts as moving from the moment it is put on the board.
    ++level->countCarsInMoving;
    car->isSpawned = true;
    // A booster raises both events: false for its buttons and -1 for the moves.
    if (PuzzleUtils::IsBooster(typeCar)) {
        onChangeBooster().Raise(false);
    }
    onChangeCountMoves().Raise(-1);
}

}  // namespace InGame
