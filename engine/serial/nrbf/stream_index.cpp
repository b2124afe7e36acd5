// The index of a binary object stream: one walk that checks the stream as the generic reader does,
// with its messages, and keeps each object's values flat.

#include "engine/serial/nrbf/stream_index.h"

#include <unordered_map>
#include <utility>

#include "engine/serial/nrbf/detail/class_header_reader.h"
#include "engine/serial/nrbf/detail/stream_cursor.h"

namespace engine::nrbf {

using detail::Cursor;
using detail::Expect;
using detail::ExpectOf;
using detail::IdTable;
using detail::MinPrimitiveBytes;

StreamIndex::StreamIndex() = default;
StreamIndex::StreamIndex(StreamIndex&&) noexcept = default;
StreamIndex& StreamIndex::operator=(StreamIndex&&) noexcept = default;
StreamIndex::~StreamIndex() = default;

// Follows the generic reader step for step (engine/serial/nrbf/reader.cpp): a change to what one
// accepts belongs in both, and the save reader's agreement test holds them together.
class StreamIndex::Builder {
  public:
    Builder(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : in_(bytes),
          limits_(limits),
          elementBudget_(limits.elementSlack + bytes.size() * limits.elementsPerByte),
          metadata_(bytes.size() + 16, 0) {
        index_.bytes_ = bytes;
        index_.byId_ = std::make_unique<IdTable<std::uint32_t>>(bytes.size() + 16, bytes.size() / 16);
        fixups_.reserve(bytes.size() / 32);
    }

    StreamIndex Run() {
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
            const Item item = ReadRecord(0, true);
            if (item.kind == Item::Kind::End) {
                break;
            }
            if (item.kind != Item::Kind::Object) {
                throw FormatError("record at byte " + std::to_string(at) + " cannot stand at the top level");
            }
        }
        Resolve();
        const std::uint32_t root = index_.byId_->Find(rootId);
        if (root == 0) {
            throw FormatError("the root object " + std::to_string(rootId) + " is missing");
        }
        index_.root_ = root - 1;
        return std::move(index_);
    }

  private:
    // The result of one record read where a value may stand.
    struct Item {
        enum class Kind : std::uint8_t { Primitive, Null, Object, Reference, NullRun, End } kind;
        StreamValue value;      // Primitive, Object
        std::int32_t id = 0;    // Reference
        std::size_t count = 0;  // NullRun
    };
    struct Fixup {
        StreamValue* slot;
        std::int32_t id;
        Expect expect;
        std::size_t offset;
    };

    static Item ObjectItem(std::uint32_t entry) {
        Item item{Item::Kind::Object, {}, 0, 0};
        item.value.kind = StreamValue::Kind::Object;
        item.value.object = entry;
        return item;
    }

    std::uint32_t Add(ObjectKind kind, std::int32_t id, std::size_t at) {
        if (id == 0) {
            throw FormatError("object id 0 at byte " + std::to_string(at));
        }
        const auto entry = static_cast<std::uint32_t>(index_.entryCount_);
        if (!index_.byId_->Insert(id, entry + 1)) {
            throw FormatError("duplicate object id " + std::to_string(id) + " at byte " + std::to_string(at));
        }
        if (entry % kEntryChunk == 0) {
            index_.entryChunks_.push_back(std::make_unique<Entry[]>(kEntryChunk));
        }
        ++index_.entryCount_;
        Entry& added = EntryAt(entry);
        added.kind = kind;
        added.fileId = id;
        return entry;
    }

