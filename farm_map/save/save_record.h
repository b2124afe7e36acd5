#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "farm_map/save/object_type.h"

namespace SaveSystem {

class FieldVisitor;

// A text field as the file keeps it: null (never given a value) is not the same as empty, and a file
// that holds either gets it back when it is written again.
class NullableText {
  public:
    NullableText() = default;  // null
    explicit NullableText(std::string text) : text_(std::move(text)), null_(false) {}

    [[nodiscard]] bool IsNull() const { return null_; }
    // The text; "" when null.
    [[nodiscard]] const std::string& Text() const { return text_; }
    void Set(std::string text) {
        text_ = std::move(text);
        null_ = false;
    }
    void SetNull() {
        text_.clear();
        null_ = true;
    }
    bool operator==(const NullableText&) const = default;

  private:
    std::string text_;
    bool null_ = true;
};

// Base of every record that reaches the save file. A record lists its fields once, in file order, in
// Visit; the file's reader and writer, the save tool's JSON and the tests all walk that one list, so
// read and write cannot drift apart. Shared records are one object held by several std::shared_ptr.
class Record {
  public:
    virtual ~Record() = default;
    // The class name written into the file, namespace included.
    [[nodiscard]] virtual std::string_view ClassName() const = 0;
    // Visits every field in file order: own fields first, then the inherited ones. Writers do not
    // change the record.
    virtual void Visit(FieldVisitor& visitor) = 0;
};

// An enumeration as the file stores it: a boxed value of this class name.
struct EnumInfo {
    std::string_view className;
    std::string (*name)(std::int32_t value);  // member name, or the number as text
    bool (*parse)(std::string_view name, std::int32_t* value);
};

template <class E>
[[nodiscard]] const EnumInfo& EnumInfoOf();
template <>
[[nodiscard]] const EnumInfo& EnumInfoOf<MetaWorld::ObjectType>();
template <>
[[nodiscard]] const EnumInfo& EnumInfoOf<MetaWorld::ObjectSort>();
template <>
[[nodiscard]] const EnumInfo& EnumInfoOf<MetaWorld::Currency>();

// A field holding one record, seen without its static type.
class RefSlot {
  public:
    virtual ~RefSlot() = default;
    // The record held, valid while the field holds it.
    [[nodiscard]] virtual Record* Get() const = 0;
    // False when the record's class cannot stand in the field.
    [[nodiscard]] virtual bool Set(std::shared_ptr<Record> record) = 0;
    // The field's declared class (or interface), as the file names it.
    [[nodiscard]] virtual std::string_view DeclaredClass() const = 0;
};

// A list or array of records, seen without its static type. Entries may be null.
class ListSlot {
  public:
    virtual ~ListSlot() = default;
    [[nodiscard]] virtual std::size_t Size() const = 0;
    // The record at the index, valid while the list holds it.
    [[nodiscard]] virtual Record* Get(std::size_t index) const = 0;
    virtual void Clear(std::size_t capacity) = 0;
    // False when the record's class cannot stand in the list.
    [[nodiscard]] virtual bool Append(std::shared_ptr<Record> record) = 0;
    [[nodiscard]] virtual std::string_view DeclaredClass() const = 0;
};

// What a walk over a record's fields does with each field. Names are the file's member names.
class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void Int(std::string_view name, std::int32_t& value) = 0;
    virtual void Bool(std::string_view name, bool& value) = 0;
    virtual void String(std::string_view name, NullableText& value) = 0;
    virtual void Enum(std::string_view name, const EnumInfo& info, std::int32_t& value) = 0;
    virtual void IntArray(std::string_view name, std::vector<std::int32_t>& value) = 0;
    virtual void FloatArray(std::string_view name, std::vector<float>& value) = 0;
    virtual void Ref(std::string_view name, RefSlot& slot) = 0;
    // A generic list (the format's List`1 record).
    virtual void List(std::string_view name, ListSlot& slot) = 0;
    // A plain array of records.
    virtual void Array(std::string_view name, ListSlot& slot) = 0;
};

