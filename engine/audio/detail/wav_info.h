#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// What the header of a RIFF WAVE file tells: enough for a clip's length without decoding it.
struct WavInfo {
    int frequency = 0;  // samples per second
    int channels = 0;
    float length = 0.0f;  // s
};

// Reads the header of a WAV file's bytes; empty, with the reason in `error`, when the bytes are
// not a PCM or float WAVE stream. A data chunk cut short counts for the bytes present.
[[nodiscard]] std::optional<WavInfo> ParseWavInfo(std::string_view bytes, std::string* error);

}  // namespace engine::detail
