/*
 * Turns a finger going down on the arrow into one shot event carrying a world position and a
 * direction. The collider's enabled flag is the open or closed state: Activate and DeActivate
 * switch it, and Update ignores touches while it is off. OnTap then runs its own checks in order
 * and, when there is a game controller, sets its IsSpawned before the event goes out, which blocks
 * further shots from other arrows too.
 */
#include "puzzle/pieces/arrow_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "foundation/audio/audio_controller.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/spawn_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "puzzle/ui/ui_panel.h"

namespace InGame {

engine::Event<engine::Vector2, Directions>& ArrowController::onProjectileSpawn() {
    static engine::PerWorld<engine::Event<engine::Vector2, Directions>> event(
        "ArrowController.OnProjectileSpawn");
    return *event;
}

void ArrowController::Awake() {
    _collider = GetComponent<engine::BoxCollider2D>();
}

ArrowController* ArrowController::At(IntVector2 cell) {
    // Converts each arrow's local position just as OnTap does, so both agree on the cell; the
    // first match wins.
    for (ArrowController* arrow : engine::FindObjectsOfType<ArrowController>()) {
        const engine::Vector3 local = arrow->transform().localPosition();
        if (PuzzleUtils::ConvertLocalPositionToIntVector2({local.x, local.y}) == cell) {
            return arrow;
        }
    }
    return nullptr;
}

void ArrowController::OnEnable() {
    onTutorialStart_ = Puzzle::TutorialController::OnStartGame().Subscribe([this] { Activate(); });
}

void ArrowController::OnDisable() {
    onTutorialStart_.Reset();
}

void ArrowController::Activate() {
    SetEnable(true);
}

void ArrowController::DeActivate() {
    SetEnable(false);
}

void ArrowController::SetEnable(bool value) {
    if (engine::BoxCollider2D* collider = _collider.Get();
        collider != nullptr && collider->enabled() != value) {
        collider->SetEnabled(value);
    }
}

void ArrowController::Update() {
    const engine::BoxCollider2D* collider = _collider.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (collider == nullptr || !collider->enabled() || camera == nullptr) {
        return;
    }
    const engine::EventSystem* events = engine::EventSystem::current();
    for (const engine::Touch& touch : engine::Input::touches()) {
        // Began alone counts, so a held or dragged finger does not fire again each frame.
        if (touch.phase != engine::TouchPhase::Began ||
            (events != nullptr && events->IsPointerOverGameObject(touch.fingerId))) {
            continue;
        }
        const engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        if (collider->OverlapPoint({world.x, world.y})) {
            OnTap();
            return;
        }
    }
}

void ArrowController::OnTap() {
    // The collider is not consulted here, so a direct call can fire a closed arrow.
    GameController* game = GameController::Instance();
    if (game != nullptr && game->IsGameOver) {
        engine::Log::Info("GameController.Instance.IsGameOver");
        return;
    }
    if (UIPanel::IsShowing()) {
        engine::Log::Info("isShowing");
        return;
    }
    (void)Audio::AudioController::PlaySound("ingame_map_spawn_item_01", Audio::StreamGroup::FX, 1.0f, false,
                                            1.0f);
    // The sound has already been asked for, so refusals from here on come after it, while game
    // over and an open panel are refused before it.
    const engine::Vector3 local = transform().localPosition();
    // The cell comes from the local position, while the event below carries the world one.
    const IntVector2 cell = PuzzleUtils::ConvertLocalPositionToIntVector2({local.x, local.y});
    const LevelController* level = LevelController::Instance();
    if (level == nullptr || level->CheckTileIsUse(cell) != StateTile::Free) {
        engine::Log::Info("CheckTileUnderArrowIsFree = true");
        return;
    }
    // The first car is offered on the frame after the game starts.
    if (const SpawnController* spawner = SpawnController::Instance();
        spawner != nullptr && spawner->currentCar == TCars::None) {
        engine::Log::Info("No car to shoot yet");
        return;
    }
    if (game != nullptr) {
        // Checked last because nothing in this class clears IsSpawned: setting it for a tap
        // refused on other grounds would block later ones.
        if (game->IsSpawned) {
            engine::Log::Info("IsSpawned");
            return;
        }
        // Set before Raise, so another tap made from a listener or later in the same frame is
        // refused.
        game->IsSpawned = true;
    }
    const engine::Vector3 position = transform().position();
    onProjectileSpawn().Raise({position.x, position.y}, direction);
}

}  // namespace InGame
