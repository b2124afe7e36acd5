#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/serial/nrbf/written_bytes.h"
#include "farm_map/save/save_record.h"

namespace SaveSystem::detail {

// Which record classes a stream may hold.
enum class WrittenClasses : std::uint8_t {
    Any,    // any class the game reads
    Peers,  // only those of WrittenRecordClasses, which readers with the standard formatter know
};

// Writes a record graph straight to the stream, in the layout and with the ids that the document
// writer gives EncodeRecord's document, without building the document. FormatError when the graph
// contains itself or holds a record of a class that `classes` leaves out. `expectedRecords`, a
// guess of how many records the graph holds, sizes the writer's tables and stream ahead.
[[nodiscard]] engine::nrbf::WrittenBytes WriteRecordStream(const Record& root, WrittenClasses classes,
                                                           std::size_t expectedRecords = 0);

}  // namespace SaveSystem::detail
