#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/serial/nrbf/document.h"

namespace engine::nrbf {

struct ReadLimits {
    int maxDepth = 64;  // records nested inside one another's members
    // Array elements allowed per byte of input: null runs let a few bytes stand for many elements.
    std::size_t elementsPerByte = 16;
    std::size_t elementSlack = 65536;
};

// Reads one stream: header, records, message end; bytes after the end are ignored. References are
// resolved after the whole stream is read, so forward references work and a shared object stays one
// object. Anything else is a FormatError naming what is wrong and where: a truncated stream, a count
// larger than the bytes left, an unknown or unsupported record, a duplicate id, a dangling reference,
// a value whose kind contradicts its declared type, nesting deeper than the limit.
[[nodiscard]] Document Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

// As Read, without throwing: the document, or nothing with the reason in *error.
[[nodiscard]] std::optional<Document> TryRead(std::span<const std::uint8_t> bytes, std::string* error,
                                              const ReadLimits& limits = {});

// The text of a stream whose first record after the header is a string, as the data-asset files
// hold; whatever follows that record is ignored. FormatError for any other first record, a stream
// cut short, a length past the end or text that is not UTF-8.
[[nodiscard]] std::string ReadLeadingString(std::span<const std::uint8_t> bytes);

}  // namespace engine::nrbf
