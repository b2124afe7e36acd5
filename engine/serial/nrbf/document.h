#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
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
struct Decimal {
    std::string text;  // the decimal as the format stores it, e.g. "12.50"
    bool operator==(const Decimal&) const = default;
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
    ObjectKind kind = ObjectKind::Class;
    std::shared_ptr<const ClassInfo> classInfo;  // Class
    std::vector<Value> values;                   // Class: one per member, in member order; Array: elements
    std::string text;                            // String
    ArrayShape array;                            // Array
    // A boxed value (an enumeration held in a field of its type): written in place, never shared.
    bool inlineValue = false;
    std::int32_t fileId = 0;  // the id this object had in the file it was read from, 0 for new ones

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

    Object& NewClass(std::shared_ptr<const ClassInfo> info);
    Object& NewString(std::string text);
    Object& NewArray(MemberType element, std::size_t length);
    // Objects keep their address for the document's life.
    Object& Insert(Object object);

    [[nodiscard]] Object* Root() const { return root_; }
    void SetRoot(Object* root) { root_ = root; }
    [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }
    [[nodiscard]] const std::deque<Object>& Objects() const { return objects_; }

  private:
    std::deque<Object> objects_;
    Object* root_ = nullptr;
};

// Conveniences for code that maps typed records onto documents.
[[nodiscard]] Object* AsObject(const Value& value);
[[nodiscard]] bool IsNull(const Value& value);

}  // namespace engine::nrbf
