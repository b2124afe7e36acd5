#pragma once

#include <cstdint>

namespace engine::detail {

// Grows whenever a setting that the interface's walk reads changes on a canvas or a canvas group
// (sorting, render mode, camera, alpha and flags) or a canvas is switched on or off: while it stays,
// together with the world's hierarchy and activation, the last walk's canvases and elements hold.
class UiChanges {
  public:
    static void Note() { ++count_; }
    [[nodiscard]] static std::uint64_t count() { return count_; }

  private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace engine::detail
