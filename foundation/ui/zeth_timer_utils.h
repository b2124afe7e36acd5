#pragma once

#include <optional>
#include <vector>

#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "foundation/ui/timer_data.h"

namespace Zeth {

class ZethTimerView;

// The registry of every countdown view and the owner of the preference "realtime_timers", which
// keeps the realtime views' start times and durations across runs.
class ZethTimerUtils {
  public:
    static constexpr const char* TimersPrefsName = "realtime_timers";
    static constexpr int WeekInSeconds = 604799;
    static constexpr int DayInSeconds = 86399;
    static constexpr int HalfDayInSeconds = 43199;
    static constexpr int HourInSeconds = 3599;
    static constexpr int MinuteInSeconds = 60;
    static constexpr int FiveMinuteInSeconds = 300;

    // --- Views
    // Adds the view once; views that are gone are dropped as the registry is walked.
    static void OnTimerViewInit(ZethTimerView& view);
    // Every view still alive, in registration order. Valid for the current call.
    [[nodiscard]] static std::vector<ZethTimerView*> Views();

    // --- Records
    // The stored record of that index, if any.
    [[nodiscard]] static std::optional<TimerData> GetValue(int timerIndex);
    // Replaces the record of the same index in place, or appends it; then writes the whole store
    // to "realtime_timers" and saves the preferences.
    static void SetValue(const TimerData& timerData);
    // The progress reset: every live view stopped at zero, the stored records cleared. The views
    // keep nothing of their records and save none until they are played again, so the records do not
    // come back when the old scene's views go.
    static void RemoveAllTimers();

  private:
    // The store as the preference holds it now; empty when missing, empty or unreadable. Read anew
    // each time rather than cached, so a later world (a restart) never sees an earlier one's records.
    [[nodiscard]] static TimersSave ReadStore();

    static inline engine::PerWorld<std::vector<engine::Ref<ZethTimerView>>> _timers;
};

}  // namespace Zeth
