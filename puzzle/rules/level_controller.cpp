/*
 * Drives a level's movement as a chain of calls: Tick resets the state, SelectCars finds the next
 * phase with pieces, MovementCars sets them moving, and their reports through SetBlockedCar,
 * RemoveCar and Arrived bring countCarsInMoving to 0, which leads back to SelectCars. After the
 * last phase, End and FinishPass choose between another pass, a match scan and the completed
 * signal. Calls into pieces and listeners can re-enter this code, so counts are set and flags
 * cleared before calling out. The blast and the colour clear collect their targets first, hit them
 * and then return to Tick. Awake must run before Start, because the grid is built from the size
 * set there.
 */
#include "puzzle/rules/level_controller.h"

#include <algorithm>
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/pieces/counter_base_object.h"
#include "puzzle/pieces/smog_controller.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/match_manager.h"
#include "puzzle/rules/spawn_controller.h"

namespace InGame {

// The slot is a function-local static, so it is built on first use and does not depend on the
// initialisation order of source files. The event accessors below work the same way.
engine::Ref<LevelController>& LevelController::instance() {
    static engine::PerWorld<engine::Ref<LevelController>> ref;
    return *ref;
}
// This accessor is private because it allows raising; outside code gets the View() from the public
// OnActive(). The other events are split in the same way.
engine::Event<const std::string&>& LevelController::onActive() {
    static engine::PerWorld<engine::Event<const std::string&>> event("LevelController.OnActive");
    return *event;
}
engine::Event<DirectionsCars>& LevelController::onUnSubscribed() {
    static engine::PerWorld<engine::Event<DirectionsCars>> event("LevelController.OnUnSubscribed");
    return *event;
}
engine::Event<engine::GameObject*>& LevelController::onChangeParent() {
    static engine::PerWorld<engine::Event<engine::GameObject*>> event("LevelController.OnChangeParent");
    return *event;
}
engine::Event<Size>& LevelController::onChangeCenter() {
    static engine::PerWorld<engine::Event<Size>> event("LevelController.OnChangeCenter");
    return *event;
}
engine::Event<>& LevelController::onCompletedTick() {
    static engine::PerWorld<engine::Event<>> event("LevelController.OnCompletedTick");
    return *event;
}
engine::Event<>& LevelController::onStartedTick() {
    static engine::PerWorld<engine::Event<>> event("LevelController.OnStartedTick");
    return *event;
}
engine::Event<int>& LevelController::onChangeCountMoves() {
    static engine::PerWorld<engine::Event<int>> event("LevelController.OnChangeCountMoves");
    return *event;
}
engine::Event<bool>& LevelController::onChangeVisibleBoosters() {
    static engine::PerWorld<engine::Event<bool>> event("LevelController.OnChangeVisibleBoosters");
    return *event;
}
engine::Event<MetaWorld::Services::PanelsNames>& LevelController::onShowPanel() {
    static engine::PerWorld<engine::Event<MetaWorld::Services::PanelsNames>> event(
        "LevelController.OnShowPanel");
    return *event;
}

void LevelController::Awake() {
    // Takes the slot only when it is empty, so a second level that awakes while the first lives
    // does not replace it.
    if (Instance() == nullptr) {
        instance() = this;
    }
    // Adds one ring cell on each side: a 7 x 7 board gives a 9 x 9 grid, with inner cells 1 to 7
    // and the ring at 0 and 8.
    size.Set(width + 2, hight + 2);
    // The level object's appearance animation calls these by name.
    if (auto* appearance = GetComponent<engine::Animator>()) {
        showed_ = appearance->BindEvent("OnShowed", [this] { OnShowed(); });
        showedLevel_ = appearance->BindEvent("OnShowedLevel", [this] { OnShowedLevel(); });
    }
}

void LevelController::Start() {
    // The cells are created before the announcements below, so a listener that looks up a cell
    // while handling them finds the grid in place.
    if (TileManager* tiles = TileManager::Instance()) {
        tiles->CreateTiles(size);
    } else {
        // The level goes on after this error: the cell queries below treat a missing tile manager
        // like a cell off the grid.
        engine::Log::Error("The level " + gameObject().name() +
                           " has no tile manager: its board has no cells");
    }
    onChangeParent().Raise(parent.Get());
    onChangeCenter().Raise(size);
    onChangeCountMoves().Raise(countMoves);
    onChangeVisibleBoosters().Raise(isVisibleBoosters);
    // Without its appearance animation nothing would show the cars or start the level.
    if (GetComponent<engine::Animator>() == nullptr) {
        OnShowed();
        OnShowedLevel();
    }
}

void LevelController::OnEnable() {
    onTick_ = GameController::OnTick().Subscribe([this] { Tick(); });
    onBoosterByPosition_ = CarController::OnActivateBoosterByPosition().Subscribe(
        [this](MetaWorld::Services::Boosters booster, IntVector2 cell) {
            ActivateBoosterByPosition(booster, cell);
        });
    onBoosterByColor_ = CarController::OnActivateBoosterByColor().Subscribe(
        [this](MetaWorld::Services::Boosters booster, TCars car) { ActivateBoosterByColor(booster, car); });
}

void LevelController::OnDisable() {
    onTick_.Reset();
    onBoosterByPosition_.Reset();
    onBoosterByColor_.Reset();
}

void LevelController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
        Tick();
    }
}

