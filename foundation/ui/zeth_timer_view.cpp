/*
 * Runs countdowns in two modes. A scaled view (useTimeScale) lowers its countdown fields by the
 * frame time in Update; a wall-clock view leaves them at the whole duration and works out the rest
 * from _startTime and the clock in FixedUpdate. Both feed Show, which writes the labels and
 * progress bars, and at zero raise the view's own event, then the shared one. A realtime view also
 * keeps a record of its start and duration, taken from ZethTimerUtils and written back when it is
 * disabled, loses focus or quits.
 */
#include "foundation/ui/zeth_timer_view.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/per_world.h"
#include "engine/platform/date_text.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "foundation/ui/zeth_timer_progress_bar.h"
#include "foundation/ui/zeth_timer_utils.h"

namespace Zeth {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Starts are stamped one second ahead of the clock, and the text refresh adds a further 0.1 s, so
// that a fresh countdown shows its whole duration for its first second.
constexpr milliseconds kStartLead{1000};
// Refreshing a 60 s view that is not realtime at time t leaves (t + 61.1) - (t + 1) = 60.1 s,
// shown as 60; without the extra 0.1 s the next clock reading would already show 59.
constexpr milliseconds kRefreshLead{1100};

// Truncates towards zero, so -0.3 becomes 0 and not -1.
int Whole(double value) {
    return static_cast<int>(value);
}

}  // namespace

engine::Event<>& ZethTimerView::timeOut() {
    static engine::PerWorld<engine::Event<>> event("TimeOut");
    return *event;
}

void ZethTimerView::Awake() {
    ZethTimerUtils::OnTimerViewInit(*this);
    if (realtime) {
        InitTimerData();
    }
}

void ZethTimerView::Start() {
    if (autoPlay) {
        PlayTimer();
    }
}

void ZethTimerView::InitTimerData() {
    if (std::optional<TimerData> stored = ZethTimerUtils::GetValue(uniqIndex)) {
        _timerData = *stored;
        return;
    }
    // The new record's dataIsReady is false, which tells PlayTimer to stamp a start.
    _timerData = TimerData{};
    _timerData.timerIndex = uniqIndex;
}

engine::LocalDateTime ZethTimerView::RecordStart() const {
    if (_timerData.startDateTimeStr.empty()) {
        return engine::Time::Now();
    }
    if (std::optional<engine::LocalDateTime> start = engine::DateText::Parse(_timerData.startDateTimeStr)) {
        return *start;
    }
    engine::Log::Warning("Timer " + std::to_string(uniqIndex) + " has an unreadable start \"" +
                         _timerData.startDateTimeStr + "\"; it counts from now");
    return engine::Time::Now();
}

void ZethTimerView::PlayTimer() {
    // Reaching zero leaves _updateTimer set, so a finished view has to go through RestartTimer
    // before this call starts it again.
    if (_updateTimer) {
        return;
    }
    recordDiscarded_ = false;
    if (realtime) {
        // The view's own record stands for the stored one once it is set; only an unset one is
        // taken again, so that a restart before this play is kept.
        if (!_timerData.dataIsReady) {
            InitTimerData();
        }
        // Only an unset record is stamped. A stored one keeps its start, so a wall-clock countdown
        // has gone on while the game was closed.
        if (!_timerData.dataIsReady) {
            _timerData.dataIsReady = true;
            _timerData.startDateTimeStr = engine::DateText::Format(engine::Time::Now() + kStartLead);
            _timerData.timerSeconds = Duration();
        }
        _startTime = RecordStart();
        // Needs the finished record: in a wall-clock view SetTime also derives _startTime again
        // from the recorded start.
        SetTime(_timerData.timerSeconds);
    } else {
        _startTime = engine::Time::Now() + kStartLead;
    }
    _timeOut = false;
    _updateTimer = true;
}

