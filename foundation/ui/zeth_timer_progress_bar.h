#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Zeth {

// Draws a countdown's progress; the view hands it (seconds still to run, whole duration).
class ZethTimerProgressBar : public engine::Component {
  public:
    void UpdateView(std::pair<float, float> progress) { UpdateViewCore(progress); }

  protected:
    ZethTimerProgressBar() = default;

  private:
    virtual void UpdateViewCore(std::pair<float, float> progress) = 0;
};

// Fills an image as the time runs out: empty at the start, full at zero (and for no duration).
class ZethTimerProgressBarFillImage final : public ZethTimerProgressBar {
  public:
    engine::Ref<engine::Image> fillImageProgress;  // scene data

  private:
    void UpdateViewCore(std::pair<float, float> progress) override;
};

// Moves a slider from 0 to the duration as the time runs out.
class ZethTimerProgressBarSlider final : public ZethTimerProgressBar {
  public:
    engine::Ref<engine::Slider> sliderProgress;  // scene data

  private:
    void UpdateViewCore(std::pair<float, float> progress) override;
};

}  // namespace Zeth
