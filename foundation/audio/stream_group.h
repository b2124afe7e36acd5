#pragma once

#include <array>
#include <string_view>

#include "engine/serial/enum_names.h"

namespace Audio {

// The audio groups a clip plays in. Append-only: scene data stores the values.
enum class StreamGroup {
    FX = 0,
    Voice = 1,
    Music = 2,
};

inline constexpr auto kStreamGroupNames = engine::MakeEnumNames<StreamGroup>({
    {StreamGroup::FX, "FX"},
    {StreamGroup::Voice, "Voice"},
    {StreamGroup::Music, "Music"},
});

// The member's name ("FX", "Voice", "Music"), as the log shows it; empty for no member.
[[nodiscard]] constexpr std::string_view StreamGroupName(StreamGroup group) {
    return kStreamGroupNames.NameOr(group, "");
}

inline constexpr std::array<StreamGroup, 3> kAllStreamGroups{StreamGroup::FX, StreamGroup::Voice,
                                                             StreamGroup::Music};

}  // namespace Audio
