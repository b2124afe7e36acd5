#pragma once

#include "foundation/kit/quality_toggles_view.h"

namespace Zeth::QualitySettings {

// The frame-rate choice of the settings panel.
class FpsLimiterView final : public QualityTogglesView {
  public:
    // Stores the frame rate and applies it.
    static void OnToggleValueChanged(int value);

  private:
    [[nodiscard]] int LoadStored() const override;
    void Choose(int value) override { OnToggleValueChanged(value); }
};

}  // namespace Zeth::QualitySettings
