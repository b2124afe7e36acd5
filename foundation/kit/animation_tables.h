#pragma once

#include <string_view>
#include <vector>

#include "foundation/kit/animation_names.h"

namespace Animations {

// Lookups in an animated object's table and completion rules; each takes the first match. The
// pointers are valid until the table changes.
[[nodiscard]] const AnimationsList* FindRow(const std::vector<AnimationsList>& rows, AnimationNames name);
// The row whose skeletal animation is `animation`.
[[nodiscard]] const AnimationsList* FindRow(const std::vector<AnimationsList>& rows,
                                            std::string_view animation);
[[nodiscard]] const CompleteAnimationsList* FindRule(const std::vector<CompleteAnimationsList>& rules,
                                                     AnimationNames name);

}  // namespace Animations
