/*
 * Ties the panel's choice to the stored preferences: a chosen count is saved and then applied, and
 * LoadStored reads the saved one back.
 */
#include "foundation/kit/v_sync_view.h"

#include "foundation/kit/quality_prefs.h"

namespace Zeth::QualitySettings {

void VSyncView::OnToggleValueChanged(int value) {
    QualityPrefs::SaveVSyncCountPrefs(value);
    QualityPrefs::SetVSyncCount(value);
}

int VSyncView::LoadStored() const {
    return QualityPrefs::LoadVSyncCountPrefs();
}

}  // namespace Zeth::QualitySettings
