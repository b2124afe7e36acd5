#pragma once

#include <string_view>

#include "engine/routines/routine.h"
#include "features/tasks/task_strategy.h"

namespace MetaWorld {
namespace Services {
struct MapItemInfo;
}
namespace MergeSystem {
class MergeInfo;
}
}  // namespace MetaWorld

// The task kinds: each is a few lines on TaskStrategy, so they share this header. Their class names
// are the tasks database's "kind" values.
namespace MetaWorld::TasksSystem {

// A shop purchase of the target type (sort by rule A); both counters +1.
class S1BuyInStore final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S1BuyInStore"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }
    void OnStoreBuy(const Services::MapItemInfo& item);
};

// A merge of at least targetValue target items: targetValueProgress += the items, one action.
class S2MergeObjects final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S2MergeObjects"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }
    void OnMerge(const MergeSystem::MergeInfo& info);
};

// Resource picks: after targetValue hits every further hit adds an action.
class S3TapToCollectResource final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S3TapToCollectResource"; }
    void RunTask() override;
    void OnTaskComplete() override;  // stops listening before it announces
    void OnResourcePick(const Services::MapItemInfo& item);
};

// Containers emptied by taps, counted as S3.
class S4TapToContainerUntilDestroy final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S4TapToContainerUntilDestroy"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }
    void OnSpawnContainerData(const Services::MapItemInfo& item);
};

// Met when the player has passed puzzle level targetValue ("CurrentLevel" is the next to play).
class S5CompleteInGameLevelToN final : public TaskStrategy {
  public:
    static constexpr const char* CurrentLevelPref = "CurrentLevel";

    [[nodiscard]] const char* KindName() const override { return "S5CompleteInGameLevelToN"; }
    void LoadNActive(const SaveSystem::ISaveData* data) override;
    void RunTask() override;
    [[nodiscard]] bool IsTaskComplete() const override;
    void OnTaskUpdate() override;
    [[nodiscard]] std::string GetTaskFormattedProgressText() const override;
};

// A dog's harvest of the target (type and sort equal, the level rule); both counters +1.
class S6CommandAnimalToAction final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S6CommandAnimalToAction"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }
    void OnHarvest(const Services::MapItemInfo& item);
};

// A harvested target destroyed; the level rule without Any.
class S7CommandAnimalUntilDestroyContainer final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S7CommandAnimalUntilDestroyContainer"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }
    void OnDestroyHarvested(const Services::MapItemInfo& item);
};

// An animal of the target made on the farm (out of a basket, a merge, a container); both counters +1.
class S8GetAnimalInAnyWay final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S8GetAnimalInAnyWay"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }
    void OnAnimalSpawn(const SaveSystem::ObjectData& animal);
};

// A target item newly placed on the grid by any means; both counters +1.
class S9GetObjectInAnyWayExceptAnimal final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S9GetObjectInAnyWayExceptAnimal"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }
    void OnAddNewDragNDrop(const Services::MapItemInfo& item);
};

// A merge whose results are the target: both counters += the results when at least targetValue.
class S10GetObjectAsResultOfMerge final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S10GetObjectAsResultOfMerge"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }
    void OnMerge(const MergeSystem::MergeInfo& info);
};

// Every region revealed while the task runs; both counters +1.
class S11UnlockAreaOnMetaMap final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S11UnlockAreaOnMetaMap"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }
};

// Cell locks: actionsCount is a total of open cells on the map, recounted two frames after the start.
class S12UnlockCellOnMetaMap final : public TaskStrategy {
  public:
    [[nodiscard]] const char* KindName() const override { return "S12UnlockCellOnMetaMap"; }
    void RunTask() override;
    void OnTaskComplete() override { CompleteAndStopListening(); }

  private:
    engine::Routine Recount();
};

// The kinds the tasks database may name; AddTaskStrategy makes one on the object (null for another
// name).
[[nodiscard]] bool IsTaskKind(std::string_view kind);
TaskStrategy* AddTaskStrategy(engine::GameObject& object, std::string_view kind);

}  // namespace MetaWorld::TasksSystem
