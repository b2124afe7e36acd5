/*
 * Lets the player load, cancel and buy one kind of booster, with the stock kept in the
 * preferences. Active stores this button's ID as the shared selection and raises the check signal,
 * on which the enabled buttons compare their own ID and set their sprites. The next projectile
 * spawn reaches OnSpawnCar, which takes one from the stock through ChangeCount. Cancel clears the
 * selection before that spawn, and Buy only passes the button on to its listeners.
 */
#include "puzzle/ui/ui_bttn_buster.h"

#include <algorithm>
#include <string>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/pieces/projectile_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/spawn_controller.h"
#include "puzzle/ui/ui_panel.h"

namespace InGame {
namespace {
// -1 stands for no selection.
engine::PerWorld<int> g_selectedID(-1);
engine::PerWorld<int> g_lastID;  // IDs handed out in this world

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(value);
    }
}

// Active and Cancel rely on this check before they use the game and the spawner without a null
// test of their own.
bool GameRunning() {
    const GameController* game = GameController::Instance();
    return SpawnController::Instance() != nullptr && game != nullptr && !game->IsGameOver;
}
}  // namespace

engine::Event<>& UIBttnBuster::onClickBooster() {
    static engine::PerWorld<engine::Event<>> event("UIBttnBuster.OnClickBooster");
    return *event;
}
engine::Event<>& UIBttnBuster::onCheckBooster() {
    static engine::PerWorld<engine::Event<>> event("UIBttnBuster.OnCheckBooster");
    return *event;
}
engine::Event<UIBttnBuster*>& UIBttnBuster::onBuyBooster() {
    static engine::PerWorld<engine::Event<UIBttnBuster*>> event("UIBttnBuster.OnBuyBooster");
    return *event;
}
int& UIBttnBuster::selectedID() {
    return *g_selectedID;
}
int UIBttnBuster::SelectedID() {
    return selectedID();
}

// Each button takes the next number, so that Check can tell it from the others by ID.
void UIBttnBuster::Awake() {
    ID = ++*g_lastID;
}

void UIBttnBuster::Start() {
    count = engine::Preferences::GetInt(BoosterData::StockKey(booster), 0);
    UpdateFieldCount();
}

void UIBttnBuster::OnEnable() {
    onChangeBooster_ =
        ProjectileController::OnChangeBooster().Subscribe([this](bool value) { Change(value); });
    onCheck_ = onCheckBooster().View().Subscribe([this] { Check(); });
    // From a projectile's spawn until the level's completed tick, Cancel and Buy are refused.
    onBlocked_ = ArrowController::OnProjectileSpawn().Subscribe(
        [this](engine::Vector2, Directions) { isBlocked = true; });
    onUnBlocked_ = LevelController::OnCompletedTick().Subscribe([this] { isBlocked = false; });
}

void UIBttnBuster::OnDisable() {
    onChangeBooster_.Reset();
    onCheck_.Reset();
    onBlocked_.Reset();
    onUnBlocked_.Reset();
    onSpawnCar_.Reset();
}

bool UIBttnBuster::IsUnlocked() const {
    return engine::Preferences::GetInt(BoosterData::OpenKey(booster), 0) == 1;
}

void UIBttnBuster::UpdateFieldCount() {
    const bool unlocked = IsUnlocked();
    engine::Log::Info("UpdateFieldCount : " + std::to_string(unlocked ? 1 : 0));
    // The lock comes before the stock: a locked booster with 3 in stock still shows the lock. Once
    // unlocked, 0 shows the buy offer and 3 the usable button.
    if (!unlocked) {
        Lock();
    } else if (count == 0) {
        Disable();
    } else {
        Enable();
    }
}

// Unlike Disable, this hides the counter and the buy offer, so a locked booster cannot be bought
// from its button.
void UIBttnBuster::Lock() {
    SetActive(locker, true);
    SetActive(counter, false);
    if (engine::Button* button = bttn.Get()) {
        button->SetEnabled(false);
    }
    if (engine::Image* image = icon.Get()) {
        image->SetColor(disabledColor);
    }
    SetActive(bttnBuy, false);
}

