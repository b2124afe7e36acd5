#include "puzzle/rules/level_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/match_manager.h"

namespace InGame {

engine::Ref<LevelController>& LevelController::instance() {
    static engine::PerWorld<engine::Ref<LevelController>> ref;
    return *ref;
}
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
    if (Instance() == nullptr) {
        instance() = this;
    }
    size.Set(width + 2, hight + 2);
    // The level object's appearance animation calls these by name.
    if (auto* appearance = GetComponent<engine::Animator>()) {
        showed_ = appearance->BindEvent("OnShowed", [this] { OnShowed(); });
        showedLevel_ = appearance->BindEvent("OnShowedLevel", [this] { OnShowedLevel(); });
    }
}

void LevelController::Start() {
    if (TileManager* tiles = TileManager::Instance()) {
        tiles->CreateTiles(size);
    } else {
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
}

void LevelController::OnDisable() {
    onTick_.Reset();
}

void LevelController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
        Tick();
    }
}

// --- Ticks

void LevelController::Tick() {
    engine::Log::Info("########## Tick ##########");
    for (engine::InvokeHandle* pending : {&pendingEnd_, &pendingTick_}) {
        if (*pending) {
            CancelInvoke(*pending);
            *pending = {};
        }
    }
    onStartedTick().Raise();
    state = DirectionsCars::None;
    SelectCars();
}

void LevelController::SelectCars() {
    while (true) {
        state = static_cast<DirectionsCars>(static_cast<int>(state) + 1);
        onUnSubscribed().Raise(state);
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
        countCarsInMoving = static_cast<int>(list.size());
        MovementCars(list);
        return;
    }
}

void LevelController::MovementCars(std::vector<engine::Ref<TransportController>>& list) {
    // Pieces leave and change lists during the walk: the index is kept within the list as it shrinks.
    auto i = static_cast<std::ptrdiff_t>(list.size()) - 1;
    while (i >= 0 && !list.empty()) {
        if (i >= static_cast<std::ptrdiff_t>(list.size())) {
            i = static_cast<std::ptrdiff_t>(list.size()) - 1;
        }
        const engine::Ref<TransportController> piece = list[static_cast<std::size_t>(i)];
        if (TransportController* p = piece.Get()) {
            p->Move();
        }
        --i;
    }
}

void LevelController::End() {
    state = DirectionsCars::None;
    if (isChanges) {
        isChanges = false;
        Tick();
        return;
    }
    pendingEnd_ = Invoke([this] { FinishPass(); }, 0.1f, engine::TimeMode::Real);
}

void LevelController::FinishPass() {
    pendingEnd_ = {};
    if (isCheckMatches) {
        isCheckMatches = false;
        CheckAllMatches();
        return;
    }
    if (GameController* game = GameController::Instance()) {
        game->IsSpawned = false;
    }
    onCompletedTick().Raise();
}

void LevelController::SetBlockedCar() {
    countCarsInMoving = std::max(0, countCarsInMoving - 1);
}

void LevelController::SetUnBlockedCar() {
    ++countCarsInMoving;
}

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
        default:
            return nullptr;
    }
}

const std::vector<engine::Ref<TransportController>>* LevelController::ListOf(DirectionsCars phase) const {
    return const_cast<LevelController*>(this)->ListFor(phase);
}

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
    CounterController::Set(piece.type, 1, 0);
}

void LevelController::RemoveCar(TransportController& piece, bool changeCounter, bool isArrived,
                                bool isDestroy) {
    // The list the piece was filed in, by the same rule as AddTransport.
    if (auto* list = ListFor(piece)) {
        const auto at = std::find(list->begin(), list->end(), engine::Ref<TransportController>(&piece));
        if (at != list->end()) {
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
    if (isArrived && countCarsInMoving <= 0) {
        SelectCars();
    }
}

// --- Cells

void LevelController::ChangeUse(IntVector2 cell, BaseObject& piece, StateTile newState, bool initialize) {
    TileManager* tiles = TileManager::Instance();
    TileController* tile = tiles != nullptr ? tiles->GetTile(cell) : nullptr;
    if (tile == nullptr) {
        engine::Log::Error(piece.gameObject().name() + " registers on " + ToString(cell) +
                           ", which is not on the grid");
        return;
    }
    tile->Init(cell, piece, newState, initialize);
}

StateTile LevelController::CheckTileIsUse(IntVector2 cell) const {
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

// --- Appearance

void LevelController::OnShowed() {
    onActive().Raise(gameObject().name());
}

void LevelController::OnShowedLevel() {
    onShowPanel().Raise(MetaWorld::Services::PanelsNames::PreviewTask);
}

void LevelController::Continue(int moves) {
    countMoves = moves;
    onChangeCountMoves().Raise(countMoves);
    onChangeVisibleBoosters().Raise(isVisibleBoosters);
}

}  // namespace InGame
