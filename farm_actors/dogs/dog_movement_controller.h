#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "farm_map/fwd.h"

namespace Scripts::Tiles {
class NodeBase;
}

namespace MetaWorld {

class BaseDog;
class BaseTree;
class DogAnimationController;
class DogController;
class DogRotateDiractions;

// The dog's walker: it walks from cell to cell along a path of nodes at speedMove units a second,
// turning towards each next cell and drawing over the row it walks on; at a tree or a trash it starts
// the target's work bar and reports the end of the job to the dog.
//
//   idle --StartMove--> walking (path tween) --arrived--> working (the target's bar) --bar done-->
//   job ended: the dog walks back or home.     A target that goes on the way (or while worked)
//   stops the dog at the next cell, idle and free, its job not counted.
//
// A walk that cannot be made (no path, or one longer than the search allows) frees the dog and the
// target it was sent to, and an arrival callback (into a house, out of one) runs where the dog
// stands; so does a walk to the node the dog already stands on.
class DogMovementController final : public engine::Component {
  public:
    static constexpr float DefaultSpeedMove = 2.0f;  // world units per second, game time

    // --- Template settings
    void SetSpeedMove(float speed) { speedMove = speed; }

    // --- Nodes
    // The node of the cell at the dog's saved position becomes its current node.
    void Init();
    // The return node becomes the node of the cell at that world point, when there is one there;
    // otherwise, at the end of the frame, the node of the cell the dog stands on.
    void SetLastNodeBase(engine::Vector2 worldPosition);
    [[nodiscard]] ::Scripts::Tiles::NodeBase* LastNodeBase() const;
    [[nodiscard]] ::Scripts::Tiles::NodeBase* CurrentNode() const;

    // --- Walks
    // To a node, running `callback` on arrival.
    void StartMove(BaseDog& dog, ::Scripts::Tiles::NodeBase* target, std::function<void()> callback);
    // To the target's main cell, to work it there; the position is not used.
    void StartMove(BaseDog& dog, BaseTree& tree, engine::Vector3 position, std::function<void()> callback);
    void StartMove(BaseDog& dog, Trash& trash, engine::Vector3 position, std::function<void()> callback);
    // Stops a running walk where the dog is.
    void StopMove();
    // The path from the current node to the walk's end (see Pathfinding::FindPath).
    [[nodiscard]] std::optional<std::vector<::Scripts::Tiles::NodeBase*>> CreatePath();
    // Forgets the tree and the trash (and stops listening for their end).
    void ClearTargets();

    // --- State
    [[nodiscard]] bool IsMoving() const { return isMoving; }
    [[nodiscard]] BaseTree* Target() const;
    [[nodiscard]] Trash* TargetTrash() const;
    // The waypoints of the current walk, in walking order.
    [[nodiscard]] const std::vector<engine::Vector3>& Nodes() const { return nodes; }

  private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Move(std::vector<::Scripts::Tiles::NodeBase*> path);
    void CompleteMove();
    // The arrival where the dog already stands: the work starts in place, or the callback runs.
    void ArriveInPlace(const std::function<void()>& callback);
    // The walk cannot be made: dog and target free again, a callback runs where the dog stands.
    void CannotWalk(const std::function<void()>& callback);
    void CallbackCooldown();
    void CallbackCooldownWithoutMove();
    void CountJob();
    void ListenForTargetEnd();
    void CheckLoseTarget();
    void LoseTarget();
    void CheckDirection(int waypointIndex);
    void RotateToFace();
    void SavePosition();
    void StartWork(bool walked);
    // The node of the cell at the world point: the interactable cell there, else (unless exactOnly)
    // the map's nearest cell. Null without a farm.
    [[nodiscard]] ::Scripts::Tiles::NodeBase* NodeAt(engine::Vector2 point, bool exactOnly) const;
    [[nodiscard]] ::Scripts::Tiles::NodeBase* NodeOfCell(engine::Vector2Int cell) const;
    [[nodiscard]] engine::Vector2 SavedPosition() const;

    // Template settings.
    float speedMove = DefaultSpeedMove;

    // Run time.
    bool isMoving = false;
    std::vector<engine::Vector3> nodes;
    std::vector<engine::Ref<::Scripts::Tiles::NodeBase>> path;
    engine::Ref<BaseTree> target;
    engine::Ref<Trash> targetTrash;
    engine::Ref<::Scripts::Tiles::NodeBase> _dogNodeBase;
    engine::Ref<::Scripts::Tiles::NodeBase> _targetNodeBase;
    engine::Ref<::Scripts::Tiles::NodeBase> lastNodeBase;
    engine::Ref<::Scripts::Tiles::NodeBase> _spawnNodeBase;
    bool hasTarget_ = false;  // a tree or a trash was given and not dropped since
    bool isLoseTarget = false;
    std::function<void()> callbackCompleteMove;
    engine::Tweener twnMovePath;

    engine::Ref<DogAnimationController> animation_;
    engine::Ref<BaseDog> dog_;
    engine::Ref<DogController> controller_;
    engine::Ref<DogRotateDiractions> rotate_;

    engine::Subscription onTreeDestroyed_;
    engine::Subscription onTrashUsedUp_;
    engine::Subscription onTrashDestroyed_;
};

}  // namespace MetaWorld
