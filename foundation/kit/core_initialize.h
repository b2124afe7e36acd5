#pragma once

#include "engine/core/application.h"
#include "engine/core/component.h"

namespace Zeth::QualitySettings {

// Switches the platform's sustained-performance mode on when it starts.
class CoreInitialize final : public engine::Component {
  private:
    void Start() override { engine::Application::SetSustainedPerformanceMode(true); }
};

// Switches it off when disabled (with its scene).
class CoreDestructor final : public engine::Component {
  private:
    void OnDisable() override { engine::Application::SetSustainedPerformanceMode(false); }
};

}  // namespace Zeth::QualitySettings
