#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/text.h"

namespace Lives {

class LivesDatabase;

// The countdown to the next life ("hh:mm:ss"), or "Full". When it runs out the finished period is
// credited and the next countdown starts while lives are still missing.
class TimerController final : public engine::Component {
  public:
    void Change();
    void StartTimer(int seconds);
    void StopTimer();

    engine::Ref<engine::Text> text;
    LivesDatabase* livesDatabase = nullptr;  // the store's; not owned

  private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Update() override;

    [[nodiscard]] LivesDatabase* Database();
    void Show(float seconds);

    engine::Subscription onChanged_;
    bool running_ = false;
    float left_ = 0.0f;
};

}  // namespace Lives
