/*
 * Holds an on/off state and settles each change with an optional group before showing the graphic
 * and reporting. The toggle is a member of its group only while enabled, and the group calls back
 * into Set on the other members when one goes on. The graphic's enabled flag follows the state.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::OnEnable() {
    JoinGroup();
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // Only the membership ends here: group_ is kept, so that OnEnable can join again.
    if (ToggleGroup* group = group_.Get()) {
        group->UnregisterToggle(*this);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) {
        old->UnregisterToggle(*this);
    }
    group_ = group;
    if (isActiveAndEnabled()) {
        JoinGroup();
    }
}

void Toggle::JoinGroup() {
    ToggleGroup* group = group_.Get();
    if (group == nullptr) {
        return;
    }
    // Registering comes first, as NotifyToggleOn refuses a toggle that is not a member.
    group->RegisterToggle(*this);
    if (isOn_) {
        group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) {
        return;
    }
    const bool before = isOn_;
    // The state is stored before the group is asked. The others, switched off from NotifyToggleOn,
    // then find this one on and may go off themselves.
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    if (group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on stays on unless the group allows none.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    // Switching off the one toggle a group must keep on changes nothing, so reports nothing.
    if (notify && isOn_ != before) {
        onValueChanged_.Raise(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

}  // namespace engine
