/*
 * Builds and owns a graph of objects, and reads single values out of it. New objects all pass
 * through NewObject, which fixes their address and index; the other makers then set the kind and
 * fill in text or slots. Class descriptions and array shapes go into the document first, and
 * objects hold plain pointers to them, so those stores must keep their elements in place. Decimal
 * texts are the exception: they sit in one set shared by all documents.
 */
#include "engine/serial/nrbf/document.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "engine/serial/enum_names.h"

namespace engine::nrbf {

std::string_view PrimitiveTypeName(PrimitiveType type) {
    static constexpr auto kNames = MakeEnumNames<PrimitiveType>({
        {PrimitiveType::None, "None"},
        {PrimitiveType::Boolean, "Boolean"},
        {PrimitiveType::Byte, "Byte"},
        {PrimitiveType::Char, "Char"},
        {PrimitiveType::Decimal, "Decimal"},
        {PrimitiveType::Double, "Double"},
        {PrimitiveType::Int16, "Int16"},
        {PrimitiveType::Int32, "Int32"},
        {PrimitiveType::Int64, "Int64"},
        {PrimitiveType::SByte, "SByte"},
        {PrimitiveType::Single, "Single"},
        {PrimitiveType::TimeSpan, "TimeSpan"},
        {PrimitiveType::DateTime, "DateTime"},
        {PrimitiveType::UInt16, "UInt16"},
        {PrimitiveType::UInt32, "UInt32"},
        {PrimitiveType::UInt64, "UInt64"},
    });
    return kNames.NameOr(type, "unknown");
}

PrimitiveType PrimitiveOf(const Value& value) {
    // Same order as the alternatives of Value.
    static constexpr PrimitiveType kinds[] = {
        PrimitiveType::None,  PrimitiveType::Boolean, PrimitiveType::Byte,     PrimitiveType::SByte,
        PrimitiveType::Int16, PrimitiveType::UInt16,  PrimitiveType::Int32,    PrimitiveType::UInt32,
        PrimitiveType::Int64, PrimitiveType::UInt64,  PrimitiveType::Single,   PrimitiveType::Double,
        PrimitiveType::Char,  PrimitiveType::Decimal, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
        PrimitiveType::None,
    };
    // Checks the count only, so the order must be kept by hand: a Value holding an int32_t has
    // index 6, and kinds[6] must be Int32.
    static_assert(std::size(kinds) == std::variant_size_v<Value>);
    return kinds[value.index()];
}

int ClassInfo::IndexOf(std::string_view member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == member) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Value* Object::Member(std::string_view name) const {
    // A blank object from NewObject already has kind Class but no classInfo yet, so both are
    // tested.
    if (kind != ObjectKind::Class || !classInfo) {
        return nullptr;
    }
    const int at = classInfo->IndexOf(name);
    return at < 0 ? nullptr : &values[static_cast<std::size_t>(at)];
}

Value* Object::Member(std::string_view name) {
    return const_cast<Value*>(std::as_const(*this).Member(name));
}

Decimal::Decimal(std::string_view text) {
    static std::mutex mutex;
    static std::unordered_set<std::string> texts;  // node-based: elements never move
    std::lock_guard lock(mutex);
    // A text seen before yields the element already stored. Nothing is erased or changed later, so
    // Text() can read through the pointer without the lock.
    text_ = &*texts.emplace(text).first;
}

const std::string& Decimal::Text() const {
    static const std::string empty;
    return text_ ? *text_ : empty;
}

const ClassInfo* Document::AddClass(std::shared_ptr<const ClassInfo> info) {
    // Sharing is only a saving: the few newest are checked, the likeliest to be given again.
    const std::size_t checked = std::min<std::size_t>(classes_.size(), 8);
    // Compares pointers, not contents. With 10 classes kept, entries 9 down to 2 are looked at; an
    // older one is stored again, which still returns the same address.
    for (std::size_t i = 0; i < checked; ++i) {
        if (classes_[classes_.size() - 1 - i] == info) {
            return classes_[classes_.size() - 1 - i].get();
        }
    }
    classes_.push_back(std::move(info));
    return classes_.back().get();
}

const ArrayShape* Document::AddShape(ArrayShape shape) {
    // One-dimensional shapes are shared by element type; a document has a few, so the first few
    // dozen are kept for sharing and any others stored as they come.
    constexpr std::size_t kShared = 64;
    const bool plain =
        shape.type == BinaryArrayType::Single && shape.lengths.empty() && shape.lowerBounds.empty();
    if (plain) {
        for (const ArrayShape* known : plainShapes_) {
            if (known->element == shape.element) {
                return known;
            }
        }
    }
    // A deque does not move its elements when it grows at the end, so shapes handed out earlier
    // stay valid.
    const ArrayShape* stored = &shapes_.emplace_back(std::move(shape));
    if (plain && plainShapes_.size() < kShared) {
        plainShapes_.push_back(stored);
    }
    return stored;
}

Object& Document::NewObject() {
    // True at counts 0, 512, 1024 and so on. Reserving the whole chunk first keeps emplace_back
    // from reallocating, and the fixed chunk size lets At find object 513 as slot 1 of chunk 1.
    if (count_ % kChunk == 0) {
        chunks_.emplace_back().reserve(kChunk);
    }
    Object& object = chunks_.back().emplace_back(memory_.get());
    object.index = static_cast<std::uint32_t>(count_++);
    return object;
}

Object& Document::NewClass(const ClassInfo* info) {
    Object& object = NewObject();
    object.kind = ObjectKind::Class;
    object.classInfo = info;
    // The new slots start as Null, the first alternative of Value.
    object.values.resize(info->memberNames.size());
    return object;
}

Object& Document::NewString(std::string text) {
    Object& object = NewObject();
    object.kind = ObjectKind::String;
    object.text = std::move(text);
    return object;
}

Object& Document::NewArray(MemberType element, std::size_t length) {
    Object& object = NewObject();
    object.kind = ObjectKind::Array;
    // The lengths stay empty, which makes the shape shareable; the array's length is held by its
    // values alone.
    object.array = AddShape({BinaryArrayType::Single, {}, {}, std::move(element)});
    object.values.resize(length);
    return object;
}

Object* AsObject(const Value& value) {
    const auto* object = std::get_if<Object*>(&value);
    return object ? *object : nullptr;
}

bool IsNull(const Value& value) {
    if (std::holds_alternative<Null>(value)) {
        return true;
    }
    // A null can also be held as an Object* that is nullptr, and both forms must count.
    const auto* object = std::get_if<Object*>(&value);
    return object && *object == nullptr;
}

}  // namespace engine::nrbf