// --- Ticks

void LevelController::Tick() {
    engine::Log::Info("########## Tick ##########");
    // An older end left pending could announce completion in the middle of the new pass.
    // isCheckMatches is not cleared here, so a scan owed by a cancelled end is done at the end of
    // the new pass.
    for (engine::InvokeHandle* pending : {&pendingEnd_, &pendingTick_, &pendingLateTick_}) {
        if (*pending) {
            CancelInvoke(*pending);
            *pending = {};
        }
    }
    onStartedTick().Raise();
    // SelectCars adds one before it uses the state, so None has to stand directly before the first
    // phase in the enum.
    state = DirectionsCars::None;
    SelectCars();
}

void LevelController::SelectCars() {
    // Goes round again only for empty phases. Once a phase has pieces the method returns, and the
    // pieces' reports call it again.
    while (true) {
        state = static_cast<DirectionsCars>(static_cast<int>(state) + 1);
        onUnSubscribed().Raise(state);
        // This test must come before the list is fetched, because ListFor returns null for End. A
        // phase added before End needs its own case there, since its result is dereferenced
        // unchecked.
        if (state >= DirectionsCars::End) {
            End();
            return;
        }
        std::vector<engine::Ref<TransportController>>& list = *ListFor(state);
        // Pieces destroyed without leaving their list would never report.
        std::erase_if(list, [](const engine::Ref<TransportController>& piece) {
            const TransportController* p = piece.Get();
            return p == nullptr || p->IsDestroying();
        });
        if (list.empty()) {
            continue;
        }
        // The whole phase is counted before the first Move, because a piece may stop inside that
        // call. With three pieces the count goes 3, 2, 1, 0 and only the last stop opens the next
        // phase; counting them one by one could reach 0 at the first.
        countCarsInMoving = static_cast<int>(list.size());
        MovementCars(list);
        return;
    }
}

void LevelController::MovementCars(std::vector<engine::Ref<TransportController>>& list) {
    // Pieces leave and change lists during the walk: the index is kept within the list as it shrinks.
    auto i = static_cast<std::ptrdiff_t>(list.size()) - 1;
    while (i >= 0 && !list.empty()) {
        // Example: of five pieces, index 4 has moved and the index is now 3. If that move cut the
        // list to two entries, the index drops to 1, the new last piece.
        if (i >= static_cast<std::ptrdiff_t>(list.size())) {
            i = static_cast<std::ptrdiff_t>(list.size()) - 1;
        }
        // Copied, not bound by reference: Move can erase from or add to this list, which would
        // leave a reference to the element dangling.
        const engine::Ref<TransportController> piece = list[static_cast<std::size_t>(i)];
        if (TransportController* p = piece.Get()) {
            p->Move();
        }
        --i;
    }
}

void LevelController::End() {
    state = DirectionsCars::None;
    // A freed piece may belong to a phase that is already over, so the pass restarts from the
    // first one. The flag is cleared before Tick, otherwise the new pass would find it still set
    // at its end and restart again.
    if (isChanges) {
        isChanges = false;
        Tick();
        return;
    }
    // The handle is kept so that a Tick arriving within the delay can cancel this end.
    pendingEnd_ = Invoke([this] { FinishPass(); }, 0.1f, engine::TimeMode::Real);
}

