#pragma once

namespace Zeth {

// Seeds for the kit's generators.
class RandomSeed {
  public:
    // Four bytes of the platform's secure source, read as a little-endian signed integer.
    [[nodiscard]] static int Crypto();
    // A hash of the current UTC time.
    [[nodiscard]] static int Time();
    // The millisecond tick count XOR the hash of a new unique id.
    [[nodiscard]] static int Guid();
};

}  // namespace Zeth
