#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "farm_map/services/boosters.h"
#include "farm_map/services/puzzle_game_events.h"
#include "puzzle/board/directions.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/board/state_tile.h"
#include "puzzle/board/t_cars.h"
#include "puzzle/pieces/transport_controller.h"

namespace InGame {

class BaseObject;
class CounterBaseObject;
class SmogController;

// The root of one level object: it builds the grid when the level starts, keeps the moving pieces
// by direction, and runs the tick. After every shot and every wave of matches the moving pieces
// advance phase by phase (Down, Left, Up, Right, then airplanes and trains) until a whole pass moves
// nothing; then the tick is announced as completed and the spawner offers the next car.
//
// One pass (SelectCars), the phases in order:
//
// | step | what happens                                                                          |
// |------|---------------------------------------------------------------------------------------|
// | 1    | `state` moves to the next phase; OnUnSubscribed(state): cars of other directions stop  |
// |      | waiting for cells                                                                      |
// | 2    | an empty phase is skipped (still announced); otherwise its pieces are counted as moving|
// |      | and each gets Move(), from the last to the first                                       |
// | 3    | a piece that stops lowers the count and calls Arrived(); one that leaves the board     |
// |      | does so through RemoveCar; at 0 the next phase starts, from inside that call           |
// | End  | a waiting piece freed outside its phase (`isChanges`): a new pass at once. Otherwise,  |
// |      | 0.1 s of real time later: after movement (`isCheckMatches`) a full match scan, which   |
// |      | starts another pass; after a pass that moved nothing OnCompletedTick                   |
//
// A new Tick while the end of an earlier pass (or a tick asked for by a match check) is still pending
// drops it: only the newest pass can complete the tick.
class LevelController final : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -100;  // the grid exists before the pieces register

    // The first level created while it lives; null when none.
    [[nodiscard]] static LevelController* Instance() { return instance().Get(); }

    // --- Ticks
    // Logs "########## Tick ##########", raises OnStartedTick and runs a pass from its first phase.
    void Tick();
    // Advances to the next phase that has pieces, or ends the pass.
    void SelectCars();
    // A moving piece of the phase has stopped: one fewer on its way.
    void SetBlockedCar();
    // A waiting piece of the phase moves again.
    void SetUnBlockedCar();
    // When nothing of the phase moves any more, the next phase starts.
    void Arrived();

    // --- Registry of moving pieces
    // Trucks and wagons go to the trains, airplanes to the airplanes, the others by direction; the
    // goal counter of the piece's type + 1.
    void AddTransport(TransportController& piece);
    // Out of its list: the moving count - 1 with `changeCounter`, the goal counter - 1, destroyed
    // with `isDestroy`; with `isArrived` the next phase starts when nothing moves any more.
    void RemoveCar(TransportController& piece, bool changeCounter, bool isArrived, bool isDestroy);
    // Out of every list without counting (a piece destroyed while on its way).
    void Forget(const TransportController& piece);
    // The pieces of a phase's list; valid until the lists change.
    [[nodiscard]] const std::vector<engine::Ref<TransportController>>* ListOf(DirectionsCars phase) const;

    // --- Cells
    // Registers the piece on the cell (TileController::Init); a cell off the grid is logged and
    // ignored.
    void ChangeUse(IntVector2 cell, BaseObject& piece, StateTile state, bool initialize);
    // None off the grid and for a cut-out cell; otherwise the cell's state.
    [[nodiscard]] StateTile CheckTileIsUse(IntVector2 cell) const;
    // The cell's top type; under a tarpaulin a colour drawn from the spawner's list (the covered
    // car's own when the list is empty); None off the grid.
    [[nodiscard]] TCars GetTCarsOfTile(IntVector2 cell) const;
    // The piece becomes the cell's top type, and that type's goal + 1 (a tow truck's new colour).
    void ChangeCar(IntVector2 cell, BaseObject& piece);
    // The free cells of the inner board beside the cell, in the order (x+1, y), (x-1, y), (x, y+1),
    // (x, y-1); never a cell of the ring.
    [[nodiscard]] std::vector<IntVector2> FreeBoardCellsAround(IntVector2 cell) const;

    // --- Obstacles the special vehicles reach
    // A tyre fence joins the fences; a broken car the broken cars, its goal + 1.
    void Add(CounterBaseObject& counter);
    // Out of its list, its goal - 1 unless its last hit counted it off already, destroyed with
    // `destroy`.
    void RemoveCone(CounterBaseObject& counter, bool destroy);
    void Forget(const CounterBaseObject& counter);
    void AddSmog(SmogController& smog);
    void RemoveSmog(const SmogController& smog);

    // --- The special vehicles' effects
    // The monster truck's blast: every car (not a cow), tyre fence and smog at distance 1 or less
    // goes; the tick starts once the last car has gone. The combine's sweep: the same on the cell
    // only (a locked car loses its lock), and no tick.
    void ActivateBoosterByPosition(MetaWorld::Services::Boosters booster, IntVector2 cell);
    // The colour clear: every car of that type (and the clear itself) that no tarpaulin or sleep
    // cloud covers goes (a locked one loses its lock); the tick starts 1.2 s later.
    void ActivateBoosterByColor(MetaWorld::Services::Boosters booster, TCars car);
    // A tick 1.2 s of game time later.
    void LateTick();
    // A match check around the cell where a piece stopped after a shot, and the full scan at the end
    // of a pass with movement (MatchManager); the next tick starts once no match is left.
    void CheckMatchesAt(IntVector2 cell);
    void CheckAllMatches();

