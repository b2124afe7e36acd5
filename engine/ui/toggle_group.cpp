/*
 * Keeps an ordered list of toggles and switches members off or on so that the group's rule holds.
 * A toggle going on calls NotifyToggleOn, which calls back into the setters of the others; each of
 * those asks AnyTogglesOn and allowSwitchOff before it may stay off. EnsureValidState applies the
 * rule to the whole group at once, when the group is enabled and again at Start.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end()) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, Ref<Toggle>(&toggle));
}

// Builds a new list on each call, so a handler that makes a toggle join or leave does not alter
// the list a caller is looping over.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (Toggle* t = toggle.Get()) {
            live.push_back(t);
        }
    }
    return live;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end()) {
        Log::Error("Toggle '" + toggle.name() + "' is not part of the toggle group '" + name() + "'");
        return;
    }
    for (Toggle* other : toggles()) {
        if (other == &toggle) {
            continue;
        }
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : toggles()) {
        if (toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Without this the last member on would turn itself back on in Toggle::Set, since no other is
    // on and the group forbids that.
    allowSwitchOff_ = true;
    for (Toggle* toggle : toggles()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    const auto members = toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !members.empty()) {
        members.front()->SetIsOn(true);
    }
    const auto on = ActiveToggles();
    // The first in joining order wins: with the second and fourth members on, the fourth goes off.
    for (size_t i = 1; i < on.size(); ++i) {
        on[i]->SetIsOn(false);
    }
}

}  // namespace engine
