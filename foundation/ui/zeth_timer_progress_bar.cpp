#include "foundation/ui/zeth_timer_progress_bar.h"

#include <algorithm>

namespace Zeth {

void ZethTimerProgressBarFillImage::UpdateViewCore(std::pair<float, float> progress) {
    engine::Image* image = fillImageProgress.Get();
    if (image == nullptr) {
        return;
    }
    const auto [current, total] = progress;
    // Nothing to count down counts as done, rather than a fill of NaN.
    image->SetFillAmount(total > 0.0f ? 1.0f - std::clamp(current / total, 0.0f, 1.0f) : 1.0f);
}

void ZethTimerProgressBarSlider::UpdateViewCore(std::pair<float, float> progress) {
    engine::Slider* slider = sliderProgress.Get();
    if (slider == nullptr) {
        return;
    }
    const auto [current, total] = progress;
    slider->SetMaxValue(total);
    slider->SetValue(total - current);
}

}  // namespace Zeth
