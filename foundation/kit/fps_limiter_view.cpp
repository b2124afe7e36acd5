/*
 * Stores the chosen frame rate before applying it; LoadStored hands the stored one back to the
 * base class.
 */
#include "foundation/kit/fps_limiter_view.h"

#include "foundation/kit/quality_prefs.h"

namespace Zeth::QualitySettings {

void FpsLimiterView::OnToggleValueChanged(int value) {
    QualityPrefs::SaveTargetFrameRatePrefs(value);
    QualityPrefs::SetTargetFrameRate(value);
}

int FpsLimiterView::LoadStored() const {
    return QualityPrefs::LoadTargetFrameRatePrefs();
}

}  // namespace Zeth::QualitySettings
