/*
 * Linear searches over small tables, returning a pointer into the caller's vector, or null when
 * nothing matches or the table is empty.
 */
#include "foundation/kit/animation_tables.h"

#include <algorithm>

namespace Animations {

const AnimationsList* FindRow(const std::vector<AnimationsList>& rows, AnimationNames name) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [name](const AnimationsList& row) { return row.name == name; });
    return found != rows.end() ? &*found : nullptr;
}

// Goes from a skeleton's animation back to its row. If two rows share one animation, the earlier
// row answers for both, so its name decides which completion rule applies.
const AnimationsList* FindRow(const std::vector<AnimationsList>& rows, std::string_view animation) {
    const auto found = std::find_if(rows.begin(), rows.end(), [animation](const AnimationsList& row) {
        return row.animation == animation;
    });
    return found != rows.end() ? &*found : nullptr;
}

const CompleteAnimationsList* FindRule(const std::vector<CompleteAnimationsList>& rules,
                                       AnimationNames name) {
    const auto found = std::find_if(rules.begin(), rules.end(),
                                    [name](const CompleteAnimationsList& rule) { return rule.name == name; });
    return found != rules.end() ? &*found : nullptr;
}

}  // namespace Animations