    // Checks a raw primitive and steps over it; the value kept where the records can hold it.
    StreamValue Primitive(PrimitiveType type) {
        StreamValue value;
        value.kind = StreamValue::Kind::Primitive;
        value.primitive = type;
        switch (type) {
            case PrimitiveType::Int32:  // by far the most common: levels, ids, enumerations
                value.int32 = in_.Fixed<std::int32_t>("int32");
                return value;
            case PrimitiveType::Boolean:
                value.boolean = in_.Byte("boolean") != 0;
                return value;
            case PrimitiveType::Single:
                value.single = in_.Fixed<float>("single");
                return value;
            case PrimitiveType::Byte:
                in_.Fixed<std::uint8_t>("byte");
                return value;
            case PrimitiveType::SByte:
                in_.Fixed<std::int8_t>("sbyte");
                return value;
            case PrimitiveType::Char:
                in_.Utf8Char();
                return value;
            case PrimitiveType::Decimal:
                in_.StringView("decimal");
                return value;
            case PrimitiveType::Double:
                in_.Fixed<double>("double");
                return value;
            case PrimitiveType::Int16:
                in_.Fixed<std::int16_t>("int16");
                return value;
            case PrimitiveType::UInt16:
                in_.Fixed<std::uint16_t>("uint16");
                return value;
            case PrimitiveType::UInt32:
                in_.Fixed<std::uint32_t>("uint32");
                return value;
            case PrimitiveType::Int64:
                in_.Fixed<std::int64_t>("int64");
                return value;
            case PrimitiveType::UInt64:
                in_.Fixed<std::uint64_t>("uint64");
                return value;
            case PrimitiveType::TimeSpan:
                in_.Fixed<std::int64_t>("timespan");
                return value;
            case PrimitiveType::DateTime:
                in_.Fixed<std::uint64_t>("datetime");
                return value;
            case PrimitiveType::None:
                break;
        }
        in_.Fail("unsupported primitive type");
    }

    // The member values of the class entry, into its slots.
    void Members(const ClassInfo& info, StreamValue* first, int depth) {
        for (std::size_t i = 0; i < info.memberTypes.size(); ++i) {
            const MemberType& type = info.memberTypes[i];
            if (type.type == BinaryType::Primitive) {
                first[i] = Primitive(type.primitive);
                continue;
            }
            Slot(first + i, depth, ExpectOf(type.type), false);
        }
    }