// Sets a new duration and leaves the view stopped; PlayTimer sets it going.
ZethTimerView& ZethTimerView::RestartTimer(int seconds) {
    _startTime = engine::Time::Now() + kStartLead;
    if (realtime) {
        _timerData.startDateTimeStr = engine::DateText::Format(_startTime);
    }
    // A thaw still pending from FreezeTime would set _updateTimer and start the stopped view.
    CancelInvoke(freeze_);
    _updateTimer = false;
    _timeOut = false;
    SetTime(seconds);
    if (realtime) {
        // Read back from the fields after SetTime, so a negative argument is recorded as 0.
        _timerData.timerSeconds = Duration();
    }
    return *this;
}

// Brings the display to zero without raising the time-out events, since those come only from
// Update and FixedUpdate.
void ZethTimerView::StopTimer() {
    _updateTimer = false;
    (void)RestartTimer(0);
}

void ZethTimerView::DebugResetTimer() {
    recordDiscarded_ = false;
    _startTime = engine::Time::Now() + kStartLead;
    if (realtime) {
        _timerData.dataIsReady = true;
        _timerData.startDateTimeStr = engine::DateText::Format(_startTime);
        // Takes what the fields hold now: the full duration in a wall-clock view, but only what is
        // left in a scaled one.
        _timerData.timerSeconds = Duration();
        SetTime(_timerData.timerSeconds);
    }
    _timeOut = false;
    _updateTimer = true;
}

void ZethTimerView::FreezeTime(float duration) {
    _updateTimer = false;
    // Moving the start by the length of the freeze keeps the wall-clock rest: at normal time
    // scale, 40 s left before a 1.5 s freeze (1500 ms) is 40 s left after it.
    _startTime += milliseconds(static_cast<long long>(std::llround(duration * 1000.0f)));
    SetTimerColor(freezeColor);
    // A new freeze replaces the pending thaw, which would otherwise end it early.
    CancelInvoke(freeze_);
    freeze_ = Invoke(
        [this] {
            SetTimerColor(defaultColor);
            _updateTimer = true;
        },
        duration, engine::TimeMode::Game);
}

void ZethTimerView::SetTime(int secondsValue) {
    // Exact whole units: 60 s is one minute, 3600 s one hour.
    const int total = std::max(secondsValue, 0);
    // Kept apart because a scaled view's fields run down, while GetProgress still needs the whole.
    totalSeconds_ = total;
    // For example 3725 s splits into 1 h, 2 min and 5 s.
    const int h = total / 3600;
    const int m = total % 3600 / 60;
    const int s = total % 60;
    countdownHours = h;
    countdownMinutes = m;
    countdownSeconds = s;
    UpdateTimerText();
}

void ZethTimerView::SetCountdownHours(double value) {
    countdownHours = value;
    UpdateTimerText();
}

void ZethTimerView::SetCountdownMinutes(double value) {
    countdownMinutes = value;
    UpdateTimerText();
}

void ZethTimerView::SetCountdownSeconds(double value) {
    countdownSeconds = value;
    UpdateTimerText();
}

// Fractions of minutes and hours count, those of seconds are cut: 1.5 min and 30.7 s give 90 + 30
// = 120.
int ZethTimerView::Duration() const {
    return Whole(countdownSeconds) + (countdownMinutes > 0 ? Whole(countdownMinutes * 60.0) : 0) +
           (countdownHours > 0 ? Whole(countdownHours * 3600.0) : 0);
}

long long ZethTimerView::WallClockRemaining() const {
    // Widened before multiplying, as an int would overflow above 2,147,483 s.
    const engine::LocalDateTime end = _startTime + milliseconds(static_cast<long long>(Duration()) * 1000);
    // Truncated towards zero, as the shown seconds are.
    return std::chrono::duration_cast<seconds>(end - (engine::Time::Now() + kStartLead)).count();
}

// Works from the time itself and not from _timeOut. A scaled view is out once its whole units are
// zero, so 0.9 s left already counts.
bool ZethTimerView::IsTimerOut() const {
    if (useTimeScale) {
        return Whole(countdownHours) <= 0 && Whole(countdownMinutes) <= 0 && Whole(countdownSeconds) <= 0;
    }
    return WallClockRemaining() <= 0;
}

int ZethTimerView::TimeLeft() const {
    return Duration();
}

