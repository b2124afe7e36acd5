#pragma once

#include <cstdint>
#include <vector>

#include "farm_map/save/save_record.h"

namespace SaveSystem::detail {

// Writes a record graph straight to the stream, in the layout and with the ids that the document
// writer gives EncodeRecord's document, without building the document. FormatError when the graph
// contains itself.
[[nodiscard]] std::vector<std::uint8_t> WriteRecordStream(const Record& root);

}  // namespace SaveSystem::detail
