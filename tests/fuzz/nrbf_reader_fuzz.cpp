// Feeds arbitrary bytes to the stream reader. Whatever it accepts must write and read back.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace nrbf = engine::nrbf;
    std::string error;
    const auto document = nrbf::TryRead(std::span(data, size), &error);
    if (!document) {
        return 0;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = nrbf::Write(*document);
    } catch (const nrbf::FormatError&) {
        return 0;  // boxed values nested past the writer's limit
    }
    if (!nrbf::TryRead(bytes, &error)) {
        std::abort();  // our own output must always read back
    }
    return 0;
}
