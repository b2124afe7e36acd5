#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/nrbf/document.h"
#include "engine/serial/nrbf/reader.h"

namespace engine::nrbf {

// One member or element value of an indexed stream. Of the primitives only Int32, Boolean and Single
// keep their value (what the game's records hold); the others give their kind alone.
struct StreamValue {
    enum class Kind : std::uint8_t { Null, Primitive, Object };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive
    union {
        std::int32_t int32 = 0;
        bool boolean;
        float single;
        std::uint32_t object;  // Object: the entry
    };
};

// A stream checked whole as Read checks it (the same streams rejected, with the same FormatError),
// but kept flat instead of as a Document: an entry per object, its member values or elements in one
// array of small values, texts left in the bytes. For typed readers on a hot path that make their own
// records from the stream. The bytes must outlive the index.
//
//     const StreamIndex index = StreamIndex::Build(bytes);
//     for (const StreamValue& value : index.Values(index.Root())) { ... }  // in member order
class StreamIndex {
  public:
    struct Entry {
        ObjectKind kind = ObjectKind::Class;
        BinaryType elementType = BinaryType::Object;           // Array
        PrimitiveType elementPrimitive = PrimitiveType::None;  // Array of primitives
        std::int32_t fileId = 0;
        const ClassInfo* classInfo = nullptr;  // Class; owned by the index
        const StreamValue* values = nullptr;   // Class, Array: the first value
        std::size_t text = 0;                  // String: its first byte
        std::size_t length = 0;                // Class: members; Array: elements; String: bytes
    };

    // Throws FormatError where Read would, with its message.
    [[nodiscard]] static StreamIndex Build(std::span<const std::uint8_t> bytes,
                                           const ReadLimits& limits = {});
    StreamIndex(StreamIndex&&) noexcept;
    StreamIndex& operator=(StreamIndex&&) noexcept;
    ~StreamIndex();

    [[nodiscard]] std::uint32_t Root() const { return root_; }
    [[nodiscard]] const Entry& At(std::uint32_t entry) const {
        return entryChunks_[entry / kEntryChunk][entry % kEntryChunk];
    }
    [[nodiscard]] std::size_t EntryCount() const { return entryCount_; }

    // A class entry's member values in member order, or an array entry's elements (every null of
    // a null run one value). Valid as long as the index.
    [[nodiscard]] std::span<const StreamValue> Values(std::uint32_t entry) const {
        const Entry& e = At(entry);
        return {e.values, e.kind == ObjectKind::String ? 0 : e.length};
    }
    // A string entry's text (valid UTF-8).
    [[nodiscard]] std::string_view Text(std::uint32_t entry) const {
        const Entry& e = At(entry);
        return {reinterpret_cast<const char*>(bytes_.data() + e.text), e.length};
    }

  private:
    class Builder;
    StreamIndex();

    std::span<const std::uint8_t> bytes_;
    // Entries and values in chunks that never move and stay small enough for the allocator to
    // reuse from one read to the next (one large block would go back to the system each time, and
    // its pages fault in again). An object's values are contiguous in one chunk.
    static constexpr std::size_t kEntryChunk = 1024;
    static constexpr std::size_t kValueChunk = 4096;
    std::vector<std::unique_ptr<Entry[]>> entryChunks_;
    std::size_t entryCount_ = 0;
    std::vector<std::unique_ptr<StreamValue[]>> valueChunks_;
    StreamValue* nextValue_ = nullptr;
    std::size_t valueRoom_ = 0;
    std::vector<std::shared_ptr<const ClassInfo>> classes_;
    std::uint32_t root_ = 0;
};

}  // namespace engine::nrbf