void LevelController::FinishPass() {
    // This call has already fired, so its handle is emptied before anything below can reach Tick,
    // which cancels the handles that are still set.
    pendingEnd_ = {};
    // Cleared before the scan, which can lead straight into a new pass. If nothing moves in that
    // pass the flag stays false, and the next FinishPass goes on to the completed signal.
    if (isCheckMatches) {
        isCheckMatches = false;
        CheckAllMatches();
        return;
    }
    // Reset before the signal, so listeners of OnCompletedTick already see IsSpawned as false.
    if (GameController* game = GameController::Instance()) {
        game->IsSpawned = false;
    }
    onCompletedTick().Raise();
}

// Only lowers the count, stopping at 0. The next phase does not start until Arrived is called, so
// a piece that stops has to make both calls, this one first.
void LevelController::SetBlockedCar() {
    countCarsInMoving = std::max(0, countCarsInMoving - 1);
}

void LevelController::SetUnBlockedCar() {
    ++countCarsInMoving;
}

// Starts the next phase from inside the caller's own call, so pieces may have moved and lists may
// have changed by the time it returns.
void LevelController::Arrived() {
    if (countCarsInMoving <= 0) {
        SelectCars();
    }
}

void LevelController::CheckMatchesAt(IntVector2 cell) {
    if (MatchManager* matches = MatchManager::Instance()) {
        matches->Matching(cell);
        return;
    }
    // Without a match manager the tick starts in the next frame, as after a check that finds nothing.
    if (!pendingTick_) {
        pendingTick_ = Invoke(
            [this] {
                // Emptied before Tick, which would otherwise try to cancel the call that is
                // running now.
                pendingTick_ = {};
                Tick();
            },
            0.0f);
    }
}

void LevelController::CheckAllMatches() {
    if (MatchManager* matches = MatchManager::Instance()) {
        matches->Matching();
        return;
    }
    // Needs no delay, unlike CheckMatchesAt: FinishPass calls this from a delayed call of its own,
    // after the phase walk has ended.
    Tick();
}

// --- Registry

std::vector<engine::Ref<TransportController>>* LevelController::ListFor(DirectionsCars phase) {
    switch (phase) {
        case DirectionsCars::Down:
            return &carsD;
        case DirectionsCars::Left:
            return &carsL;
        case DirectionsCars::Up:
            return &carsU;
        case DirectionsCars::Right:
            return &carsR;
        case DirectionsCars::Fly:
            return &helicopters;
        case DirectionsCars::Track:
            return &trains;
        // None and End have no list.
        default:
            return nullptr;
    }
}

const std::vector<engine::Ref<TransportController>>* LevelController::ListOf(DirectionsCars phase) const {
    // The cast only lets both versions share one switch: ListFor changes nothing, and the result
    // is const again for the caller.
    return const_cast<LevelController*>(this)->ListFor(phase);
}

// Type is tested before direction, so a Truck facing Left is filed under trains and not carsL.
// RemoveCar repeats this lookup, so a filed piece must keep a type and direction that lead to the
// same list until it is removed.
std::vector<engine::Ref<TransportController>>* LevelController::ListFor(const TransportController& piece) {
    if (piece.type == TCars::Truck || piece.type == TCars::Trailer) {
        return &trains;
    }
    if (piece.type == TCars::Airplane) {
        return &helicopters;
    }
    switch (piece.direction) {
        case Directions::Down:
            return &carsD;
        case Directions::Left:
            return &carsL;
        case Directions::Right:
            return &carsR;
        case Directions::Up:
            return &carsU;
        case Directions::Fly:
            return &helicopters;
        case Directions::Track:
            return &trains;
        case Directions::None:
            return nullptr;
    }
    return nullptr;
}

void LevelController::AddTransport(TransportController& piece) {
    if (auto* list = ListFor(piece)) {
        list->emplace_back(&piece);
    }
    // The goal counter rises even for a piece with direction None, which joins no list and so
    // takes no part in the phases.
    CounterController::Set(piece.type, 1, 0);
}

