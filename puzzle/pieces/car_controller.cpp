/*
 * Drives a car cell by cell, makes it wait and wake, and removes it after a match, a booster hit
 * or leaving the board. Move and Spawn both lead to Step, which updates the cells first and then
 * runs a tween whose end calls Move or Spawn again. A stopped car subscribes to the cell ahead,
 * and the freeing of that cell leads through OnTileIsFree back to Move. Once gone_ is set, the end
 * of a step, a late show-up and a freed cell no longer move or animate the car.
 */
#include "puzzle/pieces/car_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/kit/fast_random.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/pieces/arrow_switch_direction_controller.h"
#include "puzzle/pieces/effects_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

using Animations::AnimationNames;

namespace {
constexpr float kShowUpDelayMax = 0.8f;  // s, real time
constexpr IntVector2 kNoBlock{-1, -1};
}  // namespace

// The event is a function static built on the first call, so it does not depend on start-up order;
// the same holds for the two below.
engine::Event<IntVector2>& CarController::onActivateSignBlockade() {
    static engine::PerWorld<engine::Event<IntVector2>> event("CarController.OnActivateSignBlockade");
    return *event;
}

engine::Event<MetaWorld::Services::Boosters, IntVector2>& CarController::onActivateBoosterByPosition() {
    static engine::PerWorld<engine::Event<MetaWorld::Services::Boosters, IntVector2>> event(
        "CarController.OnActivateBoosterByPosition");
    return *event;
}

engine::Event<MetaWorld::Services::Boosters, TCars>& CarController::onActivateBoosterByColor() {
    static engine::PerWorld<engine::Event<MetaWorld::Services::Boosters, TCars>> event(
        "CarController.OnActivateBoosterByColor");
    return *event;
}

void CarController::Awake() {
    BaseObject::Awake();
    effectsController = GetComponentInChildren<EffectsController>(true);
}

void CarController::Init() {
    UseTile(*this, StateTile::Used, true);
    if (LevelController* level = LevelController::Instance()) {
        level->AddTransport(*this);
    }
    // The drive starts last, since the first Step may already release the cell or call Remove, and
    // both need the registration above.
    if (isSpawned) {
        Spawn();
    }
}

void CarController::OnEnable() {
    onUnSubscribed_ =
        LevelController::OnUnSubscribed().Subscribe([this](DirectionsCars phase) { CheckSubscribe(phase); });
    onActive_ = LevelController::OnActive().Subscribe([this](const std::string&) { ShowUp(); });
}

void CarController::OnDisable() {
    onUnSubscribed_.Reset();
    onActive_.Reset();
    // The wait ends with the other subscriptions, but OnEnable renews only the first two.
    waitFree_.Reset();
}

void CarController::PlayAnimation(AnimationNames name) {
    if (AnimatorController* adapter = animator()) {
        (void)adapter->SetAnimation(0, name, false);
    }
}

void CarController::Smoke(bool on) {
    if (EffectsController* effects = effectsController.Get()) {
        if (on) {
            effects->Play(Effecs::Smoke);
        } else {
            effects->Stop(Effecs::Smoke);
        }
    }
}

void CarController::SpawnEffect(Effecs effect) {
    if (EffectsController* effects = effectsController.Get()) {
        (void)effects->Spawn(effect);
    }
}

void CarController::ShowUp() {
    Zeth::FastRandom random;
    // Each car draws its own delay, so the cars do not all appear at the same moment.
    const float delay = random.Range(0.0f, kShowUpDelayMax);
    Invoke(
        [this] {
            // A car already matched or leaving keeps its animation: its end removes it.
            if (gone_) {
                return;
            }
            PlayAnimation(AnimationNames::ShowUp);
            (void)Audio::AudioController::PlaySound("spawn_tractors_on_start_game", Audio::StreamGroup::FX,
                                                    0.5f, false, 1.0f);
        },
        delay, engine::TimeMode::Real);
}

// --- Driving

