#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "farm_map/services/lives_store.h"
#include "foundation/kit/scriptable_object_base.h"

namespace Lives {

// The player's lives (hearts), a persisted data asset ("Main_LivesDatabase.pso"), saved after every
// change. Leaving a level costs a life; below the maximum one life comes back per `timeAddLive`
// seconds of wall-clock time, also while the game is closed. The refill is credited whenever the
// lives are read (CurrentCountLives), so that no view has to be open for it.
//
// A refill period runs exactly while the count is below the maximum; its start and end are stored as
// the game's fixed date text (engine::DateText).
class LivesDatabase final : public Kestrin::ScriptableObjectBase, public MetaWorld::Services::ILivesStore {
  public:
    static constexpr const char* AssetName = "LivesDatabase";
    static constexpr const char* ResourcePath = "Databases/LivesDatabase";

    LivesDatabase() : ScriptableObjectBase(AssetName) {}

    // The asset with its editor data; null with `error` set when the resource is missing, is no
    // object, or gives a refill period of zero or less.
    [[nodiscard]] static std::unique_ptr<LivesDatabase> LoadAsset(std::string& error);

    // --- Changes: each ends in CheckFullLives (a period started or ended, saved, announced)
    void SpendLives(int count);
    void AddLives(int count);
    // A heart picked on the farm: one more life for good, and one more now.
    void AddHeart() override;
    // Back to the starting lives with no refill running (the first launch).
    void Clear() override;
    void CheckFullLives();

    // The lives now, every finished period credited first.
    [[nodiscard]] int CurrentCountLives() const override;
    // Credits the finished periods of the wall clock; `timer` hears the seconds left of the running
    // period (not called when none is left or the lives are full).
    void CheckTimer(const std::function<void(int)>& timer);
    // Seconds to the end of the running period; nothing when none runs.
    [[nodiscard]] std::optional<int> SecondsToNextLife() const;

    // After every saved change.
    [[nodiscard]] static engine::EventView<> OnChangedLives() { return onChangedLives().View(); }

    int maxCountLives = 5;
    int defaultCountLives = 6;
    int currentCountLives = 0;
    int timeAddLive = 4;  // s per life; the asset gives the real period
    std::string lastTimeChangeLive;
    std::string nextTimeChangeLive;

  protected:
    [[nodiscard]] nlohmann::ordered_json ToJson() const override;
    // A stored period of zero or less is refused (logged) and the current one kept.
    void FromJson(const nlohmann::json& json) override;

  private:
    static engine::Event<>& onChangedLives();
};

}  // namespace Lives
