/*
 * Makes integer seeds from three sources: secure random bytes, the wall clock, and a steady clock
 * mixed with a new unique id. Each call reads its source afresh and keeps no state between calls.
 */
#include "foundation/kit/random_seed.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/crypto_random.h"
#include "engine/platform/guid.h"

namespace Zeth {

int RandomSeed::Crypto() {
    std::array<std::byte, 4> bytes{};
    engine::CryptoRandom::Fill(bytes);
    // Each byte is widened to unsigned before its shift, so the last one may reach the sign bit:
    // bytes 01 00 00 80 give 0x80000001, returned as -2147483647.
    const std::uint32_t value =
        std::to_integer<std::uint32_t>(bytes[0]) | (std::to_integer<std::uint32_t>(bytes[1]) << 8) |
        (std::to_integer<std::uint32_t>(bytes[2]) << 16) | (std::to_integer<std::uint32_t>(bytes[3]) << 24);
    return static_cast<int>(value);
}

int RandomSeed::Time() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<int>(std::hash<long long>{}(static_cast<long long>(ticks)));
}

int RandomSeed::Guid() {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    const std::size_t hash = std::hash<std::string>{}(engine::Guid::NewGuid().ToString());
    // Both values are cut to their low 32 bits before the XOR.
    return static_cast<int>(static_cast<std::uint32_t>(millis) ^ static_cast<std::uint32_t>(hash));
}

}  // namespace Zeth
