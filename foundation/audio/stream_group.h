#pragma once

#include <array>
#include <string_view>

namespace Audio {

// The audio groups a clip plays in. Append-only: scene data stores the values.
enum class StreamGroup {
    FX = 0,
    Voice = 1,
    Music = 2,
};

// The member's name ("FX", "Voice", "Music"), as the log shows it.
[[nodiscard]] constexpr std::string_view StreamGroupName(StreamGroup group) {
    switch (group) {
        case StreamGroup::FX:
            return "FX";
        case StreamGroup::Voice:
            return "Voice";
        case StreamGroup::Music:
            return "Music";
    }
    return "";
}

inline constexpr std::array<StreamGroup, 3> kAllStreamGroups{StreamGroup::FX, StreamGroup::Voice,
                                                             StreamGroup::Music};

}  // namespace Audio