    // --- The level's appearance (its animation's events) and the continuation
    // Raises OnActive(name of the level object): the cars show up.
    void OnShowed();
    // Raises OnShowPanel(PreviewTask): the goal preview.
    void OnShowedLevel();
    // The move budget becomes `moves`; both are announced again.
    void Continue(int moves);

    // --- Signals (raised synchronously; arguments live for the raise)
    [[nodiscard]] static engine::EventView<const std::string&> OnActive() { return onActive().View(); }
    [[nodiscard]] static engine::EventView<DirectionsCars> OnUnSubscribed() {
        return onUnSubscribed().View();
    }
    [[nodiscard]] static engine::EventView<engine::GameObject*> OnChangeParent() {
        return onChangeParent().View();
    }
    [[nodiscard]] static engine::EventView<Size> OnChangeCenter() { return onChangeCenter().View(); }
    // A pass moved nothing and left no match to look for.
    [[nodiscard]] static engine::EventView<> OnCompletedTick() { return onCompletedTick().View(); }
    [[nodiscard]] static engine::EventView<> OnStartedTick() { return onStartedTick().View(); }
    [[nodiscard]] static engine::EventView<int> OnChangeCountMoves() { return onChangeCountMoves().View(); }
    [[nodiscard]] static engine::EventView<bool> OnChangeVisibleBoosters() {
        return onChangeVisibleBoosters().View();
    }
    [[nodiscard]] static engine::EventView<MetaWorld::Services::PanelsNames> OnShowPanel() {
        return onShowPanel().View();
    }

    // --- Level data
    int chestID = -1;                        // reward chest, -1 none
    engine::Ref<engine::GameObject> parent;  // parent of the level's pieces
    int crystals = 1;                        // crystal reward shown on the win panel
    int countMoves = 0;                      // move budget
    int countGrass = 7;                      // grass goal
    int countGrassMax = 0;                   // maximum of the grass goal
    int width = 7;                           // inner board, cells
    int hight = 7;
    bool isVisibleBoosters = false;  // the booster bar shows in this level
    std::vector<TCars> carsList;     // scripted cars, shot in this order

    // --- Run-time state
    Size size;  // the grid: inner board + 2 each way
    DirectionsCars state = DirectionsCars::None;
    int countCarsInMoving = 0;    // pieces of the phase (or of the shot) still on their way
    bool isChanges = false;       // a waiting piece was freed outside its phase
    bool isCheckMatches = false;  // something moved in this tick
    std::vector<engine::Ref<TransportController>> carsD, carsL, carsU, carsR;
    std::vector<engine::Ref<TransportController>> helicopters;  // airplanes
    std::vector<engine::Ref<TransportController>> trains;       // grain trucks and wagons
    std::vector<engine::Ref<CounterBaseObject>> cones;          // tyre fences
    std::vector<engine::Ref<CounterBaseObject>> brokenCars;
    std::vector<engine::Ref<SmogController>> smogs;
    int removesCount = 0;  // cars of the blast still to go

  private:
    void Awake() override;
    // Builds the grid and announces the level: parent, centre, moves, boosters.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The debug key T starts a tick.
    void Update() override;

    [[nodiscard]] std::vector<engine::Ref<TransportController>>* ListFor(DirectionsCars phase);
    [[nodiscard]] std::vector<engine::Ref<TransportController>>* ListFor(const TransportController& piece);
    void MovementCars(std::vector<engine::Ref<TransportController>>& list);
    void End();
    // After the 0.1 s at the end of a pass.
    void FinishPass();

    static engine::Ref<LevelController>& instance();
    static engine::Event<const std::string&>& onActive();
    static engine::Event<DirectionsCars>& onUnSubscribed();
    static engine::Event<engine::GameObject*>& onChangeParent();
    static engine::Event<Size>& onChangeCenter();
    static engine::Event<>& onCompletedTick();
    static engine::Event<>& onStartedTick();
    static engine::Event<int>& onChangeCountMoves();
    static engine::Event<bool>& onChangeVisibleBoosters();
    static engine::Event<MetaWorld::Services::PanelsNames>& onShowPanel();

    engine::InvokeHandle pendingEnd_;   // the end of the last pass, 0.1 s after it
    engine::InvokeHandle pendingTick_;  // a tick asked for by a match check
    // The monster truck's blast at a cell.
    void Blast(IntVector2 cell);
    void Sweep(IntVector2 cell);

    engine::InvokeHandle pendingLateTick_;
    engine::Subscription onTick_;
    engine::Subscription onBoosterByPosition_;
    engine::Subscription onBoosterByColor_;
    engine::Subscription showed_;
    engine::Subscription showedLevel_;
};

}  // namespace InGame
