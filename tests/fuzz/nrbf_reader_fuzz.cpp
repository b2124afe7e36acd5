// Feeds arbitrary bytes to the stream reader and the save records on top of it. Whatever the reader
// accepts must write and read back; whatever the records accept must write again. The game's own
// reader, straight from the bytes, must make the same records or refuse with the same error.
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
    std::shared_ptr<SaveSystem::Record> record;
    if (document) {
        try {
            record = SaveSystem::DecodeRecord(*document);
        } catch (const nrbf::FormatError& e) {
            error = e.what();
        }
    }
    std::string directError;
    std::shared_ptr<SaveSystem::Record> direct;
    try {
        direct = SaveSystem::DecodeRecordBytes(std::span(data, size));
    } catch (const nrbf::FormatError& e) {
        directError = e.what();
    }
    if (record ? !direct || SaveSystem::EncodeRecordBytes(*record) != SaveSystem::EncodeRecordBytes(*direct)
               : direct || directError != error) {
        std::abort();  // the two readers disagree
    }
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
    if (!record) {
        return 0;
    }
    const std::vector<std::uint8_t> rewritten = nrbf::Write(SaveSystem::EncodeRecord(*record));
    if (SaveSystem::EncodeRecordBytes(*record) != rewritten) {
        std::abort();  // the direct writer must lay records out as the document writer does
    }
    (void)SaveSystem::DecodeRecord(nrbf::Read(rewritten));
    return 0;
}
