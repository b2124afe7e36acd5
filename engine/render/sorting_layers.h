#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's sorting layers, back to front: renderers and canvases on a later layer draw over those
// on an earlier one, whatever their order in layer. "Default" is always in the list (first unless
// placed elsewhere). A renderer naming a layer that is not in the list draws on "Default", with one
// warning per name.
class SortingLayers {
  public:
    static constexpr const char* kDefault = "Default";

    // Replaces the list; "Default" is put first when missing. Duplicates keep their first place.
    static void SetLayers(std::vector<std::string> backToFront);
    [[nodiscard]] static const std::vector<std::string>& layers();
    // Grows with every SetLayers: places found by IndexOf hold while it stays.
    [[nodiscard]] static std::uint64_t generation();
    // The layer's place in the list, or that of "Default" for an unknown name.
    [[nodiscard]] static int IndexOf(std::string_view name);
    // The name at that place; "Default" when out of range.
    [[nodiscard]] static const std::string& NameOf(int index);
    // Whether the name is in the list.
    [[nodiscard]] static bool Contains(std::string_view name);
};

}  // namespace engine
