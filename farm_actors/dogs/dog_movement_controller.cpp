// The dog's walker. Sections: nodes; walks; arrival and work; a lost target; facing and depth.

#include "farm_actors/dogs/dog_movement_controller.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "engine/tween/tweens.h"
#include "farm_actors/dogs/base_dog.h"
#include "farm_actors/dogs/dog_animation_controller.h"
#include "farm_actors/dogs/dog_controller.h"
#include "farm_actors/dogs/dog_rotate_diractions.h"
#include "farm_actors/pathfinding/node_base.h"
#include "farm_actors/pathfinding/pathfinding.h"
#include "farm_actors/trees/base_tree.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/trash.h"
#include "farm_map/services/map_facade.h"
#include "farm_map/services/tutorial_progress.h"

namespace MetaWorld {
namespace {

using ::Scripts::Tiles::NodeBase;

constexpr int kTRestoreDogHouse = 17;  // the tutorial steps that tire a dog at once
constexpr int kTDogTired = 18;

NodeBase* NodeOf(MetaWorldTile* cell) {
    return cell != nullptr ? cell->GetComponent<NodeBase>() : nullptr;
}

MetaWorldTile* CellOf(const NodeBase* node) {
    return node != nullptr ? node->GetComponent<MetaWorldTile>() : nullptr;
}

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void DogMovementController::Awake() {
    animation_ = GetComponentInChildren<DogAnimationController>(true);
    dog_ = GetComponent<BaseDog>();
    controller_ = GetComponent<DogController>();
    rotate_ = GetComponentInChildren<DogRotateDiractions>(true);
}

void DogMovementController::OnDisable() {
    if (twnMovePath.IsActive()) {
        twnMovePath.Kill();
    }
}

void DogMovementController::OnDestroy() {
    // A dog that goes leaves its target free for another.
    if (hasTarget_) {
        if (BaseTree* tree = target.Get()) {
            tree->SetBusy(false);
        }
        if (Trash* trash = targetTrash.Get()) {
            trash->SetBusy(false);
        }
    }
}

// --- Nodes

engine::Vector2 DogMovementController::SavedPosition() const {
    // The record is preferred over the transform, so the answer is right even before OnCreate has
    // moved the dog. During a walk it lags behind until SavePosition runs.
    const DogController* controller = controller_.Get();
    if (controller != nullptr && controller->Data() != nullptr) {
        return controller->Data()->GridPosition();
    }
    return Flat(transform().position());
}

// Finds the node at a point in two stages: the cell the map reports there, then, unless exactOnly
// is set, the nearest cell that has a node. Null means no map, or no usable cell.
NodeBase* DogMovementController::NodeAt(engine::Vector2 point, bool exactOnly) const {
    const Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr) {
        return nullptr;
    }
    if (NodeBase* node = NodeOf(map->FindAreaByWorldPosition(point, false))) {
        return node;
    }
    const Map2DragNDrop::Map2dGridManager* grid = map->GridManager();
    if (exactOnly || grid == nullptr) {
        return nullptr;
    }
    // Off the interactable cells (a lock closed over it, say): the nearest cell of the map.
    NodeBase* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (MetaWorldTile* cell : grid->Areas()) {
        NodeBase* node = NodeOf(cell);
        const engine::Vector3 at = cell->WorldPosition();
        // Squared distances order cells just as real ones do, without a root. For the point (2, 3)
        // a cell at (0, 0) scores 4 + 9 = 13 and one at (3, 3) scores 1, so the second wins. On a
        // tie the earlier cell stays.
        const float distance = (Flat(at) - point).sqrMagnitude();
        if (node != nullptr && distance < best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

NodeBase* DogMovementController::NodeOfCell(engine::Vector2Int cell) const {
    const Services::IMapFacade* map = Services::MapFacade::Installed();
    return map != nullptr ? NodeOf(map->GetAreaByGridPosition(cell)) : nullptr;
}

void DogMovementController::Init() {
    NodeBase* node = NodeAt(SavedPosition(), false);
    _dogNodeBase = node;
    _spawnNodeBase = node;
}

// Tries the exact cell at once. If that fails, it waits for the end of the frame and takes the
// node nearest to the saved position, not to worldPosition.
void DogMovementController::SetLastNodeBase(engine::Vector2 worldPosition) {
    lastNodeBase = NodeAt(worldPosition, true);
    if (lastNodeBase) {
        return;
    }
    struct Later {
        // The walker comes in as a parameter, so the coroutine frame holds its own copy of the
        // Ref. The dog may be gone, or the node set by another call, by the time this resumes;
        // both are checked.
        static engine::Routine Run(engine::Ref<DogMovementController> self) {
            co_await engine::WaitEndOfFrame();
            if (DogMovementController* walker = self.Get(); walker != nullptr && !walker->lastNodeBase) {
                walker->lastNodeBase = walker->NodeAt(walker->SavedPosition(), false);
            }
        }
    };
    (void)StartRoutine(Later::Run(this));
}

BaseTree* DogMovementController::Target() const {
    return target.Get();
}

Trash* DogMovementController::TargetTrash() const {
    return targetTrash.Get();
}

NodeBase* DogMovementController::LastNodeBase() const {
    return lastNodeBase.Get();
}

NodeBase* DogMovementController::CurrentNode() const {
    return _dogNodeBase.Get();
}

// No value means one end of the path is unknown or the search found none; an empty path means the
// dog is already there. StartMove treats the two differently, so they must stay distinct.
std::optional<std::vector<NodeBase*>> DogMovementController::CreatePath() {
    if (!_dogNodeBase) {
        Init();
    }
    NodeBase* from = _dogNodeBase.Get();
    NodeBase* to = _targetNodeBase.Get();
    if (from == nullptr || to == nullptr) {
        return std::nullopt;
    }
    return ::Pathfinding::Scripts::Pathfinding::FindPath(*from, *to);
}

// --- Walks

void DogMovementController::StartMove(BaseDog& /*dog*/, NodeBase* targetNode, std::function<void()> callback) {
    _targetNodeBase = targetNode;
    _spawnNodeBase = targetNode;
    if (targetNode == nullptr) {
        CannotWalk(callback);
        return;
    }
    // Compares with the node of the last arrival or stop, so no search is made for a dog that is
    // standing on its goal.
    if (targetNode == _dogNodeBase.Get()) {
        ArriveInPlace(callback);
        return;
    }
    callbackCompleteMove = callback;
    std::optional<std::vector<NodeBase*>> found = CreatePath();
    if (!found) {
        CannotWalk(callback);
        return;
    }
    if (found->empty()) {
        // The dog turned out to stand on the target already.
        ArriveInPlace(callback);
        return;
    }
    Move(std::move(*found));
}

void DogMovementController::StartMove(BaseDog& dog, BaseTree& tree, engine::Vector3 /*position*/,
                                      std::function<void()> callback) {
    // The order matters: stopping a walk writes the dog's present position into the record, and
    // the copy below then makes that the place to return to. A dog stopped at (3, 4) gets (3, 4)
    // as its last position, wherever the tree stands.
    StopMove();
    ClearTargets();
    target = &tree;
    hasTarget_ = true;
    if (DogController* controller = controller_.Get(); controller != nullptr && controller->Data() != nullptr) {
        const engine::Vector2 at = controller->Data()->GridPosition();
        controller->Data()->SetGridLastPosition(at.x, at.y);
    }
    const GridItem* item = tree.Item();
    // A tree without a grid item gives a null node, which StartMove handles as a walk that cannot
    // be made.
    StartMove(dog, item != nullptr ? NodeOfCell(item->HoldPosition().gridPosition) : nullptr, std::move(callback));
    // When no path was found, CannotWalk has freed the dog and its targets are dropped, so there
    // is nothing left to listen to.
    if (hasTarget_) {
        ListenForTargetEnd();
    }
}

void DogMovementController::StartMove(BaseDog& dog, Trash& trash, engine::Vector3 /*position*/,
                                      std::function<void()> callback) {
    StopMove();
    ClearTargets();
    targetTrash = &trash;
    hasTarget_ = true;
    if (DogController* controller = controller_.Get(); controller != nullptr && controller->Data() != nullptr) {
        const engine::Vector2 at = controller->Data()->GridPosition();
        controller->Data()->SetGridLastPosition(at.x, at.y);
    }
    StartMove(dog, NodeOfCell(trash.HoldPosition().gridPosition), std::move(callback));
    if (hasTarget_) {
        ListenForTargetEnd();
    }
}

// Ends a running walk where the dog stands; without one it changes nothing. The position is saved
// before the node is looked up, because SavedPosition reads the record and would otherwise give
// the place saved before the walk.
void DogMovementController::StopMove() {
    if (!twnMovePath.IsActive()) {
        return;
    }
    twnMovePath.Kill();
    twnMovePath = {};
    isMoving = false;
    SavePosition();
    _dogNodeBase = NodeAt(SavedPosition(), false);
}

void DogMovementController::ClearTargets() {
    target = nullptr;
    targetTrash = nullptr;
    hasTarget_ = false;
    // Subscriptions go together with the targets, so an old target's end cannot be taken for the
    // loss of the next one.
    onTreeDestroyed_.Reset();
    onTrashUsedUp_.Reset();
    onTrashDestroyed_.Reset();
}

// Turns the found nodes into a tween. nodes and path are filled in step and share their index: the
// waypoint number from the tween picks the point in one and the cell's node in the other.
void DogMovementController::Move(std::vector<NodeBase*> found) {
    isMoving = true;
    // The search gives the path from the target back; the walk runs the other way.
    std::reverse(found.begin(), found.end());
    // Waypoints keep the dog's own z, so the walk does not take on the depth of the cells.
    const float z = transform().position().z;
    nodes.clear();
    path.clear();
    for (NodeBase* node : found) {
        const engine::Vector3 at = node->transform().position();
        nodes.push_back({at.x, at.y, z});
        path.emplace_back(node);
    }
    if (twnMovePath.IsActive()) {
        twnMovePath.Kill();
    }
    // The tween's callbacks hold a Ref and check it on each call, since the dog can be destroyed
    // while they are still registered.
    const engine::Ref<DogMovementController> self(this);
    twnMovePath = engine::Tweens::Path(transform(), nodes, speedMove)
                      .SetSpeedBased()
                      .SetEase(engine::Ease::Linear)
                      .OnStart([self] {
                          if (DogMovementController* walker = self.Get()) {
                              if (DogAnimationController* animation = walker->animation_.Get()) {
                                  animation->PlayAnimation(TypeDodAnimation::Move);
                              }
                          }
                      })
                      .OnWaypointChange([self](int index) {
                          if (DogMovementController* walker = self.Get()) {
                              walker->CheckDirection(index);
                          }
                      })
                      .OnComplete([self] {
                          DogMovementController* walker = self.Get();
                          if (walker == nullptr) {
                              return;
                          }
                          const BaseDog* dog = walker->dog_.Get();
                          if (DogAnimationController* animation = walker->animation_.Get()) {
                              // Busy on arrival means the dog came to work. A walk back or home is
                              // made by a dog no longer busy, so it ends in an idle state.
                              animation->PlayAnimation(dog != nullptr && dog->IsBusy() ? TypeDodAnimation::Action
                                                                                       : TypeDodAnimation::Idle);
                          }
                          walker->RotateToFace();
                          // The node and the tween are settled before CompleteMove, whose callback
                          // may start another walk: that walk needs the right starting node, and
                          // clearing the tween afterwards would drop the new one.
                          walker->_dogNodeBase = walker->_targetNodeBase;
                          walker->twnMovePath = {};
                          walker->CompleteMove();
                      });
}

// --- Arrival and work

void DogMovementController::CompleteMove() {
    isMoving = false;
    const BaseTree* tree = target.Get();
    const Trash* trash = targetTrash.Get();
    if ((tree != nullptr && !tree->IsDestroying()) || (trash != nullptr && !trash->IsDestroying())) {
        StartWork(true);
    } else if (hasTarget_) {
        // The target went without a word on the way (it was merged away, say).
        LoseTarget();
    } else if (!callbackCompleteMove) {
        if (BaseDog* dog = dog_.Get()) {
            dog->CheckAction(0.0f);
        }
    }
    SavePosition();
    // The callback is taken out of the field before it is called. If it starts a new walk, that
    // walk stores its own callback, which must not be wiped here.
    if (std::function<void()> callback = std::exchange(callbackCompleteMove, nullptr)) {
        callback();
    }
}

// Arrival without a walk. No tween will complete, so animation, facing and saving happen here. The
// callback is the one passed in, not the field, which is why the field can be cleared first.
void DogMovementController::ArriveInPlace(const std::function<void()>& callback) {
    isMoving = false;
    callbackCompleteMove = nullptr;
    DogAnimationController* animation = animation_.Get();
    if (target || targetTrash) {
        if (animation != nullptr) {
            animation->PlayAnimation(TypeDodAnimation::Action);
        }
        StartWork(false);
        return;
    }
    if (animation != nullptr) {
        animation->PlayAnimation(TypeDodAnimation::Idle);
    }
    RotateToFace();
    SavePosition();
    if (callback) {
        callback();
    }
}

// Gives up a request and leaves dog and target free for the next dispatch. The target's flag is
// cleared before ChangeBusy(false), which drops the walker's targets; after it there would be
// nothing left to release.
void DogMovementController::CannotWalk(const std::function<void()>& callback) {
    engine::Log::Error("Animal can't find path!");
    callbackCompleteMove = nullptr;
    if (hasTarget_) {
        if (BaseTree* tree = target.Get()) {
            tree->SetBusy(false);
        }
        if (Trash* trash = targetTrash.Get()) {
            trash->SetBusy(false);
        }
    }
    if (BaseDog* dog = dog_.Get()) {
        dog->ChangeBusy(false);
    }
    if (callback) {
        callback();
    }
}

// Starts the target's work and hands it the completion that fits the arrival: after a walk the dog
// goes back or home, after work in place it is simply freed where it stands.
void DogMovementController::StartWork(bool walked) {
    const engine::Ref<DogMovementController> self(this);
    // The work can outlast the dog, so the completion holds a Ref and does nothing once the walker
    // is gone.
    std::function<void()> done = [self, walked] {
        if (DogMovementController* walker = self.Get()) {
            if (walked) {
                walker->CallbackCooldown();
            } else {
                walker->CallbackCooldownWithoutMove();
            }
        }
    };
    if (BaseTree* tree = target.Get()) {
        tree->Cooldawn(std::move(done));
    } else if (Trash* trash = targetTrash.Get()) {
        trash->Cooldawn(std::move(done));
    }
}

void DogMovementController::CountJob() {
    BaseDog* dog = dog_.Get();
    if (dog == nullptr) {
        return;
    }
    // With the tutorial complete each job takes one off the count: from the default of 2 the first
    // leaves 1 and the dog walks back, the second leaves 0 and it goes home. During the tutorial
    // jobs are free, except after the two steps below.
    if (Services::TutorialProgress::IsTutorialComplete()) {
        dog->SetCountActionsCurrent(dog->CountActionsCurrent() - 1);
        return;
    }
    const int last = Services::TutorialProgress::LastCompletedStep();
    if (last == kTRestoreDogHouse || last == kTDogTired) {
        dog->SetCountActionsCurrent(0);
    }
}

void DogMovementController::CallbackCooldown() {
    // The subscriptions end first: the job is done, so the target's disappearance from here on
    // must not count as a loss. CountJob comes before CheckBackMove, which chooses between home
    // and return node by the remaining jobs.
    onTreeDestroyed_.Reset();
    onTrashUsedUp_.Reset();
    onTrashDestroyed_.Reset();
    CountJob();
    if (BaseDog* dog = dog_.Get()) {
        dog->CheckBackMove();
    }
}

void DogMovementController::CallbackCooldownWithoutMove() {
    onTreeDestroyed_.Reset();
    onTrashUsedUp_.Reset();
    onTrashDestroyed_.Reset();
    CountJob();
    if (BaseDog* dog = dog_.Get()) {
        // The dog never left its place, so there is no walk back; it only becomes free and drops
        // its target.
        dog->ChangeBusy(false);
    }
}

// --- A lost target

void DogMovementController::ListenForTargetEnd() {
    const engine::Ref<DogMovementController> self(this);
    const auto lost = [self] {
        if (DogMovementController* walker = self.Get()) {
            walker->CheckLoseTarget();
        }
    };
    if (BaseTree* tree = target.Get()) {
        onTreeDestroyed_ = tree->OnDestroyed().Subscribe(lost);
    }
    if (Trash* trash = targetTrash.Get()) {
        // A trash can end in two ways, and both lead to the same handler. If both events come, the
        // second finds hasTarget_ cleared and is ignored.
        onTrashUsedUp_ = trash->OnDestroyed().Subscribe(lost);
        onTrashDestroyed_ = trash->OnItemDestroy().Subscribe(lost);
    }
}

void DogMovementController::CheckLoseTarget() {
    if (!hasTarget_) {
        return;
    }
    // A walking dog is not stopped between two cells. The flag lets it go on to the next waypoint
    // change, where CheckDirection ends the walk; a standing dog loses its target at once.
    if (twnMovePath.IsActive()) {
        isLoseTarget = true;
        return;
    }
    LoseTarget();
}

void DogMovementController::LoseTarget() {
    engine::Log::Info("LoseTarget");
    isLoseTarget = false;
    if (DogAnimationController* animation = animation_.Get()) {
        animation->PlayAnimation(TypeDodAnimation::Idle);
    }
    isMoving = false;
    callbackCompleteMove = nullptr;
    BaseDog* dog = dog_.Get();
    if (dog != nullptr) {
        // Freeing the dog also drops the walker's targets; without a dog component they have to be
        // cleared directly.
        dog->ChangeBusy(false);
    } else {
        ClearTargets();
    }
    // Saved first, since the node lookup reads the saved position. CheckAction comes last, when
    // dog, targets and node are all settled.
    SavePosition();
    _dogNodeBase = NodeAt(SavedPosition(), false);
    if (dog != nullptr) {
        dog->CheckAction(0.0f);
    }
}

// --- Facing and depth

void DogMovementController::CheckDirection(int waypointIndex) {
    if (isLoseTarget) {
        twnMovePath.Kill();
        twnMovePath = {};
        LoseTarget();
        return;
    }
    DogRotateDiractions* rotate = rotate_.Get();
    if (waypointIndex < 0 || waypointIndex >= static_cast<int>(nodes.size()) || rotate == nullptr) {
        return;
    }
    engine::Vector2 start;
    // The first waypoint has no predecessor in nodes, so the cell under the dog serves as the
    // start, or its own position when there is none. For waypoint 2 the stretch is nodes[1] to
    // nodes[2].
    if (waypointIndex == 0) {
        const Services::IMapFacade* map = Services::MapFacade::Installed();
        const MetaWorldTile* under =
            map != nullptr ? map->FindAreaByWorldPosition(Flat(transform().position()), true) : nullptr;
        start = under != nullptr ? Flat(under->WorldPosition()) : Flat(transform().position());
    } else {
        start = Flat(nodes[static_cast<size_t>(waypointIndex - 1)]);
    }
    rotate->CheckDirection(start, Flat(nodes[static_cast<size_t>(waypointIndex)]), false);
    // Drawn over the row it walks onto.
    if (const MetaWorldTile* cell = CellOf(path[static_cast<size_t>(waypointIndex)].Get())) {
        rotate->SetSortingOrder(WorldTilemapMeta::SortingOrderAt(cell->PositionOnTilemap()) + 1);
    }
}

void DogMovementController::RotateToFace() {
    const BaseDog* dog = dog_.Get();
    DogRotateDiractions* rotate = rotate_.Get();
    // A busy dog keeps the direction of its last step, so it goes on facing its work; others turn
    // to the front.
    if (rotate != nullptr && (dog == nullptr || !dog->IsBusy())) {
        rotate->ChangeDirection(DogDirections::Down);
    }
}

// Writes only x and y, as the record has no depth. Without a record nothing is stored, and
// SavedPosition falls back to the transform.
void DogMovementController::SavePosition() {
    DogController* controller = controller_.Get();
    if (controller != nullptr && controller->Data() != nullptr) {
        const engine::Vector3 at = transform().position();
        controller->Data()->SetGridPosition(at.x, at.y);
    }
}

}  // namespace MetaWorld