void UIBttnBuster::Disable() {
    SetActive(locker, false);
    SetActive(counter, true);
    if (engine::Button* button = bttn.Get()) {
        button->SetEnabled(false);
    }
    if (engine::Text* text = countTxt.Get()) {
        text->SetText(std::to_string(count));
    }
    SetActive(bttnBuy, true);
    if (engine::Image* image = icon.Get()) {
        image->SetColor(disabledColor);
    }
}

void UIBttnBuster::Enable() {
    SetActive(locker, false);
    SetActive(counter, true);
    if (engine::Button* button = bttn.Get()) {
        button->SetEnabled(true);
    }
    if (engine::Text* text = countTxt.Get()) {
        text->SetText(std::to_string(count));
    }
    if (engine::Image* image = icon.Get()) {
        image->SetColor(normalColor);
    }
    SetActive(bttnBuy, false);
}

void UIBttnBuster::Active() {
    const GameController* game = GameController::Instance();
    // GameRunning must come first: it proves that game is not null before IsSpawned is read.
    if (!GameRunning() || game->IsSpawned || isActivated || !IsUnlocked() || count <= 0) {
        return;
    }
    // The selection must change before the check signal below, because Check compares against it.
    // This button's own spawn subscription survives that check, while the previously selected
    // button drops its own.
    selectedID() = ID;
    onSpawnCar_ =
        ArrowController::OnProjectileSpawn().Subscribe([this](engine::Vector2, Directions) { OnSpawnCar(); });
    onClickBooster().Raise();
    onCheckBooster().Raise();
    const std::optional<TCars> piece = ParseTCars(MetaWorld::Services::ToString(booster));
    if (SpawnController* spawner = SpawnController::Instance(); spawner != nullptr && piece) {
        spawner->Next(*piece);
    }
}

void UIBttnBuster::Check() {
    if (ID != selectedID()) {
        onSpawnCar_.Reset();  // another booster is loaded now: this one's shot will not come
    }
    Change(ID == selectedID());
}

// Reached from Check and from the projectile controller's signal; a locked button ignores both.
void UIBttnBuster::Change(bool value) {
    if (!IsUnlocked()) {
        return;
    }
    isActivated = value;
    ChangeSprite();
}

void UIBttnBuster::ChangeSprite() {
    SetActive(cancel, isActivated);
    SetActive(body, !isActivated);
}

void UIBttnBuster::OnSpawnCar() {
    if (ID != selectedID()) {
        return;
    }
    // Dropped before the count changes, so a later spawn costs nothing until the booster is loaded
    // again.
    onSpawnCar_.Reset();
    ChangeCount(-1);
}

void UIBttnBuster::Cancel() {
    engine::Log::Info("Cancel");
    // A booster that is not loaded, or whose shot already flies, has nothing to give back.
    if (!GameRunning() || !isActivated || isBlocked) {
        return;
    }
    isActivated = false;
    ChangeSprite();
    // Cleared before the signals go out, so that each listening button's Check finds another ID
    // than its own and shows its normal body.
    selectedID() = -1;
    onSpawnCar_.Reset();
    onClickBooster().Raise();
    onCheckBooster().Raise();
    SpawnController::Instance()->NextCancel();
}

// Used for both directions: a shot passes -1, a purchase its pack size. The stock never falls
// below 0 and is saved at once. From 1, a shot leads to 0 and the buy offer; from 0, a pack of 3
// makes the button usable again.
void UIBttnBuster::ChangeCount(int delta) {
    count = std::max(0, count + delta);
    engine::Preferences::SetInt(BoosterData::StockKey(booster), count);
    (void)engine::Preferences::Save();
    UpdateFieldCount();
}

// No crystals are spent here; the purchase panel that hears the signal takes the payment. A
// missing game controller does not block the offer.
void UIBttnBuster::Buy() {
    const GameController* game = GameController::Instance();
    if (isBlocked || (game != nullptr && game->IsGameOver)) {
        return;
    }
    engine::Log::Info("Buy, a panel shows: " + std::string(UIPanel::IsShowing() ? "true" : "false"));
    onBuyBooster().Raise(this);
}

}  // namespace InGame
