/*
 * Encodes a stream by appending to one byte buffer: the record calls are put together from small
 * writes of bytes, fixed-size values and length-prefixed strings, which make room first and then
 * advance length_. The map of libraries may be shared between a writer and its part writers, and a
 * library must have gone through Library before a class header or array names it. The order of
 * records is otherwise unchecked: the caller writes the header first and the end last, then takes
 * the buffer.
 */
#include "engine/serial/nrbf/stream_writer.h"

#include <algorithm>
#include <cstring>

namespace engine::nrbf {

// The root id is fixed at 1 here, so the caller must give its root object that id.
void StreamWriter::Header() {
    Byte(RecordType::SerializedStreamHeader);
    Int32(1);
    Int32(-1);
    Int32(1);
    Int32(0);
}

void StreamWriter::End() {
    Byte(RecordType::MessageEnd);
}

std::vector<std::uint8_t> StreamWriter::Take() {
    return TakeWritten().ToVector();
}

WrittenBytes StreamWriter::TakeWritten() {
    WrittenBytes bytes(std::move(buffer_), length_);
    // The buffer has been moved away, so the capacity must drop to 0 for the next write to
    // allocate instead of storing through null.
    capacity_ = 0;
    length_ = 0;
    return bytes;
}

// Counts from the current end, not from the start of the buffer; the length stays as it is.
void StreamWriter::Reserve(std::size_t bytes) {
    Room(bytes);
}

void StreamWriter::Grow(std::size_t count) {
    // Doubling keeps the copying cheap over many small appends, and the second term covers one
    // large request: with capacity 16, length 10 and count 40 the result is 50, not 32.
    const std::size_t capacity = std::max(capacity_ * 2, length_ + count);
    std::unique_ptr<std::uint8_t[]> bigger(new std::uint8_t[capacity]);  // not zeroed, on purpose
    if (length_ > 0) {
        std::memcpy(bigger.get(), buffer_.get(), length_);
    }
    buffer_ = std::move(bigger);
    capacity_ = capacity;
}

// The source must not lie in this writer's own buffer, which Room may replace before the copy.
void StreamWriter::Bytes(const void* bytes, std::size_t count) {
    Room(count);
    // An empty view may carry a null pointer, which memcpy must not be given even for a count of
    // 0.
    if (count > 0) {
        std::memcpy(Data() + length_, bytes, count);
    }
    length_ += count;
}

std::int32_t StreamWriter::Library(const std::string& name, std::int32_t newId) {
    // A known name keeps its first id and newId goes unused. With a shared map, a name first
    // written by a part is known to the other writers at once, before the part is appended.
    const auto [found, fresh] = libraries_->try_emplace(name, newId);
    if (fresh) {
        Byte(RecordType::BinaryLibrary);
        Int32(newId);
        String(name);
    }
    return found->second;
}

bool StreamWriter::HasLibrary(const std::string& name) const {
    return libraries_->contains(name);
}

void StreamWriter::Append(StreamWriter& part) {
    Bytes(part.Data(), part.length_);
    // Only the length is reset, so the part keeps its buffer and can be filled again.
    part.length_ = 0;
}

std::int32_t StreamWriter::LibraryId(const std::string& name) const {
    const auto found = libraries_->find(name);
    if (found == libraries_->end()) {
        throw FormatError("the library " + name + " is named before its record");
    }
    return found->second;
}

void StreamWriter::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The length is in bytes, written seven bits at a time from the low end, the high bit meaning
    // that more follow. 300 (0x12C) becomes 0xAC, then 0x02.
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    Bytes(text.data(), text.size());
}

