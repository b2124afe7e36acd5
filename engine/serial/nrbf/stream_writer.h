#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf/document.h"
#include "engine/serial/nrbf/written_bytes.h"

namespace engine::nrbf {

// The record-level encoding of a stream: each call appends one record, or one part of a record, in
// the format's layout. Callers decide the order and the ids; Write (the document writer) and the save
// records' direct writer are built on it.
class StreamWriter {
  public:
    StreamWriter() = default;
    // A writer for a part of the stream that is put in place later (Append): it knows the same
    // libraries as `librariesOf`, which must outlive it.
    explicit StreamWriter(StreamWriter& librariesOf) : libraries_(librariesOf.libraries_) {}
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    void Header();  // root 1, no headers, version 1.0
    void End();     // the message end
    [[nodiscard]] std::vector<std::uint8_t> Take();
    [[nodiscard]] WrittenBytes TakeWritten();  // the same bytes, without a copy
    void Reserve(std::size_t bytes);

    // Writes the library record the first time a name is given, under `newId`; later calls return the
    // id it got.
    std::int32_t Library(const std::string& name, std::int32_t newId);
    [[nodiscard]] bool HasLibrary(const std::string& name) const;
    // Moves what a part writer wrote to the end of this one.
    void Append(StreamWriter& part);

    // A class record with its member names and types; every library it names must be known.
    void ClassHeader(std::int32_t id, const ClassInfo& info);
    // The records a save writes for nearly every field, inline and each stored in one go.
    void ClassWithId(std::int32_t id, std::int32_t metadataId) {
        std::uint8_t* at = Claim(9);
        at[0] = static_cast<std::uint8_t>(RecordType::ClassWithId);
        Store(at + 1, id);
        Store(at + 5, metadataId);
    }
    // A boxed value of a class with a single int member (an enumeration), its class already written.
    void BoxedInt32(std::int32_t id, std::int32_t metadataId, std::int32_t value) {
        std::uint8_t* at = Claim(13);
        at[0] = static_cast<std::uint8_t>(RecordType::ClassWithId);
        Store(at + 1, id);
        Store(at + 5, metadataId);
        Store(at + 9, value);
    }
    void StringRecord(std::int32_t id, std::string_view text) {
        if (text.size() >= 0x80) {
            LongStringRecord(id, text);
            return;
        }
        std::uint8_t* at = Claim(6 + text.size());
        at[0] = static_cast<std::uint8_t>(RecordType::BinaryObjectString);
        Store(at + 1, id);
        at[5] = static_cast<std::uint8_t>(text.size());
        std::memcpy(at + 6, text.data(), text.size());
    }
    void Reference(std::int32_t id) {
        std::uint8_t* at = Claim(5);
        at[0] = static_cast<std::uint8_t>(RecordType::MemberReference);
        Store(at + 1, id);
    }
    void Null() { Byte(RecordType::ObjectNull); }
    void NullRun(std::size_t count);  // one, up to 255, or more nulls in an array
    // A primitive where an object is declared.
    void PrimitiveTyped(const Value& value);
    void ArraySinglePrimitive(std::int32_t id, std::int32_t length, PrimitiveType element) {
        std::uint8_t* at = Claim(10);
        at[0] = static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive);
        Store(at + 1, id);
        Store(at + 5, length);
        at[9] = static_cast<std::uint8_t>(element);
    }
    // An array of int32 values, with its record.
    void Int32Array(std::int32_t id, std::span<const std::int32_t> values) {
        ArrayOfFixed(id, values, PrimitiveType::Int32);
    }
    void FloatArray(std::int32_t id, std::span<const float> values) {
        ArrayOfFixed(id, values, PrimitiveType::Single);
    }
    void ArraySingle(RecordType type, std::int32_t id, std::int32_t length);  // of objects or strings
    void BinaryArray(std::int32_t id, const ArrayShape& shape, std::int32_t length);

    // A raw value of a member or element declared primitive; FormatError when it is of another kind.
    void Primitive(const Value& value, PrimitiveType type);
    void Int32(std::int32_t value) { Fixed(value); }
    void Float(float value) { Fixed(value); }
    void Bool(bool value) { Byte(static_cast<std::uint8_t>(value ? 1 : 0)); }

  private:
    void Byte(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Byte(std::uint8_t b) {
        Room(1);
        buffer_[length_++] = b;
    }
    void Bytes(const void* bytes, std::size_t count);
    template <class T>
    void Fixed(T value) {
        // Inline: a farm's save writes some hundred thousand of them.
        Store(Claim(sizeof(T)), value);
    }
    // Room for `count` bytes at the end, counted as written; the caller stores all of them.
    std::uint8_t* Claim(std::size_t count) {
        Room(count);
        std::uint8_t* at = Data() + length_;
        length_ += count;
        return at;
    }
    // The format and the host are little-endian.
    template <class T>
    static void Store(std::uint8_t* at, T value) {
        std::memcpy(at, &value, sizeof(T));
    }
    template <class T>
    void ArrayOfFixed(std::int32_t id, std::span<const T> values, PrimitiveType element) {
        ArraySinglePrimitive(id, static_cast<std::int32_t>(values.size()), element);
        if (!values.empty()) {
            std::memcpy(Claim(values.size_bytes()), values.data(), values.size_bytes());
        }
    }
    void LongStringRecord(std::int32_t id, std::string_view text);
    void String(std::string_view text);
    void Utf8(char32_t code);
    void TypeExtra(const MemberType& type);
    [[nodiscard]] std::int32_t LibraryId(const std::string& name) const;
    std::uint8_t* Data() { return buffer_.get(); }
    void Room(std::size_t count) {
        if (capacity_ - length_ < count) {
            Grow(count);
        }
    }
    void Grow(std::size_t count);

    // Bytes left as they are when made: most of what is reserved ahead of a whole save is never
    // written, and zeroing it cost more than the writing.
    std::unique_ptr<std::uint8_t[]> buffer_;  // grown by doubling; the first length_ bytes are written
    std::size_t capacity_ = 0;
    std::size_t length_ = 0;
    std::unordered_map<std::string, std::int32_t> ownLibraries_;
    std::unordered_map<std::string, std::int32_t>* libraries_ = &ownLibraries_;
};

}  // namespace engine::nrbf
