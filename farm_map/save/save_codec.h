#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/nrbf/document.h"
#include "engine/serial/nrbf/written_bytes.h"
#include "farm_map/save/game_data.h"
#include "farm_map/save/save_record.h"

// The save records on the binary object format. Classes are matched by name (the library is
// ignored), members by name: an unknown member is skipped, a missing one keeps the record's default.
// Lists are the format's generic list records, enumerations their boxed form. A record reached from
// several places is one object on both sides. Every fault in a file is an engine::nrbf::FormatError.
namespace SaveSystem {

// The library our writer records for every class of the game.
inline constexpr std::string_view kSaveLibrary =
    "Hayloft, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The record graph of a document; throws FormatError for an unknown class, a member of the wrong
// type, a record that contains itself, records nested deeper than 64.
[[nodiscard]] std::shared_ptr<Record> DecodeRecord(const engine::nrbf::Document& document);
// The same graph read straight from the stream's bytes, without a document: the same records, and
// for a stream that Read or DecodeRecord refuses, the same FormatError.
[[nodiscard]] std::shared_ptr<Record> DecodeRecordBytes(std::span<const std::uint8_t> bytes);

// The document of a record graph, laid out for the standard formatter, of any class the game reads
// (so that the save tool can rebuild the saves of earlier versions). Throws FormatError when the
// graph contains itself.
[[nodiscard]] engine::nrbf::Document EncodeRecord(const Record& root);

// The file of a record graph: the same bytes as writing EncodeRecord's document, made directly.
// Throws FormatError when the graph contains itself.
[[nodiscard]] std::vector<std::uint8_t> EncodeRecordBytes(const Record& root);

// A whole save file. EncodeGameData writes only the classes of WrittenRecordClasses, so that a reader
// with the standard formatter reads every save the game writes, and throws FormatError for a record
// of another class. DecodeGameData throws FormatError also when the root is not a GameData; it reads
// straight from the bytes (the game's load), or from a document already read (the save tool), with
// the same result.
[[nodiscard]] std::vector<std::uint8_t> EncodeGameData(const GameData& data);
// EncodeGameData's bytes as the writer made them, without a copy: what the game writes to its file.
[[nodiscard]] engine::nrbf::WrittenBytes EncodeGameFile(const GameData& data);
[[nodiscard]] std::shared_ptr<GameData> DecodeGameData(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::shared_ptr<GameData> DecodeGameData(const engine::nrbf::Document& document);

}  // namespace SaveSystem