std::pair<float, float> ZethTimerView::GetProgress() const {
    const int total = useTimeScale ? totalSeconds_ : Duration();
    return {static_cast<float>(timeCurrent_), static_cast<float>(total)};
}

void ZethTimerView::UpdateTimerText() {
    if (useTimeScale) {
        const int h = Whole(countdownHours);
        const int m = Whole(countdownMinutes);
        const int s = Whole(countdownSeconds);
        timeCurrent_ = std::max(h * 3600 + m * 60 + s, 0);
        Show(h, m, s);
        return;
    }
    // A realtime view counts from its recorded start, so a refresh keeps the elapsed time; any
    // other wall-clock view begins its count again from now.
    const engine::LocalDateTime base = realtime ? RecordStart() : engine::Time::Now();
    _startTime = base + kRefreshLead;
    (void)WallClockStep();
}

void ZethTimerView::Update() {
    // The opposite useTimeScale tests here and in FixedUpdate let just one of them step a view,
    // and _timeOut keeps the end from being raised again.
    if (!useTimeScale || !_updateTimer || _timeOut) {
        return;
    }
    const bool goesOn = ScaledStep();
    ApplyLowStyle();
    if (!goesOn) {
        ReachZero();
    }
}

void ZethTimerView::FixedUpdate() {
    if (useTimeScale || !_updateTimer || _timeOut) {
        return;
    }
    // The rest is recomputed from the clock, so steps that were missed lose no time.
    const bool goesOn = WallClockStep();
    ApplyLowStyle();
    if (!goesOn) {
        ReachZero();
    }
}

bool ZethTimerView::ScaledStep() {
    countdownSeconds -= engine::Time::deltaTime();
    // Borrow a minute, or an hour when the minutes are used up, keeping the fraction.
    while (countdownSeconds < 0.0 && (countdownMinutes > 0.0 || countdownHours > 0.0)) {
        if (countdownMinutes > 0.0) {
            countdownMinutes -= 1.0;
        } else {
            countdownHours -= 1.0;
            // The hour gives 59 minutes, and its last minute becomes the 60 seconds added below: 1
            // h 0 min -0.3 s turns into 59 min 59.7 s.
            countdownMinutes = 59.0;
        }
        countdownSeconds += 60.0;
    }
    const int h = Whole(countdownHours);
    const int m = Whole(countdownMinutes);
    const int s = Whole(countdownSeconds);
    // A long last frame can leave the seconds at, say, -2.5; the progress stops at 0 and
    // FormatTime prints "00".
    timeCurrent_ = std::max(h * 3600 + m * 60 + s, 0);
    Show(h, m, s);
    return h > 0 || m > 0 || s > 0;
}

bool ZethTimerView::WallClockStep() {
    // Whole days count as hours, so a week-long countdown shows and ends right.
    const long long remaining = std::max<long long>(WallClockRemaining(), 0);
    // For example 90061 s gives 25 h, 1 min and 1 s.
    const int h = static_cast<int>(remaining / 3600);
    const int m = static_cast<int>(remaining % 3600 / 60);
    const int s = static_cast<int>(remaining % 60);
    timeCurrent_ = static_cast<int>(remaining);
    Show(h, m, s);
    return remaining > 0;
}

// Callers set timeCurrent_ first, because the bars get their progress from it.
void ZethTimerView::Show(int hours, int minutes, int seconds) {
    std::string text;
    auto part = [&](int value, TimePart timePart) {
        text += FormatTime(value);
        text += GetTimeStyleSeparator(timeStyle, timePart);
    };
    switch (timerType) {
        case TimerType::Hours:
            part(hours, TimePart::Hour);
            part(minutes, TimePart::Minute);
            part(seconds, TimePart::Second);
            break;
        // Hours are dropped, not folded into the minutes: 1 h 5 min shows 05 minutes.
        case TimerType::Minutes:
            part(minutes, TimePart::Minute);
            part(seconds, TimePart::Second);
            break;
        case TimerType::Seconds:
            part(seconds, TimePart::Second);
            break;
        // Leaves out zero parts, and the seconds while hours remain: stylized, 2 h 5 min 9 s reads
        // "02h 05m ", and zero gives an empty text.
        case TimerType::RestOf:
            if (hours > 0) {
                part(hours, TimePart::Hour);
            }
            if (minutes > 0) {
                part(minutes, TimePart::Minute);
            }
            if (hours <= 0 && seconds > 0) {
                part(seconds, TimePart::Second);
            }
            break;
    }
    SetTimerText(text);
    const std::pair<float, float> progress = GetProgress();
    for (const engine::Ref<ZethTimerProgressBar>& bar : progressBars) {
        if (ZethTimerProgressBar* live = bar.Get()) {
            live->UpdateView(progress);
        }
    }
}

