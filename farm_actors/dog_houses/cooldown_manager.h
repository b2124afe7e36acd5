#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "engine/serial/enum_names.h"
#include "engine/time/clock.h"

namespace Dogshouses {
class DogshousesDatabase;
}

namespace MetaWorld {

enum class TimerState : std::int32_t { None = 0, Started = 1, Playing = 2, Ended = 3 };

inline constexpr auto kTimerStateNames = engine::MakeEnumNames<TimerState>({
    {TimerState::None, "None"},
    {TimerState::Started, "Started"},
    {TimerState::Playing, "Playing"},
    {TimerState::Ended, "Ended"},
});

[[nodiscard]] constexpr std::string_view ToString(TimerState state) {
    return kTimerStateNames.NameOr(state, "None");
}

// The dog houses' one sleep countdown, one per farm scene. The first dog that enters a house starts
// it (later ones change nothing); when it ends, or is paid off, every house lets every dog out.
//
// Its start is stored in the preference "DogHouseCooldown" as local date and time in the fixed form
// "MM/dd/yyyy HH:mm:ss" (written when a countdown starts, deleted when it ends), so that time away
// counts: each farm start, and each return of the focus, works out the time left from it (a value
// that does not parse counts as none, logged). Its length is the dog-house database's current time.
//
//   None --a dog enters--> Started --next frame--> Playing (frame by frame, game time) --0 s left or
//   the wake-up--> Ended --a dog enters--> Started ...
class CooldownManager final : public engine::Component {
  public:
    static constexpr const char* PrefKey = "DogHouseCooldown";

    // The newest one; null without a farm.
    [[nodiscard]] static CooldownManager* Instance() { return instance_->Get(); }

    // --- Scene data (the data-asset store's database when none is set)
    void SetSettings(Dogshouses::DogshousesDatabase* database) { settings = database; }
    void SetTimeCooldown(float seconds) { _timeCooldown = seconds; }

    // --- State
    [[nodiscard]] TimerState State() const { return state; }
    [[nodiscard]] float SecondsLeft() const { return _secondsLeft; }
    [[nodiscard]] float GetProgress() const { return _secondsLeft; }
    // The full length of the countdown in force (s): the database's current time.
    [[nodiscard]] float TimeCooldown() const;
    [[nodiscard]] bool IsRunning() const { return IsRoutineRunning(cooldown_); }
    // The stored start; none when absent or unreadable (logged once per value).
    [[nodiscard]] static std::optional<engine::LocalDateTime> StoredStart();
    // The length the countdown takes now, from the data-asset store; none without it.
    [[nodiscard]] static std::optional<int> CountdownLength();

    // --- Countdown
    // A dog entered a house: a new countdown, unless one runs.
    void StartCooldown2();
    // At the farm's start: resumes the stored countdown, or ends it at once when its time has passed;
    // with none stored while dogs sleep in a house, starts one for them.
    void CheckContinueCooldown();
    // A dog restored asleep in a house: it gets a countdown when none runs once the start's check is
    // done; a countdown that runs is announced again, so that its views show for the sleeper.
    void OnSleeperRestored();
    void EndedCooldown();
    // The paid wake-up: ends it at once, as at its end.
    void BreakCooldown();
    // The sleep's length changed (the highest house level did): a longer time left is cut down to it.
    void ReviewTimerValue();
    // Works the time left out again from the stored start, keeping the shorter.
    void Resync();
    void Save();

    // --- Events
    // A countdown started or resumed (or its time left was worked out anew).
    [[nodiscard]] static engine::EventView<> OnStartedCooldown() { return onStartedCooldown().View(); }
    // It ended or was broken off.
    [[nodiscard]] static engine::EventView<> OnEndedCooldown() { return onEndedCooldown().View(); }

  private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

    static engine::Event<>& onStartedCooldown();
    static engine::Event<>& onEndedCooldown();

    [[nodiscard]] Dogshouses::DogshousesDatabase* Settings() const;
    void StartCooldown(bool isContinue);
    void Begin(bool isContinue);
    engine::Routine Cooldown(bool isContinue);
    engine::Routine CheckAtStart();

    TimerState state = TimerState::None;
    float _timeCooldown = 2.0f;  // s; the length used when there is no database
    float _secondsLeft = 0.0f;   // s, game time
    Dogshouses::DogshousesDatabase* settings = nullptr;  // not owned
    engine::RoutineHandle cooldown_;
    bool checked_ = false;  // the start's check has run

    engine::Subscription onStartCooldown_;
    engine::Subscription onWakeUp_;

    static inline engine::PerWorld<engine::Ref<CooldownManager>> instance_;
};

}  // namespace MetaWorld
