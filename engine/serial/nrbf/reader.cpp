// Reader of the binary object stream.
//
// [SECTION] Reader: records, members, arrays
// [SECTION] Resolution: references and type checks after the last record

#include "engine/serial/nrbf/reader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/serial/nrbf/detail/class_header_reader.h"
#include "engine/serial/nrbf/detail/stream_cursor.h"

namespace engine::nrbf {
namespace {

using detail::Cursor;
using detail::Expect;
using detail::ExpectOf;
using detail::IdTable;
using detail::MinPrimitiveBytes;

// ---------------------------------------------------------------------------------------------
// [SECTION] Reader
// ---------------------------------------------------------------------------------------------

bool Fits(const Object* object, Expect expect) {
    return object == nullptr || detail::KindFits(object->kind, expect);
}

struct Fixup {
    Value* slot;  // objects never move and their value vectors never grow once read
    std::int32_t id;
    Expect expect;
    std::size_t offset;
};

// The result of one record read where a value may stand.
struct Item {
    enum class Kind : std::uint8_t { Value, Reference, NullRun, End } kind = Kind::Value;
    Value value;
    std::int32_t id = 0;    // Reference
    std::size_t count = 0;  // NullRun
};

class Reader {
  public:
    Reader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : in_(bytes),
          limits_(limits),
          elementBudget_(limits.elementSlack + bytes.size() * limits.elementsPerByte),
          byId_(bytes.size() + 16, bytes.size() / 16),
          metadata_(bytes.size() + 16, 0) {  // few: the first record of each class
        fixups_.reserve(bytes.size() / 32);  // saves are about a fifth references, of five bytes each
    }

