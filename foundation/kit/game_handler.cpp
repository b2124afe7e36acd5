#include "foundation/kit/game_handler.h"

#include <string>

#include "engine/platform/log.h"

namespace Zeth {

void GameHandler::Awake() {
    std::vector<ITrigger*> triggers;
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        auto* trigger = dynamic_cast<ITrigger*>(triggers_[i].Get());
        if (trigger == nullptr) {
            engine::Log::Warning("The component with index '" + std::to_string(i) +
                                 "' did not inherit the ITrigger. GameHandler doesn't handle it.");
            continue;
        }
        triggers.push_back(trigger);
    }
    countdown_.Start(triggers, [this] {
        raised_ = true;
        gameReady().Raise();
    });
}

void GameHandler::Start() {
    // Nothing to wait for: the gate opens at once rather than never, once listeners have woken.
    if (!raised_ && countdown_.pending() == 0) {
        raised_ = true;
        gameReady().Raise();
    }
}

}  // namespace Zeth