void CarController::Move() {
    LevelController* level = LevelController::Instance();
    if (gone_ || level == nullptr) {
        return;
    }
    // A locked car makes the same two calls as one stopped by a held cell during a tick, so the
    // level hears from it either way.
    if (blockade) {
        level->SetBlockedCar();
        level->Arrived();
        return;
    }
    // Ends an old wait before deciding, so a car that drives on is not woken by a cell it waited
    // for earlier.
    UnSubscribed();
    Step(false);
}

void CarController::Spawn() {
    if (gone_ || LevelController::Instance() == nullptr) {
        return;
    }
    Step(true);
}

void CarController::Step(bool shot) {
    // Used without a null test because Move and Spawn have both checked it.
    LevelController& level = *LevelController::Instance();
    // Worked out anew at each step, because a turn arrow may have changed the direction during the
    // last one. With an offset of (1, 0), a car at (3, 2) looks at (4, 2).
    offset = StepOf(direction);
    indexNextTile = indexCurrentTile + offset;
    nextTile = level.CheckTileIsUse(indexNextTile);
    switch (nextTile) {
        case StateTile::None:
            Remove(true, true, true);
            return;
        case StateTile::Free:
        case StateTile::Blockade:
            break;
        default:
            Wait();
            if (shot) {
                level.CheckMatchesAt(indexCurrentTile);
            } else {
                level.Arrived();
            }
            return;
    }
    if (!shot) {
        level.isCheckMatches = true;
    }
    const IntVector2 next = indexNextTile;
    // Keeps the state read before the car takes the cell. After that the cell is Used, so the end
    // of the step could not recognise a road sign by asking again.
    const StateTile entered = nextTile;
    // Cells change hands at the start of the step, so other pieces find the target held while this
    // car is still sliding towards it.
    level.ChangeUse(indexCurrentTile, *this, StateTile::Free, false);
    level.ChangeUse(next, *this, StateTile::Used, false);  // a turn arrow there turns the car now
    indexCurrentTile = next;
    const engine::Vector3 target = PuzzleUtils::ConvertIntVector2ToLocalPosition(next);
    engine::Tweens::LocalMove(transform(), target, speed)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnStart([this] {
            PlayAnimation(AnimationNames::Move);
            Smoke(true);
        })
        .OnComplete([this, shot, entered] {
            // The car may have been matched or removed during the step; it must then neither
            // change its skin nor decide again.
            if (gone_) {
                return;
            }
            ChangeSprite();
            if (entered == StateTile::Blockade) {
                // Stopped on a road sign: the sign locks the car and asks for the match check.
                PlayAnimation(AnimationNames::Idle);
                Smoke(false);
                onActivateSignBlockade().Raise(indexCurrentTile);
                return;
            }
            // The mode carries over from step to step: a shot car goes on without the lock test,
            // while a car in a tick meets it again at each cell.
            if (shot) {
                Spawn();
            } else {
                Move();
            }
        });
}

// Needs a level and an indexNextTile set by the latest decision, since that is the cell the car
// will listen to.
void CarController::Wait() {
    LevelController& level = *LevelController::Instance();
    PlayAnimation(AnimationNames::Idle);
    Smoke(false);
    level.SetBlockedCar();
    WaitFor(indexNextTile);
}

void CarController::WaitFor(IntVector2 cell) {
    block = cell;
    TileManager* tiles = TileManager::Instance();
    // Without a tile at that cell, block is still set but no new subscription is made.
    if (TileController* tile = tiles != nullptr ? tiles->GetTile(block) : nullptr) {
        waitFree_ = tile->OnFree().Subscribe([this] { OnTileIsFree(); });
    }
}

void CarController::Remove(bool changeCounter, bool isArrived, bool isDestroy) {
    // Set before the cell is released, so whatever reacts to the release already finds the car
    // gone.
    gone_ = true;
    UnSubscribed();
    if (LevelController* level = LevelController::Instance()) {
        level->ChangeUse(indexCurrentTile, *this, StateTile::Free, false);
        level->RemoveCar(*this, changeCounter, isArrived, isDestroy);
    }
    if (matchCallback) {
        // Calls a copy, so the running function stays alive even if the callback assigns a new
        // matchCallback.
        const MatchCallback callback = matchCallback;
        callback(InstanceId());
    }
}

