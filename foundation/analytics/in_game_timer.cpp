#include "foundation/analytics/in_game_timer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "foundation/analytics/events.h"

namespace Analytics {
namespace {

// What the run's timers have counted so far, on an object that outlives scene loads. Refs read null
// in a later world, so a new run starts afresh.
class PlayTimeRun final : public engine::Component {
  public:
    float countedUntil = 0.0f;       // s, real time since the start of the app
    double unreportedSeconds = 0.0;  // counted, not yet a whole reported minute
};

engine::Ref<PlayTimeRun>& Run() {
    static engine::PerWorld<engine::Ref<PlayTimeRun>> run;
    return *run;
}

}  // namespace

void InGameTimer::SessionStart() {
    _prevTime = engine::Time::realtimeSinceStartup();
}

void InGameTimer::Start() {
    _lastReportedMinutes.Check();
    if (PlayTimeRun* run = Run().Get()) {
        _prevTime = run->countedUntil;
        _totalTime = run->unreportedSeconds;
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("InGameTimerRun");
    engine::DontDestroyOnLoad(object);
    Run() = object->AddComponent<PlayTimeRun>();
}

void InGameTimer::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    _totalTime += now - _prevTime;
    _prevTime = now;
    ReportMinutes();
    if (PlayTimeRun* run = Run().Get()) {
        run->countedUntil = _prevTime;
        run->unreportedSeconds =
            _totalTime - static_cast<double>(_lastReportedMinutes.CurrentMinutes()) * SecondsPerMinute;
    }
}

void InGameTimer::OnApplicationPause(bool paused) {
    if (!paused) {
        SessionStart();
    }
}

void InGameTimer::ReportMinutes() {
    const int minutes = static_cast<int>(std::floor(_totalTime / SecondsPerMinute));
    if (minutes == _lastReportedMinutes.CurrentMinutes()) {
        return;
    }
    if (_lastReportedMinutes.TotalMinutes() >= MaxTrackingMinutes) {
        return;
    }
    _lastReportedMinutes.SetCurrentMinutes(minutes);
    Events::Timer();
    engine::Log::Info("<color=yellow>ReportMinutes</color> OnMinutePassed minutes = " +
                      std::to_string(minutes) + " sessionsNum = " + std::to_string(_sessionsNum));
}

}  // namespace Analytics
