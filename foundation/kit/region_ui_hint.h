#pragma once

#include "engine/core/component.h"

// Marks the hint of a region label in the scene; it has no behaviour.
class RegionUIHint final : public engine::Component {};
