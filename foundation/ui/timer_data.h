#pragma once

#include <string>
#include <vector>

#include "engine/serial/json_record.h"

namespace Zeth {

// One realtime countdown as "realtime_timers" keeps it.
struct TimerData {
    int timerIndex = 0;            // the view's uniqIndex
    std::string startDateTimeStr;  // local start, "MM/dd/yyyy HH:mm:ss"; empty until started
    int timerSeconds = 0;          // the duration
    bool dataIsReady = false;      // a start has been set
};
HAYLOFT_JSON_RECORD(TimerData, timerIndex, startDateTimeStr, timerSeconds, dataIsReady)

// The stored root: at most one record per timerIndex, in insertion order.
struct TimersSave {
    std::vector<TimerData> timersData;
};
HAYLOFT_JSON_RECORD(TimersSave, timersData)

}  // namespace Zeth