// --- Waiting

void CarController::CheckSubscribe(DirectionsCars phase) {
    if (!IsPhaseOf(phase, direction)) {
        UnSubscribed();
    }
}

void CarController::UnSubscribed() {
    waitFree_.Reset();
}

void CarController::OnTileIsFree() {
    UnSubscribed();
    block = kNoBlock;
    LevelController* level = LevelController::Instance();
    // The wait is over even when the car may not move, because the subscription was dropped above.
    if (isUse || gone_ || level == nullptr) {
        return;
    }
    if (IsPhaseOf(level->state, direction)) {
        // Answers the SetBlockedCar that Wait made, and comes before Move, which may block the car
        // again at the next cell.
        level->SetUnBlockedCar();
        Move();
    } else {
        level->isChanges = true;
    }
}

void CarController::SetRotate(const ArrowSwitchDirectionController& arrow) {
    LevelController* level = LevelController::Instance();
    if (level != nullptr) {
        // The direction must change between RemoveCar and AddTransport, so that the car leaves
        // under the old direction and joins under the new one. The three false values mean no
        // count change, no arrival and no destruction.
        level->RemoveCar(*this, false, false, false);
    }
    direction = arrow.direction;
    (void)Audio::AudioController::PlaySound("ingame_item_turn_01", Audio::StreamGroup::FX, 1.0f, false, 1.0f);
    if (level != nullptr) {
        level->AddTransport(*this);
    }
}

// --- Hits

void CarController::MatchDecor() {
    if (BaseObject* decoration = decor.Get()) {
        // The link is cleared before the hit, so a decoration is hit only once even if its Match
        // leads back here.
        decor.Reset();
        decoration->Match();
    }
}

void CarController::Match(MatchCallback callback) {
    UnSubscribed();
    matchCallback = std::move(callback);
    if (BaseObject* lock = blockade.Get()) {
        // The car stays in play, and OnTileIsFree ignores a car in use, so the mark is cleared.
        // The link goes before the hit, so a later match finds the car unlocked.
        ChangeUse(false);
        blockade.Reset();
        lock->Match(matchCallback);
        MatchDecor();
        return;
    }
    MatchDecor();
    // The car takes no new step from here on, yet it keeps its cell until Remove runs at the end
    // of Destroy.
    gone_ = true;
    Smoke(false);
    SpawnEffect(Effecs::Merge);
    // The end of Destroy removes the car; without an adapter nothing would, so it goes at once.
    if (animator() == nullptr) {
        Remove(false, false, true);
        return;
    }
    PlayAnimation(AnimationNames::Destroy);
}

void CarController::TakeBoosterHit(bool removeLocked) {
    // Drops the callback of an earlier match, so Remove below reports to none; the lock gets an
    // empty one for the same reason.
    matchCallback = nullptr;
    BaseObject* lock = blockade.Get();
    if (lock != nullptr) {
        ChangeUse(false);
        blockade.Reset();
        lock->Match(MatchCallback{});
    }
    MatchDecor();
    // The local pointer still tells whether the car was locked when hit, although the link is
    // already cleared. A locked car stays if removeLocked is false and goes along with its lock if
    // it is true; an unlocked car goes in both cases.
    if (lock == nullptr || removeLocked) {
        Remove(true, false, true);
    }
}

void CarController::MatchMonsterTruck(std::function<void(TransportController*)> callback) {
    engine::Log::Info("MatchMonsterTruck");
    TakeBoosterHit(true);
    // Runs after Remove, so the callback receives a car already marked gone.
    if (callback) {
        callback(this);
    }
}

void CarController::MatchPolice() {
    engine::Log::Info("MatchPolice");
    TakeBoosterHit(false);
}

void CarController::MatchFour() {
    engine::Log::Info("MatchFour");
    TakeBoosterHit(false);
}

}  // namespace InGame
