/*
 * Runs one shared sleep countdown as a routine on game time and keeps its start in a preference,
 * from which the time left can be worked out again after time away. The houses' events drive it: a
 * dog going in leads to StartCooldown2, the wake-up to BreakCooldown. _secondsLeft must be set
 * before Begin, because the routine only counts it down. Natural end, expiry while away and
 * wake-up all pass through EndedCooldown, which clears the preference and tells the listeners.
 * Whether a countdown runs is judged by the routine handle, not by state.
 */
#include "farm_actors/dog_houses/cooldown_manager.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/platform/date_text.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/dog_houses/dogshouses_database.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_map/services/map_facade.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld {
namespace {

Dogshouses::DogshousesDatabase* StoreDatabase() {
    const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    return store != nullptr ? store->dogshousesDatabase : nullptr;
}

}  // namespace

engine::Event<>& CooldownManager::onStartedCooldown() {
    static engine::PerWorld<engine::Event<>> event("OnStartedCooldown");
    return *event;
}

engine::Event<>& CooldownManager::onEndedCooldown() {
    static engine::PerWorld<engine::Event<>> event("OnEndedCooldown");
    return *event;
}

void CooldownManager::Awake() {
    *instance_ = this;
}

void CooldownManager::OnDestroy() {
    // A newer manager may have taken the slot already; clearing it then would hide the live one.
    if (instance_->Get() == this) {
        *instance_ = nullptr;
    }
}

void CooldownManager::OnEnable() {
    onStartCooldown_ = DogsHouseController::OnStartCooldown().Subscribe([this] { StartCooldown2(); });
    onWakeUp_ = DogsHouseController::OnWakeUp().Subscribe([this] { BreakCooldown(); });
}

void CooldownManager::OnDisable() {
    onStartCooldown_.Reset();
    onWakeUp_.Reset();
}

void CooldownManager::Start() {
    (void)StartRoutine(CheckAtStart());
}

engine::Routine CooldownManager::CheckAtStart() {
    // After the map is back (the houses with it) and the sleepers restored in the same frame have
    // gone back in.
    co_await engine::WaitUntil([] {
        // Without an installed map there is nothing to wait for, so the check goes ahead.
        const Services::IMapFacade* map = Services::MapFacade::Installed();
        return map == nullptr || map->IsRestored();
    });
    co_await engine::WaitEndOfFrame();
    co_await engine::NextFrame();
    CheckContinueCooldown();
}

Dogshouses::DogshousesDatabase* CooldownManager::Settings() const {
    return settings != nullptr ? settings : StoreDatabase();
}

float CooldownManager::TimeCooldown() const {
    const Dogshouses::DogshousesDatabase* database = Settings();
    return database != nullptr ? static_cast<float>(database->dogshouse.currentTime) : _timeCooldown;
}

std::optional<int> CooldownManager::CountdownLength() {
    const Dogshouses::DogshousesDatabase* database = StoreDatabase();
    if (database == nullptr) {
        return std::nullopt;
    }
    return database->dogshouse.currentTime;
}

std::optional<engine::LocalDateTime> CooldownManager::StoredStart() {
    if (!engine::Preferences::HasKey(PrefKey)) {
        return std::nullopt;
    }
    const std::string text = engine::Preferences::GetString(PrefKey, "");
    if (const auto start = engine::DateText::Parse(text)) {
        return start;
    }
    engine::Log::Warning("The preference \"DogHouseCooldown\" holds '" + text +
                         "', which is no date and time \"MM/dd/yyyy HH:mm:ss\"; no countdown is resumed from it");
    return std::nullopt;
}

void CooldownManager::StartCooldown2() {
    // One countdown at a time: later dogs neither restart nor lengthen it.
    if (IsRunning()) {
        return;
    }
    _secondsLeft = TimeCooldown();
    Begin(false);
}

void CooldownManager::Begin(bool isContinue) {
    // Two routines would both subtract the frame time from _secondsLeft and the countdown would
    // run at double speed, so the old one is stopped first.
    StopRoutine(cooldown_);
    cooldown_ = StartRoutine(Cooldown(isContinue));
}