    Document Run() {
        if (in_.Byte("header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            throw FormatError("not a serialization stream: the first record is not a header");
        }
        const std::int32_t rootId = in_.Int32("root id");
        in_.Int32("header id");
        const std::int32_t major = in_.Int32("major version");
        const std::int32_t minor = in_.Int32("minor version");
        if (major != 1 || minor != 0) {
            throw FormatError("unsupported stream version " + std::to_string(major) + "." +
                              std::to_string(minor));
        }
        for (;;) {
            const std::size_t at = in_.Offset();
            Item item = ReadRecord(0, true);
            if (item.kind == Item::Kind::End) {
                break;
            }
            if (item.kind != Item::Kind::Value || AsObject(item.value) == nullptr) {
                throw FormatError("record at byte " + std::to_string(at) + " cannot stand at the top level");
            }
        }
        Resolve();
        Object* root = byId_.Find(rootId);
        if (root == nullptr) {
            throw FormatError("the root object " + std::to_string(rootId) + " is missing");
        }
        doc_.SetRoot(root);
        return std::move(doc_);
    }

  private:
    // A new object of the document under its file id.
    Object& Add(ObjectKind kind, std::int32_t id, std::size_t at) {
        if (id == 0) {
            throw FormatError("object id 0 at byte " + std::to_string(at));
        }
        Object& object = doc_.NewObject();
        object.kind = kind;
        object.fileId = id;
        if (!byId_.Insert(id, &object)) {
            throw FormatError("duplicate object id " + std::to_string(id) + " at byte " + std::to_string(at));
        }
        return object;
    }

    // Reads a raw primitive straight into its slot.
    void Primitive(PrimitiveType type, Value& slot) {
        switch (type) {
            case PrimitiveType::Int32:  // by far the most common: levels, ids, enumerations
                slot.emplace<std::int32_t>(in_.Fixed<std::int32_t>("int32"));
                return;
            case PrimitiveType::Boolean:
                slot.emplace<bool>(in_.Byte("boolean") != 0);
                return;
            case PrimitiveType::Byte:
                slot.emplace<std::uint8_t>(in_.Fixed<std::uint8_t>("byte"));
                return;
            case PrimitiveType::SByte:
                slot.emplace<std::int8_t>(in_.Fixed<std::int8_t>("sbyte"));
                return;
            case PrimitiveType::Char:
                slot.emplace<Char>(Char{in_.Utf8Char()});
                return;
            case PrimitiveType::Decimal:
                slot.emplace<Decimal>(in_.String("decimal"));
                return;
            case PrimitiveType::Double:
                slot.emplace<double>(in_.Fixed<double>("double"));
                return;
            case PrimitiveType::Single:
                slot.emplace<float>(in_.Fixed<float>("single"));
                return;
            case PrimitiveType::Int16:
                slot.emplace<std::int16_t>(in_.Fixed<std::int16_t>("int16"));
                return;
            case PrimitiveType::UInt16:
                slot.emplace<std::uint16_t>(in_.Fixed<std::uint16_t>("uint16"));
                return;
            case PrimitiveType::UInt32:
                slot.emplace<std::uint32_t>(in_.Fixed<std::uint32_t>("uint32"));
                return;
            case PrimitiveType::Int64:
                slot.emplace<std::int64_t>(in_.Fixed<std::int64_t>("int64"));
                return;
            case PrimitiveType::UInt64:
                slot.emplace<std::uint64_t>(in_.Fixed<std::uint64_t>("uint64"));
                return;
            case PrimitiveType::TimeSpan:
                slot.emplace<TimeSpan>(TimeSpan{in_.Fixed<std::int64_t>("timespan")});
                return;
            case PrimitiveType::DateTime:
                slot.emplace<DateTime>(DateTime{in_.Fixed<std::uint64_t>("datetime")});
                return;
            case PrimitiveType::None:
                break;
        }
        in_.Fail("unsupported primitive type");
    }

    // Reads the member values of a class object that is already in the document.
    void Members(Object& object, int depth) {
        const ClassInfo& info = *object.classInfo;
        for (std::size_t i = 0; i < info.memberTypes.size(); ++i) {
            const MemberType& type = info.memberTypes[i];
            if (type.type == BinaryType::Primitive) {
                Primitive(type.primitive, object.values[i]);
                continue;
            }
            Slot(object.values[i], depth, ExpectOf(type.type), false);
        }
    }

    // Reads one record into a slot; returns how many slots it fills (more than one for a null run).
    std::size_t Slot(Value& slot, int depth, Expect expect, bool allowNullRun) {
        const std::size_t at = in_.Offset();
        Item item = ReadRecord(depth + 1, false);
        switch (item.kind) {
            case Item::Kind::Value:
                if (!Fits(AsObject(item.value), expect)) {
                    throw FormatError("value at byte " + std::to_string(at) +
                                      " does not match its declared type");
                }
                if (expect != Expect::Any && PrimitiveOf(item.value) != PrimitiveType::None) {
                    throw FormatError("primitive at byte " + std::to_string(at) +
                                      " where an object is declared");
                }
                slot = std::move(item.value);
                return 1;
            case Item::Kind::Reference:
                fixups_.push_back({&slot, item.id, expect, at});
                return 1;
            case Item::Kind::NullRun:
                if (!allowNullRun) {
                    throw FormatError("null run outside an array at byte " + std::to_string(at));
                }
                return item.count;
            case Item::Kind::End:
                break;
        }
        throw FormatError("message end inside an object at byte " + std::to_string(at));
    }

    void Budget(std::size_t elements) {
        if (elements > elementBudget_) {
            in_.Fail("array of " + std::to_string(elements) + " elements exceeds what the stream can hold");
        }
        elementBudget_ -= elements;
    }

    Object& NewArrayObject(std::int32_t id, std::size_t at, ArrayShape shape, std::size_t length) {
        Budget(length);
        Object& object = Add(ObjectKind::Array, id, at);
        object.array = doc_.AddShape(std::move(shape));
        object.values.resize(length);
        return object;
    }

    void Elements(Object& array, int depth) {
        const MemberType& element = array.array->element;
        const std::size_t length = array.values.size();
        if (element.type == BinaryType::Primitive) {
            for (std::size_t i = 0; i < length; ++i) {
                Primitive(element.primitive, array.values[i]);
            }
            return;
        }
        const Expect expect = ExpectOf(element.type);
        for (std::size_t i = 0; i < length;) {
            const std::size_t taken = Slot(array.values[i], depth, expect, true);
            if (taken > length - i) {
                in_.Fail("null run longer than the array");
            }
            i += taken;
        }
    }

    Item ReadRecord(int depth, bool topLevel) {
        if (depth > limits_.maxDepth) {
            in_.Fail("records nested too deeply");
        }
        for (;;) {
            const std::size_t at = in_.Offset();
            const std::uint8_t type = in_.Byte("record type");
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    headers_.Library();
                    continue;  // a library precedes the record that names it
                case RecordType::MessageEnd:
                    if (!topLevel) {
                        throw FormatError("message end inside an object at byte " + std::to_string(at));
                    }
                    return {Item::Kind::End, {}, 0, 0};
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembers: {
                    const auto rt = static_cast<RecordType>(type);
                    const bool system = rt == RecordType::SystemClassWithMembersAndTypes ||
                                        rt == RecordType::SystemClassWithMembers;
                    const bool withTypes = rt == RecordType::ClassWithMembersAndTypes ||
                                           rt == RecordType::SystemClassWithMembersAndTypes;
                    std::int32_t id = 0;
                    const ClassInfo* info = doc_.AddClass(headers_.ClassHeader(id, system, withTypes));
                    if (!metadata_.Insert(id, info)) {
                        throw FormatError("duplicate object id " + std::to_string(id) + " at byte " +
                                          std::to_string(at));
                    }
                    return ClassBody(info, id, at, depth);
                }
                case RecordType::ClassWithId: {
                    const std::int32_t id = in_.Int32("object id");
                    const std::int32_t metadataId = in_.Int32("metadata id");
                    const ClassInfo* found = metadata_.Find(metadataId);
                    if (found == nullptr) {
                        throw FormatError("class record at byte " + std::to_string(at) +
                                          " names unknown metadata " + std::to_string(metadataId));
                    }
                    return ClassBody(found, id, at, depth);
                }
                case RecordType::BinaryObjectString: {
                    const std::int32_t id = in_.Int32("object id");
                    std::string text = in_.String("string");
                    Object& object = Add(ObjectKind::String, id, at);
                    object.text = std::move(text);
                    return {Item::Kind::Value, &object, 0, 0};
                }
                case RecordType::ArraySinglePrimitive: {
                    const std::int32_t id = in_.Int32("object id");
                    const std::int32_t length = in_.Int32("array length");
                    const PrimitiveType p = headers_.PrimitiveKind();
                    if (length < 0 || static_cast<std::size_t>(length) > in_.Left() / MinPrimitiveBytes(p)) {
                        in_.Fail("array length " + std::to_string(length) + " exceeds the bytes left");
                    }
                    ArrayShape shape;
                    shape.element = MemberType::Primitive(p);
                    Object& array =
                        NewArrayObject(id, at, std::move(shape), static_cast<std::size_t>(length));
                    Elements(array, depth);
                    return {Item::Kind::Value, &array, 0, 0};
                }
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: {
                    const std::int32_t id = in_.Int32("object id");
                    const std::size_t length = in_.Count("array length", 0);
                    ArrayShape shape;
                    shape.element = static_cast<RecordType>(type) == RecordType::ArraySingleString
                                        ? MemberType::String()
                                        : MemberType::AnyObject();
                    Object& array = NewArrayObject(id, at, std::move(shape), length);
                    Elements(array, depth);
                    return {Item::Kind::Value, &array, 0, 0};
                }
                case RecordType::BinaryArray:
                    return BinaryArrayRecord(at, depth);
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType p = headers_.PrimitiveKind();
                    Item item{Item::Kind::Value, {}, 0, 0};
                    Primitive(p, item.value);
                    return item;
                }
                case RecordType::MemberReference: {
                    const std::int32_t id = in_.Int32("reference id");
                    return {Item::Kind::Reference, {}, id, 0};
                }
                case RecordType::ObjectNull:
                    return {Item::Kind::Value, Null{}, 0, 0};
                case RecordType::ObjectNullMultiple256:
                    return {Item::Kind::NullRun, {}, 0, in_.Byte("null count")};
                case RecordType::ObjectNullMultiple: {
                    const std::size_t count = in_.Count("null count", 0);
                    return {Item::Kind::NullRun, {}, 0, count};
                }
                case RecordType::SerializedStreamHeader:
                    throw FormatError("a second stream header at byte " + std::to_string(at));
            }
            throw FormatError("unsupported record type " + std::to_string(type) + " at byte " +
                              std::to_string(at));
        }
    }

