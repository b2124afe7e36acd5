#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "puzzle/board/directions.h"
#include "puzzle/board/t_cars.h"
#include "puzzle/rules/new_cars.h"

namespace InGame {

// The queue of cars the player shoots. The level's scripted cars come first, in their order; then
// each pick is a colour that still has a goal, not repeating the current pair when there is a
// choice. Once the scripted cars are used up, the goals are tested whenever the board settles: met
// goals win the level, and a level at 0 moves is lost.
//
// Colour picks (GetNewColor), by the number m of colours whose goal is open:
//
// | m   | taken out before the draws                                                      |
// |-----|---------------------------------------------------------------------------------|
// | ≥ 3 | the next car and the current car                                                |
// | 2   | the next car                                                                    |
// | 1   | nothing                                                                         |
// | 0   | special goals open: one of Blue, Green, Red; otherwise the level cannot go on   |
// |     | with colours, and the current car (or Blue) is offered again                    |
class SpawnController final : public engine::Component {
  public:
    [[nodiscard]] static SpawnController* Instance();

    // Fires the current car from the display to the arrow.
    void SpawnProjectile(engine::Vector2 position, Directions direction);
    // The board settled: the next pair, or the goal test once the scripted cars are used up.
    void CompletedTick();
    // `newCar` a booster to put in front, or None for the next pick.
    void Next(TCars newCar);
    [[nodiscard]] NewCars GetNewColor();
    // True when the level is won; otherwise shows a loss stored at 0 moves.
    bool CompleteTasks();
    // A selected booster was cancelled.
    void NextCancel();
    void SwitchCurrentAndNextCars();
    // A goal counter follows the board.
    static void ChangeColors(TCars type, bool increment);
    static void ChangeColors(TCars type, int value, int max, bool increment);

    // The pair changed; the next-car panel shows it.
    [[nodiscard]] static engine::EventView<NewCars> OnUpdateUIInfoNextCar() { return onUpdate().View(); }
    // (current, next) shown: (false, true) while a shot flies.
    [[nodiscard]] static engine::EventView<bool, bool> VisibleUIInfoNextCar() { return onVisible().View(); }
    // A goal counter changed; the goal panel refreshes.
    [[nodiscard]] static engine::EventView<> OnChangeCountTranport() { return onChangeCount().View(); }

    engine::Ref<engine::GameObject> spawnPositionProjectile;  // where shots start
    engine::Ref<engine::GameObject> UIParent;                 // parent of the flying shot
    engine::Ref<engine::GameObject> parent;                   // parent of the shot cars
    std::vector<TCars> colors;
    TCars currentCar = TCars::None;
    TCars currentCarTemp = TCars::None;
    TCars nextCar = TCars::None;
    float flightSeconds = 1.0f;

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] static int DrawIndex(std::size_t count);

    static engine::Event<NewCars>& onUpdate();
    static engine::Event<bool, bool>& onVisible();
    static engine::Event<>& onChangeCount();

    engine::Subscription onSpawn_;
    engine::Subscription onParent_;
    engine::Subscription onCompleted_;
    engine::Subscription onStart_;
};

}  // namespace InGame
