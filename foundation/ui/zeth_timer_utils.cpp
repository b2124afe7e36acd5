/*
 * Keeps a list of references to the countdown views and, apart from it, a JSON text in the
 * preferences with their records. Views register themselves on waking and pass their records in
 * through SetValue when they save. Each access parses the text again, and SetValue writes back
 * everything it read, so records of timers without a view in the scene survive.
 */
#include "foundation/ui/zeth_timer_utils.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "foundation/ui/zeth_timer_view.h"

namespace Zeth {

void ZethTimerUtils::OnTimerViewInit(ZethTimerView& view) {
    const engine::Ref<ZethTimerView> ref(&view);
    if (std::find(_timers->begin(), _timers->end(), ref) == _timers->end()) {
        _timers->push_back(ref);
    }
}

std::vector<ZethTimerView*> ZethTimerUtils::Views() {
    std::erase_if(*_timers, [](const engine::Ref<ZethTimerView>& view) { return !view; });
    std::vector<ZethTimerView*> views;
    views.reserve(_timers->size());
    for (const engine::Ref<ZethTimerView>& view : *_timers) {
        views.push_back(view.Get());
    }
    return views;
}

TimersSave ZethTimerUtils::ReadStore() {
    const std::string text = engine::Preferences::GetString(TimersPrefsName);
    if (text.empty()) {
        return {};
    }
    // Unreadable text counts as an empty store, so the next SetValue replaces it with a store of
    // one record.
    if (std::optional<TimersSave> save = engine::FromJson<TimersSave>(text)) {
        return *save;
    }
    engine::Log::Warning("The saved timers in \"realtime_timers\" cannot be read; the timers start anew");
    return {};
}

std::optional<TimerData> ZethTimerUtils::GetValue(int timerIndex) {
    const TimersSave save = ReadStore();
    for (const TimerData& data : save.timersData) {
        if (data.timerIndex == timerIndex) {
            return data;
        }
    }
    return std::nullopt;
}

void ZethTimerUtils::SetValue(const TimerData& timerData) {
    TimersSave save = ReadStore();
    auto same = std::find_if(save.timersData.begin(), save.timersData.end(),
                             [&](const TimerData& data) { return data.timerIndex == timerData.timerIndex; });
    if (same != save.timersData.end()) {
        *same = timerData;
    } else {
        save.timersData.push_back(timerData);
    }
    engine::Preferences::SetString(TimersPrefsName, engine::ToJson(save));
    if (!engine::Preferences::Save()) {
        engine::Log::Error("The timers could not be written to storage");
    }
}

void ZethTimerUtils::RemoveAllTimers() {
    for (ZethTimerView* view : Views()) {
        // DiscardRecord comes last because stopping and restarting write a new start into a
        // realtime view's record. After it the view's Save does nothing, so the text cleared below
        // is not refilled when the view is disabled.
        view->StopTimer();
        (void)view->RestartTimer(0);
        view->DiscardRecord();
    }
    engine::Preferences::SetString(TimersPrefsName, "");
}

}  // namespace Zeth