namespace detail {

// dynamic_cast, remembering the last few dynamic types that passed: loading a save casts tens of
// thousands of records of a few classes, and one list holds plain items and containers in turn.
template <class T>
T* CastRecord(Record* record) {
    static thread_local std::array<const std::type_info*, 4> passed{};
    static thread_local std::size_t next = 0;
    const std::type_info* type = &typeid(*record);
    for (const std::type_info* known : passed) {
        if (known == type) {
            return static_cast<T*>(record);  // the same dynamic type as a record dynamic_cast accepted
        }
    }
    T* cast = dynamic_cast<T*>(record);
    if (cast != nullptr) {
        passed[next] = type;
        next = (next + 1) % passed.size();
    }
    return cast;
}

template <class T>
class TypedRef final : public RefSlot {
  public:
    TypedRef(std::shared_ptr<T>& field, std::string_view declared) : field_(field), declared_(declared) {}
    Record* Get() const override { return field_.get(); }
    bool Set(std::shared_ptr<Record> record) override {
        if (!record) {
            field_.reset();
            return true;
        }
        T* typed = CastRecord<T>(record.get());
        if (typed == nullptr) {
            return false;
        }
        field_ = std::shared_ptr<T>(std::move(record), typed);  // takes the ownership over, no count change
        return true;
    }
    std::string_view DeclaredClass() const override { return declared_; }

  private:
    std::shared_ptr<T>& field_;
    std::string_view declared_;
};

template <class T>
class TypedList final : public ListSlot {
  public:
    TypedList(std::vector<std::shared_ptr<T>>& list, std::string_view declared)
        : list_(list), declared_(declared) {}
    std::size_t Size() const override { return list_.size(); }
    Record* Get(std::size_t index) const override { return list_[index].get(); }
    void Clear(std::size_t capacity) override {
        list_.clear();
        list_.reserve(capacity);
    }
    bool Append(std::shared_ptr<Record> record) override {
        if (!record) {
            list_.push_back(nullptr);
            return true;
        }
        T* typed = CastRecord<T>(record.get());
        if (typed == nullptr) {
            return false;
        }
        list_.emplace_back(std::move(record), typed);
        return true;
    }
    std::string_view DeclaredClass() const override { return declared_; }

  private:
    std::vector<std::shared_ptr<T>>& list_;
    std::string_view declared_;
};

}  // namespace detail

// Field helpers for Visit: one line per field.
template <class E>
void EnumField(FieldVisitor& visitor, std::string_view name, E& value) {
    auto raw = static_cast<std::int32_t>(value);
    visitor.Enum(name, EnumInfoOf<E>(), raw);
    value = static_cast<E>(raw);
}

template <class T>
void RefField(FieldVisitor& visitor, std::string_view name, std::shared_ptr<T>& field,
              std::string_view declared) {
    detail::TypedRef<T> slot(field, declared);
    visitor.Ref(name, slot);
}

template <class T>
void ListField(FieldVisitor& visitor, std::string_view name, std::vector<std::shared_ptr<T>>& list,
               std::string_view declared) {
    detail::TypedList<T> slot(list, declared);
    visitor.List(name, slot);
}

template <class T>
void ArrayField(FieldVisitor& visitor, std::string_view name, std::vector<std::shared_ptr<T>>& list,
                std::string_view declared) {
    detail::TypedList<T> slot(list, declared);
    visitor.Array(name, slot);
}

// A new, empty record of the class the file names, or nullptr for a class the game does not know.
[[nodiscard]] std::shared_ptr<Record> CreateRecord(std::string_view className);
// What CreateRecord calls for that class, or nullptr: for readers that meet one class many times.
using RecordFactory = std::shared_ptr<Record> (*)();
[[nodiscard]] RecordFactory FindRecordFactory(std::string_view className);

// The classes that save games are written with: those that a reader with the standard formatter
// knows when it declares the game's save records. The game reads a few more, from the saves of
// earlier versions, and turns them into these.
[[nodiscard]] std::span<const std::string_view> WrittenRecordClasses();
[[nodiscard]] bool IsWrittenRecordClass(std::string_view className);

}  // namespace SaveSystem
