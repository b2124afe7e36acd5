/*
 * Flies an airplane over its landing field once all the field's cells are free. Move checks the
 * field each time it is called, and either reports a blocked plane or starts the approach. The
 * landing holds the cells, takes the plane off the level's count and calls Activate, which waters
 * the field and sends the plane away to be destroyed.
 */
#include "puzzle/pieces/helicopter_controller.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "puzzle/pieces/goal_icon.h"
#include "puzzle/pieces/helicopter_landing_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

using Animations::AnimationNames;

namespace {
constexpr float kWaterDelay = 0.5f;  // s, real time, after the landing
}  // namespace

void HelicopterController::Init() {
    if (LevelController* level = LevelController::Instance()) {
        // The plane takes no cell of its own here; its landing cells are what hold the board.
        level->AddTransport(*this);
    }
}

void HelicopterController::VisibleWater(bool visible) {
    // Follows the order given, not the particles, so IsSpraying answers the same when no spray is
    // attached.
    spraying_ = visible;
    for (const engine::Ref<engine::ParticleSystem>& ref : {leftWater, rightWater}) {
        if (engine::ParticleSystem* water = ref.Get()) {
            if (visible) {
                water->Play();
            } else {
                water->Stop();
            }
        }
    }
}

void HelicopterController::OnDestroy() {
    if (LevelController* level = LevelController::Instance()) {
        level->Forget(*this);
    }
}

bool HelicopterController::FieldIsFree() const {
    const LevelController* level = LevelController::Instance();
    if (level == nullptr || lands.empty()) {
        return false;  // no field to land on: it waits for ever rather than anchor on nothing
    }
    for (const engine::Ref<HelicopterLandingController>& ref : lands) {
        const HelicopterLandingController* land = ref.Get();
        // One missing or occupied cell is enough to keep the plane waiting: a field of six cells
        // with a car on one gives false.
        if (land == nullptr || level->CheckTileIsUse(land->indexCurrentTile) != StateTile::Free) {
            return false;
        }
    }
    return true;
}

void HelicopterController::Move() {
    LevelController* level = LevelController::Instance();
    if (level == nullptr || landed_) {
        return;
    }
    if (!FieldIsFree()) {
        if (lands.empty()) {
            engine::Log::Error(gameObject().name() + " has no landing field");
        }
        // No flight starts on this call, so the plane reports itself blocked and done straight
        // away.
        level->SetBlockedCar();
        level->Arrived();
        return;
    }
    // For a first landing cell at (2, 3), with hight 1 and distance 12, the centre is (2.5, 4.5),
    // the start (-9.5, 16.5) and the end (14.5, -7.5), all on one diagonal.
    const engine::Vector3 p = lands.front()->transform().position();
    centerPosition = {p.x + 0.5f, p.y + hight + 0.5f};
    startPosition = {centerPosition.x - distance, centerPosition.y + distance};
    endPosition = {centerPosition.x + distance, centerPosition.y - distance};
    transform().SetPosition({startPosition.x, startPosition.y, 0.0f});
    GoalIcon::LiftAboveBoard(gameObject());
    engine::Tweens::Move(transform(), {centerPosition.x, centerPosition.y, 0.0f}, speed)
        .SetEase(engine::Ease::OutSine)
        .SetLink(this)
        .OnStart([this] {
            PlayIfAnimated(AnimationNames::Move);
            // Here speed is a time in seconds, so a larger value means a slower plane. At 2 the
            // spray starts 1.2 s into the approach and stops 0.2 s into the departure.
            Invoke([this] { VisibleWater(true); }, speed * 0.6f, engine::TimeMode::Real);
        })
        .OnComplete([this] {
            landed_ = true;
            for (const engine::Ref<HelicopterLandingController>& ref : lands) {
                if (HelicopterLandingController* land = ref.Get()) {
                    // The cells are held before the level hears of the landing, so whatever
                    // RemoveCar sets going finds them taken.
                    land->BlockTile();
                }
            }
            if (LevelController* running = LevelController::Instance()) {
                running->RemoveCar(*this, true, true, false);
            }
            Activate();
        });
}

void HelicopterController::Activate() {
    for (const engine::Ref<HelicopterLandingController>& ref : lands) {
        if (HelicopterLandingController* land = ref.Get()) {
            // Each landing cell runs its own timer, so the watering does not depend on how long
            // the plane still lives.
            land->ShowAfter(kWaterDelay);
        }
    }
    engine::Tweens::Move(transform(), {endPosition.x, endPosition.y, 0.0f}, speed)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnStart([this] { Invoke([this] { VisibleWater(false); }, speed * 0.1f, engine::TimeMode::Real); })
        .OnComplete([this] { engine::Destroy(&gameObject()); });
}

}  // namespace InGame
