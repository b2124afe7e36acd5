/*
 * Keeps the pair of cars to shoot, fires the current one when the arrow reports a shot, and
 * refills the pair when a tick completes. CompletedTick takes cars from the level's scripted list
 * while there are any; after that Next tests the goals through CompleteTasks and draws through
 * GetNewColor. A shot does not advance the pair, which waits for the completed tick. Methods that
 * change the pair raise onUpdate afterwards, so listeners get both cars already set.
 */
#include "puzzle/rules/spawn_controller.h"

#include <algorithm>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "foundation/kit/fast_random.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/pieces/projectile_controller.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {
namespace {
engine::PerWorld<engine::Ref<SpawnController>> g_instance;

constexpr TCars kColours[] = {TCars::TractorBlue, TCars::TractorGreen, TCars::TractorRed,
                              TCars::TractorYellow, TCars::TractorViolet};

// A type without a counter reads as 0, the same as a met goal, so a colour the level does not ask
// for is not drawn.
int CountOf(TCars type) {
    const TransportCounter* counter = CounterController::Get(type);
    return counter != nullptr ? counter->count : 0;
}
}  // namespace

SpawnController* SpawnController::Instance() {
    return g_instance->Get();
}

engine::Event<NewCars>& SpawnController::onUpdate() {
    static engine::PerWorld<engine::Event<NewCars>> event("SpawnController.OnUpdateUIInfoNextCar");
    return *event;
}
engine::Event<bool, bool>& SpawnController::onVisible() {
    static engine::PerWorld<engine::Event<bool, bool>> event("SpawnController.VisibleUIInfoNextCar");
    return *event;
}
engine::Event<>& SpawnController::onChangeCount() {
    static engine::PerWorld<engine::Event<>> event("SpawnController.OnChangeCountTranport");
    return *event;
}

void SpawnController::Awake() {
    if (g_instance->Get() == nullptr) {
        *g_instance = this;
    }
}

void SpawnController::OnDestroy() {
    // Only the registered spawner clears the reference; destroying a second one leaves the first
    // in place.
    if (g_instance->Get() == this) {
        g_instance->Reset();
    }
}

void SpawnController::OnEnable() {
    onSpawn_ = ArrowController::OnProjectileSpawn().Subscribe(
        [this](engine::Vector2 position, Directions direction) { SpawnProjectile(position, direction); });
    onParent_ =
        LevelController::OnChangeParent().Subscribe([this](engine::GameObject* pieces) { parent = pieces; });
    onCompleted_ = LevelController::OnCompletedTick().Subscribe([this] { CompletedTick(); });
    // The first pair on the frame after the game starts.
    onStart_ = GameController::OnStartGame().Subscribe(
        [this] { Invoke([this] { CompletedTick(); }, 0.0f, engine::TimeMode::Real); });
}

void SpawnController::OnDisable() {
    onSpawn_.Reset();
    onParent_.Reset();
    onCompleted_.Reset();
    onStart_.Reset();
}

void SpawnController::SpawnProjectile(engine::Vector2 position, Directions direction) {
    // The parent normally arrives with OnChangeParent; a change raised before this component
    // subscribed is made up for from the level.
    if (!parent) {
        if (const LevelController* level = LevelController::Instance()) {
            parent = level->parent;
        }
    }
    engine::GameObject* shot = engine::GameObject::Create("Projectile", UIParent.Get());
    const engine::GameObject* from = spawnPositionProjectile.Get();
    // The shot starts at the display object if one is set, else at the arrow. Init gets the
    // arrow's position either way.
    shot->transform().SetPosition(from != nullptr ? from->transform().position()
                                                  : engine::Vector3{position.x, position.y, 0.0f});
    auto* projectile = shot->AddComponent<ProjectileController>();
    projectile->speed = flightSeconds;
    projectile->Init(position, parent.Get(), currentCar, direction);
    onVisible().Raise(false, true);
}

void SpawnController::CompletedTick() {
    LevelController* level = LevelController::Instance();
    if (level == nullptr) {
        return;
    }
    // A reference to the level's own list: cars taken below are gone from the level too.
    std::vector<TCars>& scripted = level->carsList;
    // Out of moves with scripted cars left: the loss must still show.
    const GameController* game = GameController::Instance();
    // Needed only while scripted cars remain, because with an empty list Next calls CompleteTasks
    // itself.
    if (!scripted.empty() && game != nullptr && game->IsGameOver) {
        (void)CompleteTasks();
        return;
    }
    // The next car is shown but stays in the list. Red, Blue, Green gives Red and Blue, then Blue
    // and Green; the third tick finds Green alone and draws its follower.
    if (scripted.size() >= 2) {
        currentCar = scripted.front();
        scripted.erase(scripted.begin());
        nextCar = scripted.front();
    } else if (scripted.size() == 1) {
        // Set before the draw, since GetNewColor reads the current car to decide what to leave
        // out.
        currentCar = scripted.front();
        scripted.clear();
        nextCar = GetNewColor().nextCar;
    } else {
        Next(TCars::None);
        return;
    }
    onUpdate().Raise({currentCar, nextCar});
}

