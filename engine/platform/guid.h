#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// A globally unique identifier (random, version 4).
class Guid {
  public:
    // From the cryptographic source of the current world.
    [[nodiscard]] static Guid NewGuid();

    // Lower-case "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", y one of 8, 9, a, b.
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
    bool operator==(const Guid&) const = default;

  private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace engine
