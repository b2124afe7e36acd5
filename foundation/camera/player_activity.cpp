/*
 * Raises one per-world activity event, either at once or through a shared countdown that runs down
 * only while the throttled call is being made.
 */
#include "foundation/camera/player_activity.h"

#include "engine/core/per_world.h"
#include "engine/time/time.h"

namespace Zeth {

engine::Event<>& PlayerActivity::playerActive() {
    static engine::PerWorld<engine::Event<>> event("PlayerActive");
    return *event;
}

void PlayerActivity::OnPlayerActive() {
    playerActive().Raise();
}

void PlayerActivity::OnPlayerActiveLimit() {
    *_limitTime -= engine::Time::deltaTime();
    if (*_limitTime > 0.0f) {
        return;
    }
    *_limitTime = LimitTime;
    playerActive().Raise();
}

}  // namespace Zeth
