#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

namespace engine {

// Where random bytes come from.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual void Fill(std::span<std::byte> out) = 0;
};

// The operating system's cryptographic source (getrandom).
class SystemByteSource final : public ByteSource {
  public:
    void Fill(std::span<std::byte> out) override;
};

// A repeatable stand-in for tests, so that ids and seeds drawn from the secure source are fixed.
// Not secure.
class SeededByteSource final : public ByteSource {
  public:
    explicit SeededByteSource(std::uint64_t seed) : engine_(seed) {}
    void Fill(std::span<std::byte> out) override;

  private:
    std::mt19937_64 engine_;
};

// The cryptographic random source of the current world (the system's unless a test replaced it);
// with no world, the system's.
class CryptoRandom {
  public:
    static void Fill(std::span<std::byte> out);
    [[nodiscard]] static std::uint32_t NextUInt32();
};

}  // namespace engine
