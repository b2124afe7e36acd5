#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "foundation/ui/timer_data.h"
#include "foundation/ui/zeth_timer_progress_bar.h"

namespace Zeth {

// Text layout of a countdown. Values are fixed.
enum class TimerType { Hours = 0, Minutes = 1, Seconds = 2, RestOf = 3 };
// Separators after each part: "01:05:09" or "01h 05m 09s".
enum class TimeStyle { Classic = 0, Stylized = 1 };
enum class TimePart { Day = 0, Hour = 1, Minute = 2, Second = 3 };

// A countdown shown on labels and progress bars. In scaled-time mode it spends the game's frame
// time (so it stops while the game is paused); in wall-clock mode it compares a start plus a
// duration with the device's clock at every fixed step, and a `realtime` view keeps its start and
// duration in "realtime_timers" so that it runs on while the app is closed.
//
// State: stopped (created, restarted) -> running (PlayTimer) -> timed out (LocalTimeOut, then
// TimeOut, raised once) -> stopped again by RestartTimer / StopTimer.
class ZethTimerView final : public engine::Component {
  public:
    // --- Running
    // Starts the countdown unless it runs (or has timed out and was not restarted).
    void PlayTimer();
    // A new duration starting now; the view is left stopped, so follow it with PlayTimer.
    ZethTimerView& RestartTimer(int seconds);
    // Stopped with no time left.
    void StopTimer();
    // Splits whole seconds into hours, minutes and seconds and shows them.
    void SetTime(int seconds);
    // Stops for `duration` seconds of game time, showing freezeColor, then runs on; the end moves
    // later by the same time.
    void FreezeTime(float duration);
    // Restarts the countdown from its full duration now, running.
    void DebugResetTimer();

    // --- Reading
    // The end is not ahead of the clock (wall-clock views) or nothing is left (scaled-time views).
    [[nodiscard]] bool IsTimerOut() const;
    // The countdown fields as whole seconds: in scaled-time mode the time still to run, in
    // wall-clock mode the duration (what is still to run there is TimeCurrent).
    [[nodiscard]] int TimeLeft() const;
    // (seconds still to run, the whole duration), as the progress bars take them.
    [[nodiscard]] std::pair<float, float> GetProgress() const;
    [[nodiscard]] int TimerId() const { return uniqIndex; }
    [[nodiscard]] int TimeCurrent() const { return timeCurrent_; }
    [[nodiscard]] int SecondsToLow() const { return secondsToLow; }
    [[nodiscard]] bool IsRunning() const { return _updateTimer; }

    // --- Labels
    // The first label's text; "" without labels. Writing sets every label.
    [[nodiscard]] std::string TimerText() const;
    void SetTimerText(const std::string& text);
    // The first label's colour; white without labels. Writing sets every label.
    [[nodiscard]] engine::Color TimerColor() const;
    void SetTimerColor(engine::Color color);

    // --- Countdown fields: writing one shows the text anew.
    [[nodiscard]] double CountdownHours() const { return countdownHours; }
    [[nodiscard]] double CountdownMinutes() const { return countdownMinutes; }
    [[nodiscard]] double CountdownSeconds() const { return countdownSeconds; }
    void SetCountdownHours(double value);
    void SetCountdownMinutes(double value);
    void SetCountdownSeconds(double value);

    // --- Formatting
    [[nodiscard]] static std::string GetTimeStyleSeparator(TimeStyle timeStyle, TimePart part);
    // "00" below 0, two digits below 10, else the number.
    [[nodiscard]] static std::string FormatTime(int t);

    // --- Events
    // Once, when this view reaches zero; before TimeOut.
    [[nodiscard]] engine::EventView<> LocalTimeOut() { return localTimeOut_.View(); }
    // Once for every view that reaches zero, right after its LocalTimeOut.
    [[nodiscard]] static engine::EventView<> TimeOut() { return timeOut().View(); }
    // At every step while the low-time style holds; the argument is the whole seconds of the fields.
    [[nodiscard]] engine::EventView<int> LowTime() { return lowTime_.View(); }

    // Scene data.
    bool realtime = false;  // keep the start and duration across runs (wall-clock mode); default false
    int uniqIndex = -1;     // the record index in "realtime_timers"; one per realtime view; default -1
    TimerType timerType = TimerType::Hours;
    TimeStyle timeStyle = TimeStyle::Classic;
    bool useTimeScale = false;  // true: scaled game time, per frame; false: wall clock, per fixed step
    bool autoPlay = false;      // start when the view starts
    std::vector<engine::Ref<engine::Text>> textComponents;  // all show the same text
    std::vector<engine::Ref<ZethTimerProgressBar>> progressBars;
    // Scaled-time mode: the time still to run, counted down. Wall-clock mode: the duration.
    double countdownHours = 0.0;
    double countdownMinutes = 0.0;
    double countdownSeconds = 0.0;
    engine::Color defaultColor = engine::Color::white();
    engine::Color freezeColor = engine::Color::white();
    bool useLowStyle = false;
    int secondsToLow = 5;  // s; default 5
    engine::Color lowTimeColor{0.88f, 0.0f, 0.11f, 1.0f};

  private:
    friend class ZethTimerUtils;  // the progress reset discards the views' records

    static engine::Event<>& timeOut();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    void InitTimerData();
    void UpdateTimerText();
    // One step of either mode, shown; true while time is left.
    bool WallClockStep();
    bool ScaledStep();
    void Show(int hours, int minutes, int seconds);
    // After each step: the low-time colour and LowTime while the countdown fields hold no hours, no
    // minutes and at most secondsToLow seconds.
    void ApplyLowStyle();
    void ReachZero();
    void Save();
    // The progress reset: the view forgets its record and saves nothing until it is played again,
    // so that a view of the old scene going away cannot write back what the reset removed.
    void DiscardRecord();
    // The countdown fields as whole seconds.
    [[nodiscard]] int Duration() const;
    // Whole seconds from now (+1 s) to the wall-clock end; negative once passed.
    [[nodiscard]] long long WallClockRemaining() const;
    // The saved start of the record, or now when it is empty or unreadable (logged).
    [[nodiscard]] engine::LocalDateTime RecordStart() const;

    engine::LocalDateTime _startTime{};
    bool _timeOut = false;
    bool _updateTimer = false;
    TimerData _timerData;  // realtime views only
    bool recordDiscarded_ = false;
    int timeCurrent_ = 0;   // s still to run, as last shown
    int totalSeconds_ = 0;  // s, the whole of the last SetTime: the scaled-time bars' total
    engine::InvokeHandle freeze_{};

    engine::Event<> localTimeOut_{"LocalTimeOut"};
    engine::Event<int> lowTime_{"LowTime"};
};

}  // namespace Zeth