    Item ClassBody(const ClassInfo* info, std::int32_t id, std::size_t at, int depth) {
        Object& object = Add(ObjectKind::Class, id, at);
        object.classInfo = info;
        object.inlineValue = id < 0;
        object.values.resize(info->memberNames.size());
        Members(object, depth);
        return {Item::Kind::Value, &object, 0, 0};
    }

    Item BinaryArrayRecord(std::size_t at, int depth) {
        const std::int32_t id = in_.Int32("object id");
        const std::uint8_t kind = in_.Byte("array type");
        if (kind > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            in_.Fail("unknown array type " + std::to_string(kind));
        }
        ArrayShape shape;
        shape.type = static_cast<BinaryArrayType>(kind);
        const std::size_t rank = in_.Count("array rank", 4);
        if (rank == 0 || rank > 32) {
            in_.Fail("unsupported array rank " + std::to_string(rank));
        }
        std::size_t total = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            const std::int32_t length = in_.Int32("array length");
            if (length < 0) {
                in_.Fail("negative array length");
            }
            shape.lengths.push_back(length);
            if (length != 0 && total > elementBudget_ / static_cast<std::size_t>(length)) {
                in_.Fail("array length " + std::to_string(length) + " exceeds what the stream can hold");
            }
            total *= static_cast<std::size_t>(length);
        }
        const bool offsets = shape.type == BinaryArrayType::SingleOffset ||
                             shape.type == BinaryArrayType::JaggedOffset ||
                             shape.type == BinaryArrayType::RectangularOffset;
        if (offsets) {
            for (std::size_t i = 0; i < rank; ++i) {
                shape.lowerBounds.push_back(in_.Int32("lower bound"));
            }
        }
        const std::uint8_t t = in_.Byte("element type");
        if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            in_.Fail("unknown element type " + std::to_string(t));
        }
        shape.element.type = static_cast<BinaryType>(t);
        headers_.ExtraInfo(shape.element);
        if (shape.element.type == BinaryType::Primitive &&
            total > in_.Left() / MinPrimitiveBytes(shape.element.primitive)) {
            in_.Fail("array length exceeds the bytes left");
        }
        if (rank == 1 && !offsets) {
            shape.lengths.clear();
        }
        Object& array = NewArrayObject(id, at, std::move(shape), total);
        Elements(array, depth);
        return {Item::Kind::Value, &array, 0, 0};
    }

    // -----------------------------------------------------------------------------------------
    // [SECTION] Resolution
    // -----------------------------------------------------------------------------------------

    void Resolve() {
        for (const Fixup& fixup : fixups_) {
            Object* found = byId_.Find(fixup.id);
            if (found == nullptr) {
                throw FormatError("reference to missing object " + std::to_string(fixup.id) + " at byte " +
                                  std::to_string(fixup.offset));
            }
            if (!Fits(found, fixup.expect)) {
                throw FormatError("reference at byte " + std::to_string(fixup.offset) +
                                  " does not match its declared type");
            }
            *fixup.slot = found;
        }
    }

    Cursor in_;
    detail::ClassHeaderReader headers_{in_};
    ReadLimits limits_;
    std::size_t elementBudget_;
    Document doc_;
    IdTable<Object*> byId_;
    IdTable<const ClassInfo*> metadata_;
    std::vector<Fixup> fixups_;
};

}  // namespace

Document Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    return Reader(bytes, limits).Run();
}

std::string ReadLeadingString(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    if (in.Byte("header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        throw FormatError("not a serialization stream: the first record is not a header");
    }
    in.Need(16, "header");
    for (int i = 0; i < 4; ++i) {
        (void)in.Int32("header");
    }
    const std::uint8_t type = in.Byte("record type");
    if (type != static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
        throw FormatError("the first record is of type " + std::to_string(type) + ", not a string");
    }
    (void)in.Int32("object id");
    return in.String("string");
}

std::optional<Document> TryRead(std::span<const std::uint8_t> bytes, std::string* error,
                                const ReadLimits& limits) {
    try {
        return Read(bytes, limits);
    } catch (const FormatError& e) {
        if (error) {
            *error = e.what();
        }
    } catch (const std::bad_alloc&) {
        if (error) {
            *error = "out of memory reading the stream";
        }
    }
    return std::nullopt;
}

}  // namespace engine::nrbf