    // One record into the value slot; how many slots it fills (more than one for a null run, left
    // null).
    std::size_t Slot(StreamValue* slot, int depth, Expect expect, bool allowNullRun) {
        const std::size_t at = in_.Offset();
        // The records most members hold, without the dispatch of ReadRecord (whose checks they pass:
        // not too deep, and the bytes they need are there).
        if (depth < limits_.maxDepth && in_.Left() >= 9) {
            switch (static_cast<RecordType>(in_.Peek())) {
                case RecordType::MemberReference:
                    in_.Skip(1);
                    fixups_.push_back({slot, in_.Int32("reference id"), expect, at});
                    return 1;
                case RecordType::ObjectNull:
                    in_.Skip(1);
                    return 1;
                case RecordType::ClassWithId: {
                    in_.Skip(1);
                    const Item item = ClassWithIdRecord(at, depth + 1);
                    if (!detail::KindFits(ObjectKind::Class, expect)) {
                        throw FormatError("value at byte " + std::to_string(at) +
                                          " does not match its declared type");
                    }
                    *slot = item.value;
                    return 1;
                }
                default:
                    break;
            }
        }
        const Item item = ReadRecord(depth + 1, false);
        switch (item.kind) {
            case Item::Kind::Primitive:
                if (expect != Expect::Any) {
                    throw FormatError("primitive at byte " + std::to_string(at) +
                                      " where an object is declared");
                }
                *slot = item.value;
                return 1;
            case Item::Kind::Null:
                return 1;
            case Item::Kind::Object:
                if (!detail::KindFits(EntryAt(item.value.object).kind, expect)) {
                    throw FormatError("value at byte " + std::to_string(at) +
                                      " does not match its declared type");
                }
                *slot = item.value;
                return 1;
            case Item::Kind::Reference:
                fixups_.push_back({slot, item.id, expect, at});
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

    // Null slots for an object's values, side by side; the first.
    StreamValue* NewSlots(std::size_t count) {
        if (count > index_.valueRoom_) {
            const std::size_t size = std::max(kValueChunk, count);
            index_.valueChunks_.push_back(std::make_unique<StreamValue[]>(size));
            index_.nextValue_ = index_.valueChunks_.back().get();
            index_.valueRoom_ = size;
        }
        StreamValue* first = index_.nextValue_;
        index_.nextValue_ += count;
        index_.valueRoom_ -= count;
        return first;
    }

    Entry& EntryAt(std::uint32_t entry) {
        return index_.entryChunks_[entry / kEntryChunk][entry % kEntryChunk];
    }

    void Budget(std::size_t elements) {
        if (elements > elementBudget_) {
            in_.Fail("array of " + std::to_string(elements) + " elements exceeds what the stream can hold");
        }
        elementBudget_ -= elements;
    }

    std::uint32_t NewArray(std::int32_t id, std::size_t at, const MemberType& element, std::size_t length) {
        Budget(length);
        const std::uint32_t entry = Add(ObjectKind::Array, id, at);
        Entry& array = EntryAt(entry);
        array.elementType = element.type;
        array.elementPrimitive = element.primitive;
        array.length = length;
        return entry;
    }

    // The elements of the array just added.
    Item Elements(std::uint32_t entry, int depth) {
        const Entry& array = EntryAt(entry);
        const std::size_t length = array.length;
        const BinaryType type = array.elementType;
        const PrimitiveType primitive = array.elementPrimitive;
        StreamValue* first = NewSlots(length);
        EntryAt(entry).values = first;
        if (type == BinaryType::Primitive) {
            for (std::size_t i = 0; i < length; ++i) {
                first[i] = Primitive(primitive);
            }
        } else {
            const Expect expect = ExpectOf(type);
            for (std::size_t i = 0; i < length;) {
                const std::size_t taken = Slot(first + i, depth, expect, true);
                if (taken > length - i) {
                    in_.Fail("null run longer than the array");
                }
                i += taken;
            }
        }
        return ObjectItem(entry);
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
                    continue;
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
                    std::shared_ptr<const ClassInfo> header = headers_.ClassHeader(id, system, withTypes);
                    const ClassInfo* info = header.get();
                    index_.classes_.push_back(std::move(header));
                    if (!metadata_.Insert(id, info)) {
                        throw FormatError("duplicate object id " + std::to_string(id) + " at byte " +
                                          std::to_string(at));
                    }
                    return ClassBody(info, id, at, depth);
                }
                case RecordType::ClassWithId:
                    return ClassWithIdRecord(at, depth);
                case RecordType::BinaryObjectString: {
                    const std::int32_t id = in_.Int32("object id");
                    const std::string_view text = in_.StringView("string");
                    const std::uint32_t entry = Add(ObjectKind::String, id, at);
                    Entry& string = EntryAt(entry);
                    string.length = text.size();
                    string.text = in_.Offset() - text.size();  // the text ends the record
                    return ObjectItem(entry);
                }
                case RecordType::ArraySinglePrimitive: {
                    const std::int32_t id = in_.Int32("object id");
                    const std::int32_t length = in_.Int32("array length");
                    const PrimitiveType p = headers_.PrimitiveKind();
                    if (length < 0 || static_cast<std::size_t>(length) > in_.Left() / MinPrimitiveBytes(p)) {
                        in_.Fail("array length " + std::to_string(length) + " exceeds the bytes left");
                    }
                    const std::uint32_t entry =
                        NewArray(id, at, MemberType::Primitive(p), static_cast<std::size_t>(length));
                    return Elements(entry, depth);
                }
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: {
                    const std::int32_t id = in_.Int32("object id");
                    const std::size_t length = in_.Count("array length", 0);
                    const MemberType element = static_cast<RecordType>(type) == RecordType::ArraySingleString
                                                   ? MemberType::String()
                                                   : MemberType::AnyObject();
                    return Elements(NewArray(id, at, element, length), depth);
                }
                case RecordType::BinaryArray:
                    return BinaryArrayRecord(at, depth);
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType p = headers_.PrimitiveKind();
                    return {Item::Kind::Primitive, Primitive(p), 0, 0};
                }
                case RecordType::MemberReference: {
                    const std::int32_t id = in_.Int32("reference id");
                    return {Item::Kind::Reference, {}, id, 0};
                }
                case RecordType::ObjectNull:
                    return {Item::Kind::Null, {}, 0, 0};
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

    // After the record type: an object of a class described before.
    Item ClassWithIdRecord(std::size_t at, int depth) {
        const std::int32_t id = in_.Int32("object id");
        const std::int32_t metadataId = in_.Int32("metadata id");
        const ClassInfo* found = metadata_.Find(metadataId);
        if (found == nullptr) {
            throw FormatError("class record at byte " + std::to_string(at) + " names unknown metadata " +
                              std::to_string(metadataId));
        }
        return ClassBody(found, id, at, depth);
    }

    Item ClassBody(const ClassInfo* info, std::int32_t id, std::size_t at, int depth) {
        const std::uint32_t entry = Add(ObjectKind::Class, id, at);
        StreamValue* first = NewSlots(info->memberTypes.size());
        Entry& object = EntryAt(entry);
        object.classInfo = info;
        object.values = first;
        object.length = info->memberTypes.size();
        Members(*info, first, depth);
        return ObjectItem(entry);
    }

    Item BinaryArrayRecord(std::size_t at, int depth) {
        const std::int32_t id = in_.Int32("object id");
        const std::uint8_t kind = in_.Byte("array type");
        if (kind > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            in_.Fail("unknown array type " + std::to_string(kind));
        }
        const auto arrayType = static_cast<BinaryArrayType>(kind);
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
            if (length != 0 && total > elementBudget_ / static_cast<std::size_t>(length)) {
                in_.Fail("array length " + std::to_string(length) + " exceeds what the stream can hold");
            }
            total *= static_cast<std::size_t>(length);
        }
        const bool offsets = arrayType == BinaryArrayType::SingleOffset ||
                             arrayType == BinaryArrayType::JaggedOffset ||
                             arrayType == BinaryArrayType::RectangularOffset;
        if (offsets) {
            for (std::size_t i = 0; i < rank; ++i) {
                in_.Int32("lower bound");
            }
        }
        const std::uint8_t t = in_.Byte("element type");
        if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            in_.Fail("unknown element type " + std::to_string(t));
        }
        MemberType element;
        element.type = static_cast<BinaryType>(t);
        headers_.ExtraInfo(element);
        if (element.type == BinaryType::Primitive &&
            total > in_.Left() / MinPrimitiveBytes(element.primitive)) {
            in_.Fail("array length exceeds the bytes left");
        }
        return Elements(NewArray(id, at, element, total), depth);
    }

    void Resolve() {
        for (const Fixup& fixup : fixups_) {
            const std::uint32_t found = index_.byId_->Find(fixup.id);
            if (found == 0) {
                throw FormatError("reference to missing object " + std::to_string(fixup.id) + " at byte " +
                                  std::to_string(fixup.offset));
            }
            if (!detail::KindFits(EntryAt(found - 1).kind, fixup.expect)) {
                throw FormatError("reference at byte " + std::to_string(fixup.offset) +
                                  " does not match its declared type");
            }
            StreamValue& value = *fixup.slot;
            value.kind = StreamValue::Kind::Object;
            value.object = found - 1;
        }
    }

    Cursor in_;
    detail::ClassHeaderReader headers_{in_};
    ReadLimits limits_;
    std::size_t elementBudget_;
    StreamIndex index_;
    IdTable<const ClassInfo*> metadata_;
    std::vector<Fixup> fixups_;
};

StreamIndex StreamIndex::Build(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    return Builder(bytes, limits).Run();
}

}  // namespace engine::nrbf