void ZethTimerView::ApplyLowStyle() {
    // Reads the countdown fields: a wall-clock view's hold its duration, so only a view whose whole
    // duration is that short turns low.
    if (!useLowStyle || countdownSeconds > secondsToLow || countdownHours > 0.0 || countdownMinutes > 0.0) {
        return;
    }
    SetTimerColor(lowTimeColor);
    // Raised on every step while low, so listeners can receive the same second many times.
    lowTime_.Raise(Whole(countdownSeconds));
}

void ZethTimerView::ReachZero() {
    // Set before the events, so that a handler which restarts and plays the view is not overruled
    // afterwards.
    _timeOut = true;
    localTimeOut_.Raise();
    timeOut().Raise();
}

void ZethTimerView::Save() {
    // A discarded record stays out of the store until PlayTimer or DebugResetTimer clears the
    // flag.
    if (realtime && !recordDiscarded_) {
        ZethTimerUtils::SetValue(_timerData);
    }
}

void ZethTimerView::DiscardRecord() {
    _timerData = TimerData{};
    _timerData.timerIndex = uniqIndex;
    recordDiscarded_ = true;
}

void ZethTimerView::OnDisable() {
    Save();
}

void ZethTimerView::OnApplicationFocus(bool hasFocus) {
    // Mobile systems may end an application in the background without a quit, so losing focus
    // saves too.
    if (!hasFocus) {
        Save();
    }
}

void ZethTimerView::OnApplicationQuit() {
    Save();
}

// The first live label speaks for all, since SetTimerText gives them the same text.
std::string ZethTimerView::TimerText() const {
    for (const engine::Ref<engine::Text>& label : textComponents) {
        if (const engine::Text* text = label.Get()) {
            return text->text();
        }
    }
    return "";
}

void ZethTimerView::SetTimerText(const std::string& text) {
    for (const engine::Ref<engine::Text>& label : textComponents) {
        if (engine::Text* live = label.Get()) {
            live->SetText(text);
        }
    }
}

engine::Color ZethTimerView::TimerColor() const {
    for (const engine::Ref<engine::Text>& label : textComponents) {
        if (const engine::Text* text = label.Get()) {
            return text->color();
        }
    }
    return engine::Color::white();
}

void ZethTimerView::SetTimerColor(engine::Color color) {
    for (const engine::Ref<engine::Text>& label : textComponents) {
        if (engine::Text* live = label.Get()) {
            live->SetColor(color);
        }
    }
}

// With 1 h 2 min 5 s the stylized form reads "01h 02m 05s" and the plain one "01:02:05", with
// nothing after the seconds.
std::string ZethTimerView::GetTimeStyleSeparator(TimeStyle style, TimePart part) {
    if (style == TimeStyle::Stylized) {
        switch (part) {
            case TimePart::Day:
                return "d ";
            case TimePart::Hour:
                return "h ";
            case TimePart::Minute:
                return "m ";
            case TimePart::Second:
                return "s";
        }
        return ".";
    }
    return part == TimePart::Second ? "" : ":";
}

// Pads to at least two digits: 5 gives "05", 120 stays "120".
std::string ZethTimerView::FormatTime(int t) {
    if (t < 0) {
        return "00";
    }
    std::string text = std::to_string(t);
    if (t < 10) {
        text.insert(text.begin(), '0');
    }
    return text;
}

}  // namespace Zeth
