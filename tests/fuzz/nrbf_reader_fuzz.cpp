// Feeds arbitrary bytes to the stream reader and the save records on top of it. Whatever the reader
// accepts must write and read back; whatever the records accept must write again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"
#include "farm_map/save/save_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace nrbf = engine::nrbf;
    std::string error;
    try {
        (void)nrbf::ReadLeadingString(std::span(data, size));  // the data-asset files
    } catch (const nrbf::FormatError&) {
    }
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
    std::shared_ptr<SaveSystem::Record> record;
    try {
        record = SaveSystem::DecodeRecord(*document);
    } catch (const nrbf::FormatError&) {
        return 0;
    }
    const std::vector<std::uint8_t> rewritten = nrbf::Write(SaveSystem::EncodeRecord(*record));
    if (SaveSystem::EncodeRecordBytes(*record) != rewritten) {
        std::abort();  // the direct writer must lay records out as the document writer does
    }
    (void)SaveSystem::DecodeRecord(nrbf::Read(rewritten));
    return 0;
}
