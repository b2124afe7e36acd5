/*
 * Passes on a UI toggle's change as an integer value. OnEnable subscribes and OnDisable drops the
 * subscription, so changes made while disabled go unreported.
 */
#include "foundation/kit/toggle_value.h"

#include "engine/core/game_object.h"

namespace Zeth::QualitySettings {

void ToggleValue::Awake() {
    // A toggle set beforehand wins over the one on its own object.
    if (!toggle_) {
        toggle_ = GetComponent<engine::Toggle>();
    }
}

void ToggleValue::OnEnable() {
    if (engine::Toggle* toggle = toggle_.Get()) {
        onToggle_ = toggle->onValueChanged().Subscribe([this](bool isOn) { OnToggleValueChanged(isOn); });
    }
}

void ToggleValue::MarkIsOn(bool v) {
    if (engine::Toggle* toggle = toggle_.Get()) {
        toggle->SetIsOn(v);
    }
}

void ToggleValue::OnToggleValueChanged(bool isOn) {
    if (isOn) {
        toggleValueChanged_.Raise(value_);
    }
}

}  // namespace Zeth::QualitySettings