void SpawnController::Next(TCars newCar) {
    if (CompleteTasks()) {
        return;
    }
    const NewCars picks = GetNewColor();
    if (newCar != TCars::None) {
        // When one booster replaces another, the saved car stays the coloured one, so NextCancel
        // does not bring back a booster.
        if (!PuzzleUtils::IsBooster(currentCar)) {
            currentCarTemp = currentCar;
        }
        currentCar = newCar;
    } else {
        // The promised next car moves up only while its goal is open. If the last tick met the Red
        // goal and Red was next, its count is 0 and the fresh pick is used.
        currentCar = nextCar != TCars::None && CountOf(nextCar) > 0 ? nextCar : picks.currentCar;
        nextCar = picks.nextCar;
    }
    onUpdate().Raise({currentCar, nextCar});
}

int SpawnController::DrawIndex(std::size_t count) {
    Zeth::FastRandom random;
    return random.Range(0, static_cast<int>(count));
}

NewCars SpawnController::GetNewColor() {
    colors.clear();
    for (const TCars colour : kColours) {
        if (CountOf(colour) != 0) {
            colors.push_back(colour);
        }
    }
    const auto drop = [this](TCars type) { std::erase(colors, type); };
    if (colors.size() >= 3) {
        // Before the first pair there is no current car, and all open colours stay in the draw.
        if (currentCar != TCars::None) {
            // Next draws before it moves `nextCar` up, so this keeps the new follower from
            // repeating it. With Blue current, Green next and Blue, Green and Red open, only Red
            // is left: the pair becomes Green and Red.
            drop(nextCar);
            drop(currentCar);
        }
    } else if (colors.size() == 2) {
        // Only the next car is dropped here, as dropping both could leave nothing to draw. With
        // Blue and Red open and Red next, the draw gives Blue, so the two alternate.
        if (currentCar != TCars::None) {
            drop(nextCar);
        }
    } else if (colors.empty() && CounterController::GetIsSpecial() && !CounterController::IsEmpty(true)) {
        Zeth::FastRandom random;
        // The cast ties this draw to the numeric values of TCars; renumbering the enum changes
        // which cars are offered.
        colors.push_back(static_cast<TCars>(random.Range(1, 4)));
    }
    if (colors.empty()) {
        // Nothing left to draw from (goals the colours cannot reach): offer the current car again.
        const TCars fallback = currentCar != TCars::None && !PuzzleUtils::IsBooster(currentCar)
                                   ? currentCar
                                   : TCars::TractorBlue;
        engine::Log::Warning("No colour has an open goal; the spawner offers " + ToString(fallback));
        return {fallback, fallback};
    }
    NewCars picks;
    const auto first = static_cast<std::size_t>(DrawIndex(colors.size()));
    picks.currentCar = colors[first];
    // The first pick is taken out so that the pair differs. A single colour stays in, and both
    // picks are that colour.
    if (colors.size() > 1) {
        colors.erase(colors.begin() + static_cast<std::ptrdiff_t>(first));
    }
    picks.nextCar = colors[static_cast<std::size_t>(DrawIndex(colors.size()))];
    return picks;
}

bool SpawnController::CompleteTasks() {
    GameController* game = GameController::Instance();
    // With goals still open the level goes on: the game controller checks for a loss, and false
    // lets Next draw a new pair.
    if (!CounterController::IsEmpty(CounterController::GetIsSpecial())) {
        if (game != nullptr) {
            game->CheckGameOver();
        }
        return false;
    }
    if (game != nullptr) {
        // The win is passed on before CheckGameOver is called. Without a game controller the
        // method still returns true, and Next draws nothing.
        game->GameOver(GameOverResult::Win);
        game->CheckGameOver();
    }
    return true;
}

void SpawnController::NextCancel() {
    // Undoes Next with a booster, which left `nextCar` alone, so the old pair is whole again.
    // `currentCarTemp` is written only there and is None until the first booster.
    currentCar = currentCarTemp;
    onUpdate().Raise({currentCar, nextCar});
}

void SpawnController::SwitchCurrentAndNextCars() {
    const GameController* game = GameController::Instance();
    // A booster must stay in front: swapped into `nextCar`, it would be out of reach of
    // NextCancel, which restores only the current car.
    if ((game != nullptr && game->IsTutorialActived) || PuzzleUtils::IsBooster(currentCar)) {
        return;
    }
    std::swap(currentCar, nextCar);
    engine::Log::Info(ToString(currentCar) + " - " + ToString(nextCar));
    onUpdate().Raise({currentCar, nextCar});
}

void SpawnController::ChangeColors(TCars type, bool increment) {
    ChangeColors(type, 1, 0, increment);
}

void SpawnController::ChangeColors(TCars type, int value, int max, bool increment) {
    // The direction is in the sign: a value of 3 without increment is passed as -3, and the short
    // overload passes 1 or -1 with a max of 0.
    CounterController::Set(type, increment ? value : -value, max);
    if (type != TCars::Cow && type != TCars::Snow) {
        onChangeCount().Raise();
    }
}

}  // namespace InGame
