#pragma once

#include "engine/core/component.h"

namespace Analytics {

// Measures the current stretch in the foreground, on game time, and stores its whole seconds under
// "seconds_in_game" when the application loses focus. A stretch begins when the component is
// created and whenever the application resumes from a pause.
class Statistics final : public engine::Component {
  public:
    void StartSession();
    void EndSession();

    [[nodiscard]] int seconds() const { return _seconds; }

  private:
    void Awake() override { StartSession(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

    int _seconds = 0;               // s, the last measured stretch
    float timeSessionStart = 0.0f;  // s, game time at the start of the stretch
};

}  // namespace Analytics