// A char carries no length; its first byte tells how many follow. 0x20AC takes the three-byte
// branch and becomes E2 82 AC.
void StreamWriter::Utf8(char32_t code) {
    if (code < 0x80) {
        Byte(static_cast<std::uint8_t>(code));
    } else if (code < 0x800) {
        Byte(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
        Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        Byte(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
        Byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else {
        Byte(static_cast<std::uint8_t>(0xF0 | (code >> 18)));
        Byte(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3F)));
        Byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    }
}

// The layout has these details only for the types listed; the others are fully told by their type
// byte.
void StreamWriter::TypeExtra(const MemberType& type) {
    switch (type.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            String(type.className);
            break;
        case BinaryType::Class:
            String(type.className);
            Int32(LibraryId(type.library));
            break;
        default:
            break;
    }
}

void StreamWriter::ClassHeader(std::int32_t id, const ClassInfo& info) {
    Byte(info.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Int32(id);
    String(info.name);
    Int32(static_cast<std::int32_t>(info.memberNames.size()));
    for (const std::string& name : info.memberNames) {
        String(name);
    }
    // All the type bytes come before the first extra, hence two loops. A primitive member followed
    // by a string member gives two type bytes, then the one extra byte of the primitive.
    for (const MemberType& type : info.memberTypes) {
        Byte(static_cast<std::uint8_t>(type.type));
    }
    for (const MemberType& type : info.memberTypes) {
        TypeExtra(type);
    }
    if (!info.system) {
        Int32(LibraryId(info.library));
    }
}

void StreamWriter::LongStringRecord(std::int32_t id, std::string_view text) {
    Byte(RecordType::BinaryObjectString);
    Int32(id);
    String(text);
}

// Expects at least 1. The short form holds its count in one byte, so 255 takes two bytes in all
// and 256 needs the five-byte form.
void StreamWriter::NullRun(std::size_t count) {
    if (count == 1) {
        Byte(RecordType::ObjectNull);
    } else if (count < 256) {
        Byte(RecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Byte(RecordType::ObjectNullMultiple);
        Int32(static_cast<std::int32_t>(count));
    }
}

void StreamWriter::PrimitiveTyped(const Value& value) {
    const PrimitiveType type = PrimitiveOf(value);
    Byte(RecordType::MemberPrimitiveTyped);
    Byte(static_cast<std::uint8_t>(type));
    Primitive(value, type);
}

void StreamWriter::ArraySingle(RecordType type, std::int32_t id, std::int32_t length) {
    Byte(type);
    Int32(id);
    Int32(length);
}

void StreamWriter::BinaryArray(std::int32_t id, const ArrayShape& shape, std::int32_t length) {
    Byte(RecordType::BinaryArray);
    Int32(id);
    Byte(static_cast<std::uint8_t>(shape.type));
    // With no lengths in the shape the array has one dimension of the given length; otherwise the
    // shape's own lengths are written and the parameter is not used. Lengths of 2 and 3 give the
    // rank 2, then 2, then 3.
    if (shape.lengths.empty()) {
        Int32(1);
        Int32(length);
    } else {
        Int32(static_cast<std::int32_t>(shape.lengths.size()));
        for (const std::int32_t l : shape.lengths) {
            Int32(l);
        }
    }
    // No count goes before the bounds, so the shape must hold exactly as many as its array type
    // calls for.
    for (const std::int32_t b : shape.lowerBounds) {
        Int32(b);
    }
    Byte(static_cast<std::uint8_t>(shape.element.type));
    TypeExtra(shape.element);
}

void StreamWriter::Primitive(const Value& value, PrimitiveType type) {
    // The members of save records are mostly these two.
    if (const auto* i = std::get_if<std::int32_t>(&value); i != nullptr && type == PrimitiveType::Int32) {
        Fixed(*i);
        return;
    }
    if (const auto* b = std::get_if<bool>(&value); b != nullptr && type == PrimitiveType::Boolean) {
        Bool(*b);
        return;
    }
    // The visit below encodes by what the value holds, not by the declared type, so a mismatch has
    // to be caught here or the reader would take the wrong number of bytes.
    if (PrimitiveOf(value) != type) {
        throw FormatError("a value does not match its declared primitive type " +
                          std::string(PrimitiveTypeName(type)));
    }
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Bool is tested ahead of the arithmetic branch, which would match it too.
            if constexpr (std::is_same_v<T, bool>) {
                Bool(v);
            } else if constexpr (std::is_same_v<T, Char>) {
                Utf8(v.code);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                String(v.Text());
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                Fixed(v.ticks);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                Fixed(v.raw);
            } else if constexpr (std::is_arithmetic_v<T>) {
                Fixed(v);
            }
        },
        value);
}

}  // namespace engine::nrbf
