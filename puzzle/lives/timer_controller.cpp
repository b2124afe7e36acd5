/*
 * Counts down in frame time between visits to the lives database, which stays the source of the
 * remaining seconds. Change is the hub: it shows "Full" or asks the database for seconds, and
 * StartTimer then arms the countdown that Update runs down until it calls Change again. A running
 * countdown refuses a new value, so it has to be stopped before a fresh one can take hold.
 */
#include "puzzle/lives/timer_controller.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "foundation/kit/persistable_so.h"
#include "puzzle/lives/lives_database.h"

namespace Lives {

LivesDatabase* TimerController::Database() {
    if (livesDatabase == nullptr) {
        if (const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance()) {
            livesDatabase = store->livesDatabase;
        }
    }
    return livesDatabase;
}

void TimerController::Start() {
    Change();
}

void TimerController::OnEnable() {
    onChanged_ = LivesDatabase::OnChangedLives().Subscribe([this] { Change(); });
}

void TimerController::OnDisable() {
    onChanged_.Reset();
    StopTimer();
}

void TimerController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Change();
    } else {
        // Stopping here lets the Change on return take fresh seconds; StartTimer would ignore them
        // while running_ is still set.
        StopTimer();
    }
}

void TimerController::Change() {
    LivesDatabase* lives = Database();
    if (lives == nullptr) {
        return;
    }
    if (lives->currentCountLives >= lives->maxCountLives) {
        StopTimer();
        if (engine::Text* label = text.Get()) {
            label->SetText("Full");
        }
        return;
    }
    lives->CheckTimer([this](int seconds) { StartTimer(seconds); });
}

void TimerController::StartTimer(int seconds) {
    if (seconds < 0 || running_) {
        return;
    }
    engine::Log::Info("StartTimer" + std::to_string(seconds));
    running_ = true;
    left_ = static_cast<float>(seconds);
    Show(left_);
}

void TimerController::StopTimer() {
    running_ = false;
}

void TimerController::Show(float seconds) {
    engine::Text* label = text.Get();
    if (label == nullptr) {
        return;
    }
    // Rounding up keeps a started second on show until it has passed: 3725.2 becomes 3726 and
    // shows 01:02:06.
    const int total = static_cast<int>(std::ceil(std::max(0.0f, seconds)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
    label->SetText(buffer);
}

void TimerController::Update() {
    if (!running_) {
        return;
    }
    if (left_ <= 0.0f) {
        // Cleared before Change, or StartTimer would refuse the next period.
        running_ = false;
        Change();
        return;
    }
    left_ -= engine::Time::deltaTime();
    Show(left_);
}

}  // namespace Lives
