/*
 * Keeps the moves left in a per-world value that others read through CountMoves, and shows it
 * beside the loaded car and the next one. Events from the spawn, level, projectile and arrow
 * controllers drive it while it is enabled. A new pair passes from Switch, through the swap
 * animation when there is one, to Change, which updates the icons and raises the preview event.
 */
#include "puzzle/ui/ui_info_next_car.h"

#include "engine/core/per_world.h"
#include "engine/storage/preferences.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/pieces/projectile_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/spawn_controller.h"

namespace InGame {
namespace {
engine::PerWorld<int> g_countMoves;
constexpr const char* kAttemptPref = "AttemptCompletedLevel";
constexpr int kUnlimitedAttempt = 3;
}  // namespace

int UIInfoNextCar::CountMoves() {
    return *g_countMoves;
}

bool UIInfoNextCar::UnlimitedMoves() {
    // UILosePanel::TryAgain raises this count: an unset key means a first attempt, and the second
    // retry stores 3, the limit met here.
    return engine::Preferences::HasKey(kAttemptPref) &&
           engine::Preferences::GetInt(kAttemptPref, 1) >= kUnlimitedAttempt;
}

std::string UIInfoNextCar::IconOf(TCars car) {
    // A loaded booster shows the picture of its button.
    if (PuzzleUtils::IsBooster(car)) {
        return "Booster" + ToString(car);
    }
    return ToString(car) + "Down";
}

engine::Event<TCars, bool>& UIInfoNextCar::onSpawnEffect() {
    static engine::PerWorld<engine::Event<TCars, bool>> event("UIInfoNextCar.OnSpawnEffect");
    return *event;
}

void UIInfoNextCar::Awake() {
    // An assigned switcher is kept; with none assigned or found, Switch changes the icons without
    // animation.
    if (_switcherAnimator.Get() == nullptr) {
        _switcherAnimator = gameObject().GetComponentInChildren<SwitcherAnimator>(true);
    }
}

void UIInfoNextCar::OnEnable() {
    onUpdate_ = SpawnController::OnUpdateUIInfoNextCar().Subscribe([this](NewCars cars) { Switch(cars); });
    onVisible_ = SpawnController::VisibleUIInfoNextCar().Subscribe(
        [this](bool current, bool next) { Visible(current, next); });
    onLevelMoves_ = LevelController::OnChangeCountMoves().Subscribe([this](int moves) { Init(moves); });
    onShotMoves_ =
        ProjectileController::OnChangeCountMoves().Subscribe([this](int delta) { ChangeCountMoves(delta); });
    onProjectileSpawn_ = ArrowController::OnProjectileSpawn().Subscribe(
        [this](engine::Vector2 /*position*/, Directions /*direction*/) {
            onSpawnEffect().Raise(currentCar, false);
        });
}

void UIInfoNextCar::OnDisable() {
    onUpdate_.Reset();
    onVisible_.Reset();
    onLevelMoves_.Reset();
    onShotMoves_.Reset();
    onProjectileSpawn_.Reset();
}

// Takes the full count, where ChangeCountMoves takes a difference, and decides whether the number
// or the infinity sign shows.
void UIInfoNextCar::Init(int moves) {
    *g_countMoves = moves;
    const bool unlimited = UnlimitedMoves();
    if (engine::Text* text = counter.Get()) {
        text->SetText(std::to_string(moves));
        text->SetEnabled(!unlimited);
    }
    if (engine::GameObject* sign = infinity.Get()) {
        sign->SetActive(unlimited);
    }
}

void UIInfoNextCar::ChangeCountMoves(int delta) {
    // Leaves before the count is touched, so with unlimited moves it stays where Init set it and
    // cannot reach the loss below.
    if (UnlimitedMoves()) {
        return;
    }
    *g_countMoves += delta;
    if (engine::Text* text = counter.Get()) {
        text->SetText(std::to_string(*g_countMoves));
    }
    // With 1 move left, a delta of -1 gives 0 and marks the loss; a count pushed below 0 does too.
    if (*g_countMoves <= 0) {
        if (GameController* game = GameController::Instance()) {
            game->GameOver(GameOverResult::Lose);
        }
    }
}

namespace {
bool GameIsOver() {
    const GameController* game = GameController::Instance();
    return game != nullptr && game->IsGameOver;
}
}  // namespace

void UIInfoNextCar::Switch(NewCars cars) {
    if (GameIsOver()) {
        return;
    }
    // Stored before the animation starts, because Change reads it later; a second pair arriving
    // before the icons change replaces the first.
    _newCars = cars;
    if (SwitcherAnimator* switcher = _switcherAnimator.Get()) {
        switcher->Play();
    } else {
        Change();
    }
}

void UIInfoNextCar::Change() {
    // Checked again, since the game can end between Switch and the moment the animation gets here.
    if (GameIsOver()) {
        return;
    }
    currentCar = _newCars.currentCar;
    nextCar = _newCars.nextCar;
    for (const auto& [icon, car] :
         {std::pair{icoCurrentCar.Get(), currentCar}, std::pair{icoNextCar.Get(), nextCar}}) {
        if (icon != nullptr) {
            icon->SetSprite(IconOf(car));
            icon->SetEnabled(car != TCars::None);
        }
    }
    if (engine::GameObject* shown = panel.Get(); shown != nullptr && !shown->activeSelf()) {
        shown->SetActive(true);
    }
    // Raised last, so listeners that read currentCar find the new piece.
    onSpawnEffect().Raise(currentCar, true);
}

void UIInfoNextCar::Visible(bool current, bool next) {
    for (const auto& [icon, on] :
         {std::pair{icoCurrentCar.Get(), current}, std::pair{icoNextCar.Get(), next}}) {
        if (icon != nullptr && icon->enabled() != on) {
            icon->SetEnabled(on);
        }
    }
}

void UIInfoNextCar::SwitchCars() {
    if (SpawnController* spawner = SpawnController::Instance()) {
        spawner->SwitchCurrentAndNextCars();
    }
}

}  // namespace InGame
