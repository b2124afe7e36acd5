#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serial/nrbf/document.h"

namespace engine::nrbf {

// Writes a document as the standard formatter lays a graph out: the header naming the root as 1, the
// root's record first, each library just before the first record that names it, objects of a class
// written as references and queued in the order they are first met, strings in place at their first
// use and referenced afterwards, boxed values in place with negative ids, a class's second object as a
// ClassWithId record, runs of nulls in arrays folded, and the message end. Ids are numbered afresh.
// Throws FormatError when the document cannot be written (a value that contradicts its declared type,
// boxed values nested too deeply).
[[nodiscard]] std::vector<std::uint8_t> Write(const Document& document);

// The stream of a single string record: what the persisted data-asset files hold.
[[nodiscard]] std::vector<std::uint8_t> WriteString(std::string_view text);

}  // namespace engine::nrbf
