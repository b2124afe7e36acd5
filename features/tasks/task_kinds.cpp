/*
 * Turns game events into task progress. RunTask marks a task active and subscribes to an event,
 * except in S5CompleteInGameLevelToN, which reads a stored level instead. A handler filters the
 * item against strategyData, adds to the counters in progress and only then calls OnTaskUpdate, so
 * the update sees the new values. The table near the end maps kind names to factories that attach
 * the matching component to a game object.
 */
#include "features/tasks/task_kinds.h"

#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/routines/awaits.h"
#include "engine/storage/preferences.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_map/services/map_events.h"
#include "features/tasks/task_conditions.h"

namespace MetaWorld::TasksSystem {

using Services::MapEvents;
using Services::MapItemInfo;
using TaskConditions::LevelRule;
using TaskConditions::SortRuleA;
using TaskConditions::SortRuleB;

namespace {

// For kinds where one event advances the value and the action count by the same amount.
void CountBoth(TasksDataCore::StrategyProgress& progress, int amount) {
    progress.targetValueProgress += amount;
    progress.actionsCountProgress += amount;
}

// S3 and S4: hits up to the threshold, then an action for every further hit.
void CountHit(TasksDataCore::StrategyProgress& progress, int threshold) {
    // With a threshold of 5, hits 1 to 4 raise only the value, hit 5 gives the first action and
    // hit 6 the second.
    progress.targetValueProgress += 1;
    if (progress.targetValueProgress >= threshold) {
        progress.actionsCountProgress += 1;
    }
}

}  // namespace

void S1BuyInStore::RunTask() {
    IsTaskActive = true;
    listening_ = MapEvents::OnStoreBuy([this](const MapItemInfo& item) { OnStoreBuy(item); });
}

void S1BuyInStore::OnStoreBuy(const MapItemInfo& item) {
    const auto& target = strategyData.targetObject;
    // The type is compared here because SortRuleA looks at the sort alone; with Any, every sort of
    // the target type counts.
    if (item.type == target.type && SortRuleA(strategyData.sortCondition, item.sort, target.sort)) {
        CountBoth(progress, 1);
        OnTaskUpdate();
    }
}

void S2MergeObjects::RunTask() {
    IsTaskActive = true;
    listening_ = MapEvents::OnMerge([this](const MergeSystem::MergeInfo& info) { OnMerge(info); });
}

void S2MergeObjects::OnMerge(const MergeSystem::MergeInfo& info) {
    const auto& target = strategyData.targetObject;
    if (info.ItemType != target.type || !SortRuleA(strategyData.sortCondition, info.ItemSort, target.sort) ||
        !LevelRule(strategyData.levelCondition, info.Level, target.level)) {
        return;
    }
    // A smaller merge of the target counts nothing but still refreshes the widgets.
    if (info.MergingCount >= strategyData.targetValue) {
        progress.targetValueProgress += info.MergingCount;
        progress.actionsCountProgress += 1;
    }
    OnTaskUpdate();
}

void S3TapToCollectResource::RunTask() {
    IsTaskActive = true;
    listening_ = MapEvents::OnResourcePick([this](const MapItemInfo& item) { OnResourcePick(item); });
}

// Stops listening before the base class completes the task, so a pick raised during completion is
// no longer counted.
void S3TapToCollectResource::OnTaskComplete() {
    listening_.Reset();
    TaskStrategy::OnTaskComplete();
}

void S3TapToCollectResource::OnResourcePick(const MapItemInfo& item) {
    // With Any as the sort condition the type is not checked either, so a pick of any type counts
    // if its level fits.
    if (SortRuleB(strategyData.sortCondition, item.type, item.sort, strategyData.targetObject) &&
        LevelRule(strategyData.levelCondition, item.level, strategyData.targetObject.level)) {
        CountHit(progress, strategyData.targetValue);
        OnTaskUpdate();
    }
}

void S4TapToContainerUntilDestroy::RunTask() {
    IsTaskActive = true;
    listening_ =
        MapEvents::OnSpawnContainerData([this](const MapItemInfo& item) { OnSpawnContainerData(item); });
}

void S4TapToContainerUntilDestroy::OnSpawnContainerData(const MapItemInfo& item) {
    // The sort is not looked at, so each container of the target type counts when its level fits.
    if (item.type == strategyData.targetObject.type &&
        LevelRule(strategyData.levelCondition, item.level, strategyData.targetObject.level)) {
        CountHit(progress, strategyData.targetValue);
        OnTaskUpdate();
    }
}

// The level is read after the base call so that the stored current level stands, whatever the
// saved data held.
void S5CompleteInGameLevelToN::LoadNActive(const SaveSystem::ISaveData* data) {
    TaskStrategy::LoadNActive(data);
    progress.targetValueProgress = engine::Preferences::GetInt(CurrentLevelPref, 1);
}

void S5CompleteInGameLevelToN::RunTask() {
    IsTaskActive = true;
    // There is no event to wait for: updating at once lets levels passed before the task began
    // count towards it.
    OnTaskUpdate();
}

bool S5CompleteInGameLevelToN::IsTaskComplete() const {
    // The preference holds the level the player is on, so the completed ones are one fewer. A
    // targetValue of 10 is reached at level 11, not at level 10.
    return progress.targetValueProgress - 1 >= strategyData.targetValue;
}

void S5CompleteInGameLevelToN::OnTaskUpdate() {
    if (!IsTaskActive) {
        return;
    }
    // The level is read again on each update, so progress follows the preference instead of being
    // added up.
    progress.targetValueProgress = engine::Preferences::GetInt(CurrentLevelPref, 1);
    TaskStrategy::OnTaskUpdate();
}

std::string S5CompleteInGameLevelToN::GetTaskFormattedProgressText() const {
    // Shows completed levels, in step with IsTaskComplete: on level 1 with a target of 10 the text
    // is "0/10".
    return std::to_string(progress.targetValueProgress - 1) + "/" + std::to_string(strategyData.targetValue);
}

void S6CommandAnimalToAction::RunTask() {
    IsTaskActive = true;
    listening_ = MapEvents::OnHarvest([this](const MapItemInfo& item) { OnHarvest(item); });
}

void S6CommandAnimalToAction::OnHarvest(const MapItemInfo& item) {
    const auto& target = strategyData.targetObject;
    // The sort must equal the target's; sortCondition has no effect on this kind.
    if (item.type == target.type && item.sort == target.sort &&
        LevelRule(strategyData.levelCondition, item.level, target.level)) {
        CountBoth(progress, 1);
        OnTaskUpdate();
    }
}

void S7CommandAnimalUntilDestroyContainer::RunTask() {
    IsTaskActive = true;
    listening_ = MapEvents::OnDestroyHarvested([this](const MapItemInfo& item) { OnDestroyHarvested(item); });
}

void S7CommandAnimalUntilDestroyContainer::OnDestroyHarvested(const MapItemInfo& item) {
    const auto& target = strategyData.targetObject;
    // Any never counts here; the tasks database refuses that pairing.
    if (item.type == target.type && item.sort == target.sort &&
        strategyData.levelCondition != ConditionOperator::Any &&
        LevelRule(strategyData.levelCondition, item.level, target.level)) {
        CountBoth(progress, 1);
        OnTaskUpdate();
    }
}

// The event delivers DogData, which the handler takes as its ObjectData base because it needs only
// type, sort and level.
void S8GetAnimalInAnyWay::RunTask() {
    IsTaskActive = true;
    listening_ = DogsManager::OnAnimalSpawn().Subscribe(
        [this](const SaveSystem::DogData& animal) { OnAnimalSpawn(animal); });
}

void S8GetAnimalInAnyWay::OnAnimalSpawn(const SaveSystem::ObjectData& animal) {
    if (SortRuleB(strategyData.sortCondition, animal.itemType, animal.itemSort, strategyData.targetObject) &&
        LevelRule(strategyData.levelCondition, animal.level, strategyData.targetObject.level)) {
        CountBoth(progress, 1);
        OnTaskUpdate();
    }
}

void S9GetObjectInAnyWayExceptAnimal::RunTask() {
    IsTaskActive = true;
    listening_ = MapEvents::OnAddNewDragNDrop([this](const MapItemInfo& item) { OnAddNewDragNDrop(item); });
}

void S9GetObjectInAnyWayExceptAnimal::OnAddNewDragNDrop(const MapItemInfo& item) {
    // Unlike in S1BuyInStore, a sort condition of Any lets objects of other types through as well,
    // leaving only the level rule.
    if (SortRuleB(strategyData.sortCondition, item.type, item.sort, strategyData.targetObject) &&
        LevelRule(strategyData.levelCondition, item.level, strategyData.targetObject.level)) {
        CountBoth(progress, 1);
        OnTaskUpdate();
    }
}

void S10GetObjectAsResultOfMerge::RunTask() {
    IsTaskActive = true;
    listening_ = MapEvents::OnMerge([this](const MergeSystem::MergeInfo& info) { OnMerge(info); });
}

void S10GetObjectAsResultOfMerge::OnMerge(const MergeSystem::MergeInfo& info) {
    const auto& target = strategyData.targetObject;
    // The match is against the object the merge spawns, not the items merged. It uses the exact
    // target, so neither the sort nor the level condition is consulted.
    if (!info.IsEqualsSpawning(SaveSystem::ObjectData(target.type, target.sort, target.level))) {
        return;
    }
    // With a targetValue of 3, a merge yielding 4 adds 4 to both counters; one yielding 2 adds
    // nothing, yet the update below is still sent.
    if (info.Amount >= strategyData.targetValue) {
        CountBoth(progress, info.Amount);
    }
    OnTaskUpdate();
}

void S11UnlockAreaOnMetaMap::RunTask() {
    IsTaskActive = true;
    listening_ = MapEvents::OnUnlockRegion([this] {
        // The event carries no item to filter on, so the active flag is the only condition for
        // counting an unlock.
        if (IsTaskActive) {
            CountBoth(progress, 1);
            OnTaskUpdate();
        }
    });
}

// Counts unlocks as they happen and also starts Recount, which brings the action count in line
// with the map's own total.
void S12UnlockCellOnMetaMap::RunTask() {
    IsTaskActive = true;
    listening_ = MapEvents::OnUnlockCell([this] {
        if (IsTaskActive) {
            CountBoth(progress, 1);
            OnTaskUpdate();
        }
    });
    (void)StartRoutine(Recount());
}

// Waits for the end of this frame and then for another one before asking the map for its total.
engine::Routine S12UnlockCellOnMetaMap::Recount() {
    co_await engine::WaitEndOfFrame();
    co_await engine::NextFrame{};
    const int open = MapEvents::CountOfUnlockedCells();
    // The task may have stopped during the waits, hence the check here. The total replaces the
    // count instead of adding to it: with 4 saved and 6 cells open it becomes 6, so cells opened
    // before the task began count too. An equal total sends no update.
    if (IsTaskActive && open != progress.actionsCountProgress) {
        progress.actionsCountProgress = open;
        OnTaskUpdate();
    }
}

namespace {

// Gives every kind the same function signature, so that the table can hold them as plain pointers.
template <class Kind>
TaskStrategy* Add(engine::GameObject& object) {
    return object.AddComponent<Kind>();
}

using Factory = TaskStrategy* (*)(engine::GameObject&);
// The size must match the rows: a missing row would leave an empty name with a null factory, which
// a lookup of an empty kind would find. Lookups go by exact name, so the order is free, but a
// renamed key no longer matches kinds stored under the old name.
constexpr std::array<std::pair<std::string_view, Factory>, 12> kKinds{{
    {"S1BuyInStore", &Add<S1BuyInStore>},
    {"S2MergeObjects", &Add<S2MergeObjects>},
    {"S3TapToCollectResource", &Add<S3TapToCollectResource>},
    {"S4TapToContainerUntilDestroy", &Add<S4TapToContainerUntilDestroy>},
    {"S5CompleteInGameLevelToN", &Add<S5CompleteInGameLevelToN>},
    {"S6CommandAnimalToAction", &Add<S6CommandAnimalToAction>},
    {"S7CommandAnimalUntilDestroyContainer", &Add<S7CommandAnimalUntilDestroyContainer>},
    {"S8GetAnimalInAnyWay", &Add<S8GetAnimalInAnyWay>},
    {"S9GetObjectInAnyWayExceptAnimal", &Add<S9GetObjectInAnyWayExceptAnimal>},
    {"S10GetObjectAsResultOfMerge", &Add<S10GetObjectAsResultOfMerge>},
    {"S11UnlockAreaOnMetaMap", &Add<S11UnlockAreaOnMetaMap>},
    {"S12UnlockCellOnMetaMap", &Add<S12UnlockCellOnMetaMap>},
}};

}  // namespace

// Lets a caller check a name without creating a component; it accepts exactly the names
// AddTaskStrategy can build.
bool IsTaskKind(std::string_view kind) {
    for (const auto& [name, factory] : kKinds) {
        if (name == kind) {
            return true;
        }
    }
    return false;
}

// An unknown kind returns null and leaves the object unchanged. A known one adds a new component
// on each call, without looking for an existing one.
TaskStrategy* AddTaskStrategy(engine::GameObject& object, std::string_view kind) {
    for (const auto& [name, factory] : kKinds) {
        if (name == kind) {
            return factory(object);
        }
    }
    return nullptr;
}

}  // namespace MetaWorld::TasksSystem
