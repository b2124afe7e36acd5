#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/serial/nrbf/nrbf_types.h"

namespace engine::nrbf {

struct Object;

struct Null {
    bool operator==(const Null&) const = default;
};
struct Char {
    char32_t code = 0;
    bool operator==(const Char&) const = default;
};
// A decimal as the format stores it, as text ("12.50"). The texts are kept once for the whole run
// (decimals are rare in saves), so that Value stays trivially copyable and cheap to move.
class Decimal {
  public:
    Decimal() = default;
    explicit Decimal(std::string_view text);
    [[nodiscard]] const std::string& Text() const;
    bool operator==(const Decimal& other) const { return Text() == other.Text(); }

  private:
    const std::string* text_ = nullptr;
};
struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};
struct DateTime {
    std::uint64_t raw = 0;  // ticks in the low 62 bits, kind in the top 2
    bool operator==(const DateTime&) const = default;
};

// One member or element value: a null, a primitive, or an object of the document. The object pointer
// stays valid as long as its document lives.
using Value = std::variant<Null, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                           std::uint32_t, std::int64_t, std::uint64_t, float, double, Char, Decimal, TimeSpan,
                           DateTime, Object*>;

static_assert(std::is_trivially_copyable_v<Value>);

// The primitive kind of a primitive value; None for a null or an object.
[[nodiscard]] PrimitiveType PrimitiveOf(const Value& value);

// The declared type of a member or an array element.
struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class: the library's name

    [[nodiscard]] static MemberType Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    [[nodiscard]] static MemberType PrimitiveArray(PrimitiveType p) {
        return {BinaryType::PrimitiveArray, p, {}, {}};
    }
    [[nodiscard]] static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    [[nodiscard]] static MemberType AnyObject() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    [[nodiscard]] static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    [[nodiscard]] static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
    bool operator==(const MemberType&) const = default;
};

// The description of a class: shared by every object of that class in a document.
struct ClassInfo {
    std::string name;
    std::string library;  // empty for a system class
    bool system = false;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;

    // Index of the member with that name, or -1.
    [[nodiscard]] int IndexOf(std::string_view member) const;
};

enum class ObjectKind : std::uint8_t { Class, String, Array };

struct ArrayShape {
    BinaryArrayType type = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;      // one per rank; empty means one rank of elements.size()
    std::vector<std::int32_t> lowerBounds;  // only for the offset kinds
    MemberType element;
};

// One object of a document: a class instance, a string or an array.
struct Object {
    Object() = default;
    explicit Object(std::pmr::memory_resource* memory) : values(memory) {}

    ObjectKind kind = ObjectKind::Class;
    // A boxed value (an enumeration held in a field of its type): written in place, never shared.
    bool inlineValue = false;
    std::int32_t fileId = 0;  // the id this object had in the file it was read from, 0 for new ones
    std::uint32_t index = 0;  // its place in its document, for side tables
    const ClassInfo* classInfo = nullptr;  // Class; owned by the document
    std::pmr::vector<Value> values;        // Class: one per member, in member order; Array: elements
    std::string text;                      // String
    const ArrayShape* array = nullptr;     // Array; owned by the document

    // The value of the member with that name, or nullptr when the class has no such member.
    [[nodiscard]] const Value* Member(std::string_view name) const;
    [[nodiscard]] Value* Member(std::string_view name);
    [[nodiscard]] bool IsClass(std::string_view className) const {
        return kind == ObjectKind::Class && classInfo && classInfo->name == className;
    }
};

// A graph of objects with a root. The document owns every object; objects point at each other, so a
// shared object is one object reached from several places. Movable, not copyable.
class Document {
  public:
    Document() = default;
    Document(Document&&) noexcept = default;
    Document& operator=(Document&&) noexcept = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Keeps a class description alive for the document's objects; returns what NewClass takes.
    const ClassInfo* AddClass(std::shared_ptr<const ClassInfo> info);
    Object& NewClass(const ClassInfo* info);
    Object& NewClass(std::shared_ptr<const ClassInfo> info) { return NewClass(AddClass(std::move(info))); }
    // Keeps an array shape for the document's arrays; arrays of one dimension share theirs.
    const ArrayShape* AddShape(ArrayShape shape);
    Object& NewString(std::string text);
    Object& NewArray(MemberType element, std::size_t length);
    // A blank object. Objects keep their address for the document's life.
    Object& NewObject();

    [[nodiscard]] Object* Root() const { return root_; }
    void SetRoot(Object* root) { root_ = root; }
    [[nodiscard]] std::size_t ObjectCount() const { return count_; }
    [[nodiscard]] const Object& At(std::size_t index) const {
        return chunks_[index / kChunk][index % kChunk];
    }
    // Whether the object is one of this document's.
    [[nodiscard]] bool Owns(const Object* object) const {
        return object != nullptr && object->index < count_ && &At(object->index) == object;
    }

  private:
    static constexpr std::size_t kChunk = 512;
    // Values live in the document's own memory, freed all at once with it.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> memory_ =
        std::make_unique<std::pmr::monotonic_buffer_resource>(64 * 1024);
    std::vector<std::vector<Object>> chunks_;  // each reserved once, so objects never move
    std::size_t count_ = 0;
    std::vector<std::shared_ptr<const ClassInfo>> classes_;
    std::deque<ArrayShape> shapes_;
    std::vector<const ArrayShape*> plainShapes_;  // one-dimensional ones, shared by element type
    Object* root_ = nullptr;
};

// Conveniences for code that maps typed records onto documents.
[[nodiscard]] Object* AsObject(const Value& value);
[[nodiscard]] bool IsNull(const Value& value);

}  // namespace engine::nrbf