void LevelController::RemoveCar(TransportController& piece, bool changeCounter, bool isArrived,
                                bool isDestroy) {
    // The list the piece was filed in, by the same rule as AddTransport.
    if (auto* list = ListFor(piece)) {
        const auto at = std::find(list->begin(), list->end(), engine::Ref<TransportController>(&piece));
        // Both counters change only when the piece is found, so a second removal of the same piece
        // does not count it twice.
        if (at != list->end()) {
            // Meant for a piece that countCarsInMoving includes. Lowering it for one that was not
            // counted would open the next phase while another piece is still moving.
            if (changeCounter) {
                countCarsInMoving = std::max(0, countCarsInMoving - 1);
            }
            list->erase(at);
            CounterController::Set(piece.type, -1, 0);
        }
    }
    if (isDestroy) {
        engine::Destroy(&piece.gameObject());
    }
    // Comes last because SelectCars can run further phases before it returns; by then the piece
    // has left its list and its destruction has been requested.
    if (isArrived && countCarsInMoving <= 0) {
        SelectCars();
    }
}

// --- Cells

void LevelController::ChangeUse(IntVector2 cell, BaseObject& piece, StateTile newState, bool initialize) {
    TileManager* tiles = TileManager::Instance();
    // A missing tile manager ends in the same error as a cell off the grid.
    TileController* tile = tiles != nullptr ? tiles->GetTile(cell) : nullptr;
    if (tile == nullptr) {
        engine::Log::Error(piece.gameObject().name() + " registers on " + ToString(cell) +
                           ", which is not on the grid");
        return;
    }
    tile->Init(cell, piece, newState, initialize);
}

StateTile LevelController::CheckTileIsUse(IntVector2 cell) const {
    // Tests against the full grid, so ring cells are valid: with a 7 x 7 board, x = 8 passes and x
    // = 9 gives None.
    if (cell.x < 0 || cell.x >= size.width || cell.y < 0 || cell.y >= size.hight) {
        return StateTile::None;
    }
    const TileManager* tiles = TileManager::Instance();
    const TileController* tile = tiles != nullptr ? tiles->GetTile(cell) : nullptr;
    if (tile == nullptr || tile->State == StateTile::Hide) {
        return StateTile::None;
    }
    return tile->State;
}

void LevelController::Forget(const TransportController& piece) {
    // Searches all six lists instead of asking ListFor, so the piece is found even if its type or
    // direction has changed since it was filed.
    for (auto* list : {&carsD, &carsL, &carsU, &carsR, &helicopters, &trains}) {
        std::erase_if(*list,
                      [&piece](const engine::Ref<TransportController>& ref) { return ref.Get() == &piece; });
    }
}

TCars LevelController::GetTCarsOfTile(IntVector2 cell) const {
    if (cell.x < 0 || cell.x >= size.width || cell.y < 0 || cell.y >= size.hight) {
        return TCars::None;
    }
    const TileManager* tiles = TileManager::Instance();
    const TileController* tile = tiles != nullptr ? tiles->GetTile(cell) : nullptr;
    if (tile == nullptr) {
        return TCars::None;
    }
    const BaseObject* blocker = tile->GetBlocker();
    // Other blockers do not hide the car, so the cell's recorded type is returned for them.
    if (blocker == nullptr || blocker->type != TCars::Tarpaliun) {
        return tile->Car;
    }
    const SpawnController* spawner = SpawnController::Instance();
    if (spawner == nullptr || spawner->colors.empty()) {
        const CarController* car = tile->GetCar();
        return car != nullptr ? car->type : tile->Car;
    }
    // Each call draws again, so two calls for the same covered cell can give different colours. A
    // caller that needs one stable answer has to keep the first.
    return spawner->colors[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(spawner->colors.size())))];
}

void LevelController::ChangeCar(IntVector2 cell, BaseObject& piece) {
    TileManager* tiles = TileManager::Instance();
    if (TileController* tile = tiles != nullptr ? tiles->GetTile(cell) : nullptr) {
        tile->Car = piece.type;
    }
    // Counts the new type only; the counter of the type the cell showed before is not touched
    // here.
    CounterController::Set(piece.type, 1, 0);
}

