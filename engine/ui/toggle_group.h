#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on, at the moment each one changes; unless switching off is
// allowed, exactly one (the first, when none is on as the group starts).
class ToggleGroup final : public Component {
  public:
    [[nodiscard]] bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // --- Members; toggles join and leave as they are enabled and disabled.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Members in the order they joined. Valid until the end of the current call.
    [[nodiscard]] std::vector<Toggle*> toggles() const;

    // Switches every other member off, with or without their onValueChanged. A toggle that is not
    // a member is refused with an error.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] Toggle* GetFirstActiveToggle() const;
    // Every member off, even when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);
    // One on when one must be, and never more than one.
    void EnsureValidState();

  private:
    void OnEnable() override;
    void Start() override;

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