void CooldownManager::StartCooldown(bool isContinue) {
    state = TimerState::Started;
    // A resumed countdown keeps its stored start. Writing the present time here would begin the
    // sleep afresh at each farm start.
    if (!isContinue) {
        engine::Preferences::SetString(PrefKey, engine::DateText::Format(engine::Time::Now()));
        Save();
    }
    onStartedCooldown().Raise();
}

engine::Routine CooldownManager::Cooldown(bool isContinue) {
    StartCooldown(isContinue);
    while (_secondsLeft > 0.0f) {
        state = TimerState::Playing;
        co_await engine::NextFrame();
        _secondsLeft -= engine::Time::deltaTime();
    }
    // The handle is cleared first because EndedCooldown stops whatever it refers to, which would
    // be the very routine making the call.
    cooldown_ = {};
    EndedCooldown();
}

void CooldownManager::CheckContinueCooldown() {
    // From here on OnSleeperRestored acts by itself instead of leaving the sleeper to this check.
    checked_ = true;
    if (const std::optional<engine::LocalDateTime> start = StoredStart()) {
        // With a length of 60 s, a start 45 s ago leaves 15 s. A start that lies 30 s in the
        // future gives 90 s, which the minimum cuts to 60.
        const float elapsed =
            std::chrono::duration<float>(engine::Time::Now() - *start).count();
        // A clock set back does not lengthen the sleep.
        _secondsLeft = std::min(TimeCooldown(), TimeCooldown() - elapsed);
        // A sleep that ran out while away raises only the ended event, with no started event
        // before it.
        if (_secondsLeft <= 0.0f) {
            EndedCooldown();
        } else {
            Begin(true);
        }
        return;
    }
    // StoredStart gives no value both for an absent and for an unreadable preference; the key's
    // presence tells them apart.
    if (engine::Preferences::HasKey(PrefKey)) {
        engine::Preferences::DeleteKey(PrefKey);  // unreadable: gone, so that a new start is stored
    }
    const DogsManager* dogs = DogsManager::Instance();
    // Dogs asleep with no usable stored start would otherwise have no countdown to let them out.
    if (dogs != nullptr && !dogs->IsHousesEmpty() && !IsRunning()) {
        StartCooldown2();
    }
}

void CooldownManager::OnSleeperRestored() {
    if (!checked_) {
        return;  // the check at start resumes the countdown with this sleeper in
    }
    if (!IsRunning()) {
        StartCooldown2();
        return;
    }
    // Resumed before the sleeper was back in, when the bar had no dog to show for: it shows now.
    onStartedCooldown().Raise();
}

void CooldownManager::EndedCooldown() {
    // On a wake-up the routine is still under way; left alone, it would reach its own end and
    // raise the event again.
    StopRoutine(cooldown_);
    cooldown_ = {};
    state = TimerState::Ended;
    _secondsLeft = 0.0f;
    // The key goes before the event is raised, so that a countdown begun by a listener keeps the
    // start it has just stored.
    engine::Preferences::DeleteKey(PrefKey);
    Save();
    onEndedCooldown().Raise();
}

void CooldownManager::BreakCooldown() {
    EndedCooldown();
}

void CooldownManager::ReviewTimerValue() {
    // With a new length of 40 s, 50 s left becomes 40, while 30 s left stays as it is.
    if (IsRunning() && _secondsLeft > TimeCooldown()) {
        _secondsLeft = TimeCooldown();
    }
}

void CooldownManager::Resync() {
    if (!IsRunning()) {
        return;
    }
    const std::optional<engine::LocalDateTime> start = StoredStart();
    if (!start) {
        return;
    }
    const float elapsed = std::chrono::duration<float>(engine::Time::Now() - *start).count();
    const float left = TimeCooldown() - elapsed;
    // Game time can fall behind the clock while the application is away, so the stored start may
    // give less. A result of zero or below needs no handling here, as the routine's next pass ends
    // the countdown.
    if (left < _secondsLeft) {
        _secondsLeft = left;
        onStartedCooldown().Raise();  // the views follow the new time left
    }
}

void CooldownManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Resync();
    }
}

void CooldownManager::OnApplicationPause(bool paused) {
    if (!paused) {
        Resync();
    }
}

void CooldownManager::Save() {
    (void)engine::Preferences::Save();
}

}  // namespace MetaWorld
