#pragma once

#include "engine/core/component.h"
#include "foundation/analytics/stored_value.h"

namespace Analytics {

// Counts real play time across runs and reports each newly played minute, up to the install's first
// 60, as the "timer" event. Time in the background is not counted. A timer made again in the same
// run (its scene loaded again) goes on from where the last one stopped: the run's counted time is
// kept beside it, so no stretch is counted twice.
class InGameTimer final : public engine::Component {
  public:
    static constexpr int SecondsPerMinute = 60;
    static constexpr int MaxTrackingMinutes = 60;

    // --- Sessions
    void SessionStart();
    void SessionEnd() {}
    void ReportMinutes();

    [[nodiscard]] const StoredValue& lastReportedMinutes() const { return _lastReportedMinutes; }

  private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    double _totalTime = 0.0;  // s of play counted in this run, real time
    float _prevTime = 0.0f;   // s, real time since the start of the app at the last count
    int _sessionsNum = 0;     // shown in the log only
    StoredValue _lastReportedMinutes{"AnalyticsTimerService.lastReportedMinutes", 0};
};

}  // namespace Analytics
