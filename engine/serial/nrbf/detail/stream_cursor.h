#pragma once

// What the readers of the binary object stream share: bounded reads of its encoding, the sizes and
// expectations of its kinds, and the table of object ids. The generic reader and the stream index
// check a stream the same way with these, so that both reject the same streams.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf/document.h"
#include "engine/serial/nrbf/nrbf_types.h"

namespace engine::nrbf::detail {

class Cursor {
  public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::size_t Offset() const { return pos_; }
    [[nodiscard]] std::size_t Left() const { return bytes_.size() - pos_; }

    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError(what + " at byte " + std::to_string(pos_));
    }

    void Need(std::size_t count, const char* what) const {
        if (count > Left()) {
            Fail(std::string("stream cut short reading ") + what);
        }
    }

    // The next byte, not read; there must be one.
    [[nodiscard]] std::uint8_t Peek() const { return bytes_[pos_]; }
    void Skip(std::size_t count) { pos_ += count; }

    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return bytes_[pos_++];
    }

    template <class T>
    T Fixed(const char* what) {
        Need(sizeof(T), what);
        T value;
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));  // the format and the host are little-endian
        pos_ += sizeof(T);
        return value;
    }

    std::int32_t Int32(const char* what) { return Fixed<std::int32_t>(what); }
    // A value whose bytes the caller has found there.
    template <class T>
    T Unchecked() {
        T value;
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }

    // A count that must not be negative and must not promise more items than bytes are left, each item
    // taking at least minBytes.
    std::size_t Count(const char* what, std::size_t minBytes) {
        const std::int32_t count = Int32(what);
        if (count < 0) {
            Fail(std::string("negative ") + what);
        }
        if (minBytes > 0 && static_cast<std::size_t>(count) > Left() / minBytes) {
            Fail(std::string(what) + " " + std::to_string(count) + " exceeds the bytes left");
        }
        return static_cast<std::size_t>(count);
    }

    // A length-prefixed string, checked, as it stands in the bytes.
    std::string_view StringView(const char* what) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                Fail(std::string("bad length of ") + what);
            }
            const std::uint8_t b = Byte(what);
            if (shift == 28 && (b & 0x70) != 0) {
                Fail(std::string("bad length of ") + what);
            }
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) {
                break;
            }
        }
        if (length > 0x7FFFFFFFu) {
            Fail(std::string("bad length of ") + what);
        }
        Need(length, what);
        const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        if (!ValidUtf8(text)) {
            Fail(std::string("invalid UTF-8 in ") + what);
        }
        pos_ += length;
        return text;
    }

    std::string String(const char* what) { return std::string(StringView(what)); }

    char32_t Utf8Char() {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(bytes_.subspan(pos_), &code);
        if (length == 0) {
            Need(4, "char");  // cut short, or else invalid
            Fail("invalid UTF-8 in char");
        }
        pos_ += length;
        return code;
    }

    static bool ValidUtf8(std::string_view s) {
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
        for (std::size_t i = 0; i < bytes.size();) {
            // The saves' texts are ids and names in ASCII: eight bytes checked at a time.
            if (std::uint64_t eight = 0; bytes.size() - i >= sizeof eight) {
                std::memcpy(&eight, bytes.data() + i, sizeof eight);
                if ((eight & 0x8080808080808080ULL) == 0) {
                    i += sizeof eight;
                    continue;
                }
            }
            if (bytes[i] < 0x80) {
                ++i;  // the common case, without a call
                continue;
            }
            char32_t code = 0;
            const std::size_t length = DecodeUtf8(bytes.subspan(i), &code);
            if (length == 0) {
                return false;
            }
            i += length;
        }
        return true;
    }

    // The length of the well-formed character at the start of the bytes (no overlong forms, no
    // surrogates, nothing past U+10FFFF), or 0.
    static std::size_t DecodeUtf8(std::span<const std::uint8_t> bytes, char32_t* code) {
        if (bytes.empty()) {
            return 0;
        }
        const std::uint8_t lead = bytes[0];
        std::size_t extra = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            *code = lead;
            return 1;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            value = lead & 0x07;
        } else {
            return 0;
        }
        if (extra >= bytes.size()) {
            return 0;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((bytes[k] & 0xC0) != 0x80) {
                return 0;
            }
            value = (value << 6) | (bytes[k] & 0x3F);
        }
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (value < minimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return 0;
        }
        *code = value;
        return extra + 1;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

inline bool IsKnownPrimitive(std::uint8_t p) {
    return (p >= 1 && p <= 3) || (p >= 5 && p <= 16);
}

inline std::size_t MinPrimitiveBytes(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        default:
            return 8;
    }
}

// What a slot expects once references are resolved.
enum class Expect : std::uint8_t { Any, String, ClassOrArray, Array };

inline Expect ExpectOf(BinaryType type) {
    switch (type) {
        case BinaryType::String:
            return Expect::String;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return Expect::ClassOrArray;
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
        case BinaryType::PrimitiveArray:
            return Expect::Array;
        default:
            return Expect::Any;
    }
}

// Whether an object of that kind may stand where the expectation holds.
inline bool KindFits(ObjectKind kind, Expect expect) {
    switch (expect) {
        case Expect::Any:
            return true;
        case Expect::String:
            return kind == ObjectKind::String;
        case Expect::ClassOrArray:
            return kind != ObjectKind::String;
        case Expect::Array:
            return kind == ObjectKind::Array;
    }
    return false;
}

// Object ids to entries (V{} where there is none). Ids are dense in practice (the formatter counts from 1,
// and boxed values count down from -1), so most live in vectors; any others fall back to a map.
template <class V>
class IdTable {
  public:
    // Room for `expected` ids each way up front: growing by doubling copies more than it saves.
    IdTable(std::size_t denseLimit, std::size_t expected)
        : limit_(denseLimit),
          positive_(std::min(expected, denseLimit)),
          negative_(std::min(expected, denseLimit)) {}

    // False when the id is taken.
    bool Insert(std::int32_t id, V entry) {
        if (InDense(id)) {
            std::vector<V>& side = Side(id);
            const std::size_t at = At(id);
            if (at >= side.size()) {
                side.resize(std::max<std::size_t>(at + 1, side.size() * 2), V{});
            }
            if (side[at] != V{}) {
                return false;
            }
            side[at] = entry;
            return true;
        }
        return other_.emplace(id, entry).second;
    }

    V Find(std::int32_t id) {
        if (InDense(id)) {
            std::vector<V>& side = Side(id);
            const std::size_t at = At(id);
            return at < side.size() ? side[at] : V{};
        }
        const auto found = other_.find(id);
        return found == other_.end() ? V{} : found->second;
    }

  private:
    static std::size_t At(std::int32_t id) {
        const std::int64_t wide = id;
        return static_cast<std::size_t>(wide >= 0 ? wide : -wide);
    }
    bool InDense(std::int32_t id) const { return At(id) < limit_; }
    std::vector<V>& Side(std::int32_t id) { return id >= 0 ? positive_ : negative_; }

    std::size_t limit_;
    std::vector<V> positive_;
    std::vector<V> negative_;
    std::unordered_map<std::int32_t, V> other_;
};

}  // namespace engine::nrbf::detail