std::vector<IntVector2> LevelController::FreeBoardCellsAround(IntVector2 cell) const {
    std::vector<IntVector2> free;
    for (const IntVector2 next : {IntVector2{cell.x + 1, cell.y}, IntVector2{cell.x - 1, cell.y},
                                  IntVector2{cell.x, cell.y + 1}, IntVector2{cell.x, cell.y - 1}}) {
        // The ring is where the cars enter and leave: smog there would close the arrows.
        const bool inner = next.x >= 1 && next.x <= width && next.y >= 1 && next.y <= hight;
        if (inner && CheckTileIsUse(next) == StateTile::Free) {
            free.push_back(next);
        }
    }
    return free;
}

// --- Obstacles

void LevelController::Add(CounterBaseObject& counter) {
    if (counter.type == TCars::BrokenCar) {
        brokenCars.emplace_back(&counter);
        CounterController::Set(counter.type, 1, 0);
    } else {
        // Every type but BrokenCar lands here, and its goal counter is not raised by this method.
        cones.emplace_back(&counter);
    }
}

void LevelController::RemoveCone(CounterBaseObject& counter, bool destroy) {
    // Taken out of the lists first, so code reached from CountOff or the destruction no longer
    // finds it there.
    Forget(counter);
    counter.CountOff();
    if (destroy) {
        engine::Destroy(&counter.gameObject());
    }
}

void LevelController::Forget(const CounterBaseObject& counter) {
    for (auto* list : {&cones, &brokenCars}) {
        std::erase_if(
            *list, [&counter](const engine::Ref<CounterBaseObject>& ref) { return ref.Get() == &counter; });
    }
}

void LevelController::AddSmog(SmogController& smog) {
    smogs.emplace_back(&smog);
}

void LevelController::RemoveSmog(const SmogController& smog) {
    std::erase_if(smogs, [&smog](const engine::Ref<SmogController>& ref) { return ref.Get() == &smog; });
}

// --- The special vehicles

void LevelController::ActivateBoosterByPosition(MetaWorld::Services::Boosters booster, IntVector2 cell) {
    if (booster == MetaWorld::Services::Boosters::MonsterTruck) {
        Blast(cell);
    } else if (booster == MetaWorld::Services::Boosters::Combine) {
        Sweep(cell);
    }
}

