#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf/document.h"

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
    void Reserve(std::size_t bytes);

    // Writes the library record the first time a name is given, under `newId`; later calls return the
    // id it got.
    std::int32_t Library(const std::string& name, std::int32_t newId);
    [[nodiscard]] bool HasLibrary(const std::string& name) const;
    // Moves what a part writer wrote to the end of this one.
    void Append(StreamWriter& part);

    // A class record with its member names and types; every library it names must be known.
    void ClassHeader(std::int32_t id, const ClassInfo& info);
    void ClassWithId(std::int32_t id, std::int32_t metadataId);
    void StringRecord(std::int32_t id, std::string_view text);
    void Reference(std::int32_t id);
    void Null();
    void NullRun(std::size_t count);  // one, up to 255, or more nulls in an array
    // A primitive where an object is declared.
    void PrimitiveTyped(const Value& value);
    void ArraySinglePrimitive(std::int32_t id, std::int32_t length, PrimitiveType element);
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
        // Inline, a store of its own: a farm's save writes some hundred thousand of them. The
        // format and the host are little-endian.
        Room(sizeof(T));
        std::memcpy(Data() + length_, &value, sizeof(T));
        length_ += sizeof(T);
    }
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
