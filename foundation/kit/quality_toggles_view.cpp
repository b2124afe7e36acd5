#include "foundation/kit/quality_toggles_view.h"

namespace Zeth::QualitySettings {

void QualityTogglesView::OnEnable() {
    const int stored = LoadStored();
    engine::ToggleGroup* group = toggleGroup_.Get();
    engine::Toggle* matching = nullptr;
    engine::Toggle* first = nullptr;
    for (const engine::Ref<ToggleValue>& entry : toggles_) {
        ToggleValue* toggleValue = entry.Get();
        engine::Toggle* toggle = toggleValue == nullptr ? nullptr : toggleValue->ToggleOriginal();
        if (toggle == nullptr) {
            continue;
        }
        const bool isStored = toggleValue->Value() == stored;
        toggleValue->MarkIsOn(isStored);
        if (isStored && matching == nullptr) {
            matching = toggle;
        }
        if (first == nullptr) {
            first = toggle;
        }
        if (group != nullptr) {
            toggle->SetGroup(group);
        }
    }
    // A stored value no toggle carries shows the first toggle on, as the group is told, so that
    // the panel and the group agree; nothing is stored until the player chooses.
    if (matching == nullptr && first != nullptr) {
        first->SetIsOnWithoutNotify(true);
        matching = first;
    }
    if (group != nullptr && matching != nullptr) {
        group->NotifyToggleOn(*matching, false);
    }
    // Only now, so that showing the panel stores nothing.
    subscriptions_.clear();
    for (const engine::Ref<ToggleValue>& entry : toggles_) {
        if (ToggleValue* toggleValue = entry.Get()) {
            subscriptions_.push_back(
                toggleValue->ToggleValueChanged().Subscribe([this](int value) { Choose(value); }));
        }
    }
}

}  // namespace Zeth::QualitySettings
