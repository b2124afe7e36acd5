/*
 * Walks the chunks of a RIFF file from byte 12 until it reaches the data chunk, whose size and the
 * format chunk before it give the length. The samples themselves are not looked at.
 */
#include "engine/audio/detail/wav_info.h"

#include <algorithm>
#include <cstdint>

namespace engine::detail {
namespace {

// Little-endian: the bytes 44 AC 00 00 give 0xAC44, or 44100. The caller makes sure that four
// bytes are there.
std::uint32_t ReadU32(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

std::uint16_t ReadU16(std::string_view bytes, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

std::optional<WavInfo> ParseWavInfo(std::string_view bytes, std::string* error) {
    auto fail = [&](const char* reason) -> std::optional<WavInfo> {
        if (error != nullptr) {
            *error = reason;
        }
        return std::nullopt;
    };
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return fail("not a RIFF WAVE file");
    }
    std::optional<WavInfo> info;
    std::uint16_t blockAlign = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        // Held in 64 bits so that adding a size near the 32-bit limit to the offset cannot wrap
        // and send the walk backwards.
        const std::uint64_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) {
                return fail("the format chunk is too short");
            }
            const std::uint16_t format = ReadU16(bytes, body);
            if (format != kFormatPcm && format != kFormatFloat && format != kFormatExtensible) {
                return fail("the samples are compressed");
            }
            info.emplace();
            info->channels = ReadU16(bytes, body + 2);
            info->frequency = static_cast<int>(ReadU32(bytes, body + 4));
            blockAlign = ReadU16(bytes, body + 12);
            // Rates too big for int have turned negative by now and are refused too. The zero
            // checks protect the divisions by blockAlign and frequency below.
            if (info->channels == 0 || info->frequency <= 0 || blockAlign == 0) {
                return fail("the format chunk gives no channels, rate or frame size");
            }
        } else if (id == "data") {
            if (!info) {
                return fail("the data chunk comes before the format chunk");
            }
            // For example, 176400 bytes in frames of 4 are 44100 frames, which at 44100 Hz last 1
            // s. A partial last frame is dropped.
            const std::uint64_t present = std::min<std::uint64_t>(size, bytes.size() - body);
            const std::uint64_t frames = present / blockAlign;
            info->length = static_cast<float>(static_cast<double>(frames) / info->frequency);
            return info;
        }
        // Chunks are padded to an even size.
        at = static_cast<size_t>(std::min<std::uint64_t>(body + size + (size & 1), bytes.size()));
    }
    return fail(info ? "there is no data chunk" : "there is no format chunk");
}

}  // namespace engine::detail
