#pragma once

#include "foundation/kit/quality_toggles_view.h"

namespace Zeth::QualitySettings {

// The vertical-sync choice of the settings panel.
class VSyncView final : public QualityTogglesView {
  public:
    // Stores the vertical-sync count and applies it.
    static void OnToggleValueChanged(int value);

  private:
    [[nodiscard]] int LoadStored() const override;
    void Choose(int value) override { OnToggleValueChanged(value); }
};

}  // namespace Zeth::QualitySettings