namespace {

// Counts steps along the axes, so reach 1 covers the cell and its four side neighbours; a diagonal
// neighbour is at distance 2.
int Distance(IntVector2 a, IntVector2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// The pieces of the four direction lists within `reach` of the cell that pass `keep`, in list order.
template <class Keep>
std::vector<engine::Ref<TransportController>> CarsNear(const LevelController& level, IntVector2 cell,
                                                       int reach, Keep keep) {
    // Returns a separate list of references, so callers can hit pieces that then leave the level's
    // lists without disturbing their own loop. Airplanes and trains are not searched.
    std::vector<engine::Ref<TransportController>> found;
    for (const auto* list : {&level.carsD, &level.carsL, &level.carsR, &level.carsU}) {
        for (const engine::Ref<TransportController>& ref : *list) {
            const TransportController* piece = ref.Get();
            if (piece != nullptr && !piece->IsDestroying() &&
                Distance(piece->indexCurrentTile, cell) <= reach && keep(*piece)) {
                found.push_back(ref);
            }
        }
    }
    return found;
}

// Returns a separate list for the same reason as CarsNear: destroying a fence or smog may remove
// it from the list it came from.
template <class T>
std::vector<engine::Ref<T>> Near(const std::vector<engine::Ref<T>>& list, IntVector2 cell, int reach) {
    std::vector<engine::Ref<T>> found;
    for (const engine::Ref<T>& ref : list) {
        if (const T* piece = ref.Get();
            piece != nullptr && Distance(piece->indexCurrentTile, cell) <= reach) {
            found.push_back(ref);
        }
    }
    return found;
}

}  // namespace

void LevelController::Blast(IntVector2 cell) {
    // Collected before the fences and smog are hit, so the cars in the blast are those present
    // when it starts.
    const std::vector<engine::Ref<TransportController>> hit =
        CarsNear(*this, cell, 1, [](const TransportController& piece) { return piece.type != TCars::Cow; });
    for (const engine::Ref<CounterBaseObject>& cone : Near(cones, cell, 1)) {
        if (CounterBaseObject* fence = cone.Get()) {
            fence->Destroy();
        }
    }
    for (const engine::Ref<SmogController>& ref : Near(smogs, cell, 1)) {
        if (SmogController* smog = ref.Get()) {
            smog->Match(BaseObject::MatchCallback{});
        }
    }
    // Only the cars call back: fences and smog counted here would keep the tick from ever starting.
    removesCount = static_cast<int>(hit.size());
    // With no car hit no callback would come, so the tick is started here.
    if (removesCount == 0) {
        Tick();
        return;
    }
    // The callbacks may outlive the level, so they hold a reference they can test instead of a
    // bare this.
    const engine::Ref<LevelController> self(this);
    for (const engine::Ref<TransportController>& ref : hit) {
        TransportController* piece = ref.Get();
        // A car that vanished after being counted will not report, so its share is given back
        // here; otherwise the count would stay above 0 and the tick would not start.
        if (piece == nullptr) {
            if (--removesCount == 0) {
                Tick();
            }
            continue;
        }
        piece->MatchMonsterTruck([self](TransportController*) {
            LevelController* level = self.Get();
            if (level != nullptr && --level->removesCount == 0) {
                level->Tick();
            }
        });
    }
}

void LevelController::Sweep(IntVector2 cell) {
    const std::vector<engine::Ref<TransportController>> hit =
        CarsNear(*this, cell, 0, [](const TransportController& piece) {
            // The Combine type is left out so that the vehicle does not sweep itself away on its
            // own cell.
            return piece.type != TCars::Cow && piece.type != TCars::Combine;
        });
    for (const engine::Ref<CounterBaseObject>& cone : Near(cones, cell, 0)) {
        if (CounterBaseObject* fence = cone.Get()) {
            fence->Destroy();
        }
    }
    for (const engine::Ref<SmogController>& ref : Near(smogs, cell, 0)) {
        if (SmogController* smog = ref.Get()) {
            smog->Match(BaseObject::MatchCallback{});
        }
    }
    for (const engine::Ref<TransportController>& ref : hit) {
        if (TransportController* piece = ref.Get()) {
            piece->MatchPolice();
        }
    }
}

void LevelController::ActivateBoosterByColor(MetaWorld::Services::Boosters booster, TCars car) {
    if (booster != MetaWorld::Services::Boosters::Four) {
        return;
    }
    const Size grid = size;
    const std::vector<engine::Ref<TransportController>> hit =
        CarsNear(*this, {0, 0}, grid.width + grid.hight, [car](const TransportController& piece) {
            const auto* asCar = dynamic_cast<const CarController*>(&piece);
            // Keeps only pieces that are a CarController. Type Four passes whatever colour was
            // asked for, so the clearing piece goes too.
            if (asCar == nullptr || (piece.type != car && piece.type != TCars::Four)) {
                return false;
            }
            const BaseObject* lock = asCar->blockade.Get();
            return lock == nullptr || (lock->type != TCars::Tarpaliun && lock->type != TCars::SleepCloud);
        });
    for (const engine::Ref<TransportController>& ref : hit) {
        if (TransportController* piece = ref.Get()) {
            piece->MatchFour();
        }
    }
    // MatchFour is given no callback, so the tick follows after a fixed time, even when nothing
    // was hit.
    LateTick();
}

void LevelController::LateTick() {
    // A new request restarts the wait instead of adding a second tick: calls at 0 s and 0.5 s give
    // one tick, at 1.7 s.
    if (pendingLateTick_) {
        CancelInvoke(pendingLateTick_);
    }
    pendingLateTick_ = Invoke(
        [this] {
            // Emptied first, because Tick cancels this handle when it is still set.
            pendingLateTick_ = {};
            Tick();
        },
        1.2f);
}

// --- Appearance

void LevelController::OnShowed() {
    onActive().Raise(gameObject().name());
}

void LevelController::OnShowedLevel() {
    onShowPanel().Raise(MetaWorld::Services::PanelsNames::PreviewTask);
}

void LevelController::Continue(int moves) {
    // Stored before the raise, so a listener that reads countMoves gets the same number as its
    // argument. This replaces the budget; it does not add to it.
    countMoves = moves;
    onChangeCountMoves().Raise(countMoves);
    onChangeVisibleBoosters().Raise(isVisibleBoosters);
}

}  // namespace InGame
