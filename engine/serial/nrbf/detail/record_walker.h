// The one walk over a binary object stream's records that both readers make: every check, limit and
// message of the format lives here, and what the walk builds is left to the reader that runs it.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/detail/class_header_reader.h"
#include "engine/serial/nrbf/detail/stream_cursor.h"
#include "engine/serial/nrbf/document.h"
#include "engine/serial/nrbf/nrbf_types.h"
#include "engine/serial/nrbf/reader.h"

namespace engine::nrbf::detail {

// An array record's header as the stream states it.
struct ArrayHeader {
    BinaryArrayType type = BinaryArrayType::Single;
    // Both spans view arrays local to BinaryArrayRecord, so a builder that keeps the lengths or
    // bounds must copy them before the walk leaves that record.
    std::span<const std::int32_t> lengths;      // empty for one rank without offsets
    std::span<const std::int32_t> lowerBounds;  // only for the offset kinds
    MemberType element;
    // The product of all lengths over every rank, and the number of slots ArraySlots has to
    // provide.
    std::size_t total = 0;  // elements
};

// Walks the records of a stream for a builder, which makes the objects and keeps the values:
//
//     using Handle = ...;  // an object made; Handle{} stands for none
//     using Slot = ...;    // a member or element value, null until put
//     Handle New(ObjectKind kind, std::int32_t fileId);
//     ObjectKind KindOf(Handle object);
//     const ClassInfo* KeepClass(std::shared_ptr<ClassInfo> info);
//     Slot* ClassSlots(Handle object, const ClassInfo* info, std::int32_t id);  // one per member
//     Slot* ArraySlots(Handle array, ArrayHeader&& header);                     // one per element
//     void SetText(Handle string, std::string_view text, std::size_t offset);   // offset in the bytes
//     void Put(Slot& slot, PrimitiveType type, T value);  // T: the primitive's C++ type, or
//                                                         // Char, std::string_view (Decimal),
//                                                         // TimeSpan, DateTime
//     void PutObject(Slot& slot, Handle object);
//
// Run returns the root. The slots a builder hands out must keep their place until Run returns
// (references are put into them at the end).
template <class Builder>
class RecordWalker {
  public:
    using Handle = typename Builder::Handle;
    using Slot = typename Builder::Slot;

    // The element budget grows with the stream: 1000 bytes at 4 elements per byte with a slack of
    // 100 would allow 4100 array elements in all. The builder is held by reference and must
    // outlive the walker.
    RecordWalker(std::span<const std::uint8_t> bytes, const ReadLimits& limits, Builder& build)
        : in_(bytes),
          limits_(limits),
          elementBudget_(limits.elementSlack + bytes.size() * limits.elementsPerByte),
          build_(build),
          byId_(bytes.size() + 16, bytes.size() / 16),
          metadata_(bytes.size() + 16, 0) {  // few: the first record of each class
        // Only a starting capacity, 100 entries for 3200 bytes; the vector may grow and move, as
        // nothing points into it.
        fixups_.reserve(bytes.size() / 32);  // saves are about a fifth references, of five bytes each
    }

    // Checks the stream header, reads top-level records until the message end, then fills in the
    // references and looks up the root. The budget, tables and fixups are not reset, so a walker
    // serves one run.
    Handle Run() {
        if (in_.Byte("header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            throw FormatError("not a serialization stream: the first record is not a header");
        }
        const std::int32_t rootId = in_.Int32("root id");
        // Not used, but it must be read to bring the cursor to the version numbers.
        in_.Int32("header id");
        const std::int32_t major = in_.Int32("major version");
        const std::int32_t minor = in_.Int32("minor version");
        if (major != 1 || minor != 0) {
            throw FormatError("unsupported stream version " + std::to_string(major) + "." +
                              std::to_string(minor));
        }
        for (;;) {
            const std::size_t at = in_.Offset();
            // The object itself needs no keeping here, since Add has already filed it under its
            // id.
            const Item item = ReadRecord(0, true);
            if (item.kind == Item::Kind::End) {
                break;
            }
            // A null, a reference, a null run or a bare primitive has no slot to go to at this
            // level.
            if (item.kind != Item::Kind::Object) {
                throw FormatError("record at byte " + std::to_string(at) + " cannot stand at the top level");
            }
        }
        // Only now is every object known, so a reference to a later object can be filled; the
        // root, too, may stand anywhere among the records.
        Resolve();
        const Handle root = byId_.Find(rootId);
        if (root == Handle{}) {
            throw FormatError("the root object " + std::to_string(rootId) + " is missing");
        }
        return root;
    }

  private:
    // The result of one record read where a value may stand.
    struct Item {
        // Tells which of the fields below hold something; the others keep their defaults.
        enum class Kind : std::uint8_t { Primitive, Null, Object, Reference, NullRun, End } kind;
        ObjectKind objectKind = ObjectKind::Class;  // Object
        Handle object{};                            // Object
        // A temporary home for a primitive that was read before its destination was known;
        // ReadSlot moves it into the real slot.
        Slot value{};                               // Primitive
        std::int32_t id = 0;                        // Reference
        std::size_t count = 0;                      // NullRun
    };
    // What the walk needs of a class's members, side by side: read for every object of the class.
    struct MemberStep {
        BinaryType type;
        PrimitiveType primitive;
        // Worked out once from the declared type when the class is first described, then used to
        // check each value put in that member.
        Expect expect;
    };
    // Steps run parallel to the class's member types and to the slots ClassSlots returns, so index
    // i means the same member in all three.
    struct ClassPlan {
        const ClassInfo* info;
        std::vector<MemberStep> steps;
        // Also true for a class without members, which then reads nothing.
        bool onlyInt32 = false;  // a boxed enumeration's value__, say
    };
    // A reference still to be filled. The expected kind and the byte offset are kept because the
    // target's kind is checked only at the end, when the cursor has long moved on.
    struct Fixup {
        Slot* slot;
        std::int32_t id;
        Expect expect;
        std::size_t offset;
    };

    static Item Marker(typename Item::Kind kind) {
        Item item{};
        item.kind = kind;
        return item;
    }
    static Item ObjectItem(ObjectKind kind, Handle object) {
        Item item = Marker(Item::Kind::Object);
        item.objectKind = kind;
        item.object = object;
        return item;
    }

    // A new object under its file id.
    Handle Add(ObjectKind kind, std::int32_t id, std::size_t at) {
        // Zero is refused as an id, so no object can be filed under it.
        if (id == 0) {
            throw FormatError("object id 0 at byte " + std::to_string(at));
        }
        // The builder makes the object before the duplicate check, so it must cope with an
        // exception leaving an extra object behind.
        const Handle object = build_.New(kind, id);
        if (!byId_.Insert(id, object)) {
            throw FormatError("duplicate object id " + std::to_string(id) + " at byte " + std::to_string(at));
        }
        return object;
    }

    // Reads a raw primitive into its slot.
    void Primitive(PrimitiveType type, Slot& slot) {
        // Expects the cursor on the raw value, with no record type or kind byte before it. Each
        // case hands Put a distinct C++ type, which is how the builder tells, say, a TimeSpan from
        // an Int64.
        switch (type) {
            case PrimitiveType::Int32:  // by far the most common: levels, ids, enumerations
                build_.Put(slot, type, in_.Fixed<std::int32_t>("int32"));
                return;
            case PrimitiveType::Boolean:
                // Any byte other than 0 counts as true.
                build_.Put(slot, type, in_.Byte("boolean") != 0);
                return;
            case PrimitiveType::Byte:
                build_.Put(slot, type, in_.Fixed<std::uint8_t>("byte"));
                return;
            case PrimitiveType::SByte:
                build_.Put(slot, type, in_.Fixed<std::int8_t>("sbyte"));
                return;
            case PrimitiveType::Char:
                // A char takes a varying number of bytes, unlike the fixed-width numbers, so a
                // char array's size in bytes cannot be told from its length.
                build_.Put(slot, type, Char{in_.Utf8Char()});
                return;
            case PrimitiveType::Decimal:
                build_.Put(slot, type, in_.StringView("decimal"));
                return;
            case PrimitiveType::Double:
                build_.Put(slot, type, in_.Fixed<double>("double"));
                return;
            case PrimitiveType::Single:
                build_.Put(slot, type, in_.Fixed<float>("single"));
                return;
            case PrimitiveType::Int16:
                build_.Put(slot, type, in_.Fixed<std::int16_t>("int16"));
                return;
            case PrimitiveType::UInt16:
                build_.Put(slot, type, in_.Fixed<std::uint16_t>("uint16"));
                return;
            case PrimitiveType::UInt32:
                build_.Put(slot, type, in_.Fixed<std::uint32_t>("uint32"));
                return;
            case PrimitiveType::Int64:
                build_.Put(slot, type, in_.Fixed<std::int64_t>("int64"));
                return;
            case PrimitiveType::UInt64:
                build_.Put(slot, type, in_.Fixed<std::uint64_t>("uint64"));
                return;
            case PrimitiveType::TimeSpan:
                build_.Put(slot, type, TimeSpan{in_.Fixed<std::int64_t>("timespan")});
                return;
            case PrimitiveType::DateTime:
                build_.Put(slot, type, DateTime{in_.Fixed<std::uint64_t>("datetime")});
                return;
            case PrimitiveType::None:
                break;
        }
        in_.Fail("unsupported primitive type");
    }

    // The member values of a class object, into its slots.
    void Members(const ClassPlan& plan, Slot* first, int depth) {
        // Values come in declaration order with no names or separators, so one member read with
        // the wrong width would shift everything after it.
        const MemberStep* step = plan.steps.data();
        const std::size_t count = plan.steps.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Declared primitives stand as raw bytes; every other member is a record with its own
            // type byte.
            if (step[i].type == BinaryType::Primitive) {
                Primitive(step[i].primitive, first[i]);
                continue;
            }
            // With null runs refused, each call fills one slot, so the returned count can be
            // ignored.
            ReadSlot(first[i], depth, step[i].expect, false);
        }
    }

    // Reads one record into a slot; returns how many slots it fills (more than one for a null run,
    // left null).
    // Inline where it is called: most members are read here.
    [[gnu::always_inline]] std::size_t ReadSlot(Slot& slot, int depth, Expect expect, bool allowNullRun) {
        // Taken before the type byte is consumed, so messages and fixups point at the start of the
        // record.
        const std::size_t at = in_.Offset();
        // The records most members hold, without the dispatch of ReadRecord (whose checks they pass:
        // not too deep, and the bytes they need are there).
        if (depth < limits_.maxDepth && in_.Left() >= 9) {
            switch (static_cast<RecordType>(in_.Peek())) {
                case RecordType::MemberReference:
                    in_.Skip(1);
                    // The slot stays null until Resolve, which is why its address must remain
                    // valid.
                    fixups_.push_back({&slot, in_.Int32("reference id"), expect, at});
                    return 1;
                case RecordType::ObjectNull:
                    in_.Skip(1);
                    return 1;
                case RecordType::ClassWithId: {
                    in_.Skip(1);
                    // Uses depth + 1, the same depth the slower road below gives, so both refuse
                    // nesting at the same level.
                    const Item item = ClassWithIdRecord(at, depth + 1);
                    if (!KindFits(ObjectKind::Class, expect)) {
                        throw FormatError("value at byte " + std::to_string(at) +
                                          " does not match its declared type");
                    }
                    build_.PutObject(slot, item.object);
                    return 1;
                }
                default:
                    // Peek left the type byte in place, so ReadRecord can read it again from the
                    // start.
                    break;
            }
        }
        Item item = ReadRecord(depth + 1, false);
        switch (item.kind) {
            case Item::Kind::Primitive:
                // A primitive wrapped in its own record fits only a slot that accepts anything; a
                // declared primitive never comes this way, as Members and Array read it raw.
                if (expect != Expect::Any) {
                    throw FormatError("primitive at byte " + std::to_string(at) +
                                      " where an object is declared");
                }
                slot = std::move(item.value);
                return 1;
            case Item::Kind::Null:
                return 1;
            case Item::Kind::Object:
                // The kind is known only after the whole object has been read, so its nested
                // objects are already registered when a mismatch throws.
                if (!KindFits(item.objectKind, expect)) {
                    throw FormatError("value at byte " + std::to_string(at) +
                                      " does not match its declared type");
                }
                build_.PutObject(slot, item.object);
                return 1;
            case Item::Kind::Reference:
                fixups_.push_back({&slot, item.id, expect, at});
                return 1;
            case Item::Kind::NullRun:
                // Only array elements may share one record for several nulls; class members each
                // need their own.
                if (!allowNullRun) {
                    throw FormatError("null run outside an array at byte " + std::to_string(at));
                }
                // May be larger than the space left, which Array checks, or 0, in which case Array
                // reads the next record into the same slot.
                return item.count;
            case Item::Kind::End:
                break;
        }
        throw FormatError("message end inside an object at byte " + std::to_string(at));
    }

    // One allowance for all arrays of the stream together: from 1000, an array of 600 leaves 400,
    // and a following one of 500 fails. It is needed because a null run of a few bytes can stand
    // for a huge number of elements.
    void Budget(std::size_t elements) {
        if (elements > elementBudget_) {
            in_.Fail("array of " + std::to_string(elements) + " elements exceeds what the stream can hold");
        }
        elementBudget_ -= elements;
    }

    // A new array and its elements.
    Item Array(std::int32_t id, std::size_t at, ArrayHeader&& header, int depth) {
        // Must come before ArraySlots, so that an oversized length is refused before the builder
        // makes room for it.
        Budget(header.total);
        const Handle array = Add(ObjectKind::Array, id, at);
        // Copied out first, because the header is moved into the builder below.
        const std::size_t length = header.total;
        const BinaryType type = header.element.type;
        const PrimitiveType primitive = header.element.primitive;
        // For an empty array this pointer is not dereferenced, as neither loop runs.
        Slot* first = build_.ArraySlots(array, std::move(header));
        if (type == BinaryType::Primitive) {
            for (std::size_t i = 0; i < length; ++i) {
                Primitive(primitive, first[i]);
            }
        } else {
            const Expect expect = ExpectOf(type);
            // A step may cover several elements: with length 5, a reference takes i to 1 and a
            // null run of 4 takes it to 5. Slots under a run are left as the builder made them,
            // which has to be null.
            for (std::size_t i = 0; i < length;) {
                const std::size_t taken = ReadSlot(first[i], depth, expect, true);
                // Compared with what is left rather than by adding to i, so a large count cannot
                // wrap around.
                if (taken > length - i) {
                    in_.Fail("null run longer than the array");
                }
                i += taken;
            }
        }
        return ObjectItem(ObjectKind::Array, array);
    }

    // Reads one record and whatever is nested in it. The return value says what stood there;
    // putting it in a slot, and checking it against the declared type, is up to the caller.
    Item ReadRecord(int depth, bool topLevel) {
        // Reading recurses once per nested object, so this limit also bounds the call stack.
        if (depth > limits_.maxDepth) {
            in_.Fail("records nested too deeply");
        }
        for (;;) {
            const std::size_t at = in_.Offset();
            const std::uint8_t type = in_.Byte("record type");
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    headers_.Library();
                    // Loops instead of recursing, so any number of libraries in a row adds no
                    // depth.
                    continue;  // a library precedes the record that names it
                case RecordType::MessageEnd:
                    if (!topLevel) {
                        throw FormatError("message end inside an object at byte " + std::to_string(at));
                    }
                    return Marker(Item::Kind::End);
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
                    // The plan keeps this pointer for later objects of the class, so the builder
                    // must hold the class info at least until Run returns.
                    const ClassInfo* info = build_.KeepClass(headers_.ClassHeader(id, system, withTypes));
                    ClassPlan& plan = plans_.emplace_back(ClassPlan{info, {}});
                    plan.steps.reserve(info->memberTypes.size());
                    // Starts true and drops to false at the first member that is not an Int32.
                    plan.onlyInt32 = true;
                    for (const MemberType& member : info->memberTypes) {
                        plan.steps.push_back({member.type, member.primitive, ExpectOf(member.type)});
                        plan.onlyInt32 = plan.onlyInt32 && member.type == BinaryType::Primitive &&
                                         member.primitive == PrimitiveType::Int32;
                    }
                    // Must happen before the body is read, because a member may hold another
                    // object of the same class, as in a linked list. The id serves twice: here it
                    // names the class for later ClassWithId records, and in ClassBody it names
                    // this object.
                    if (!metadata_.Insert(id, &plan)) {
                        throw FormatError("duplicate object id " + std::to_string(id) + " at byte " +
                                          std::to_string(at));
                    }
                    return ClassBody(plan, id, at, depth);
                }
                case RecordType::ClassWithId:
                    return ClassWithIdRecord(at, depth);
                case RecordType::BinaryObjectString: {
                    const std::int32_t id = in_.Int32("object id");
                    const std::string_view text = in_.StringView("string");
                    const Handle string = Add(ObjectKind::String, id, at);
                    // The cursor now stands just past the text: at offset 120, a text of 5 bytes
                    // began at 115.
                    build_.SetText(string, text, in_.Offset() - text.size());  // the text ends the record
                    return ObjectItem(ObjectKind::String, string);
                }
                case RecordType::ArraySinglePrimitive: {
                    const std::int32_t id = in_.Int32("object id");
                    const std::int32_t length = in_.Int32("array length");
                    const PrimitiveType p = headers_.PrimitiveKind();
                    // Dividing the bytes left avoids an overflowing product: with 40 left and 4
                    // per element, 10 elements pass and 11 fail. The sign is tested first, since a
                    // negative length would turn huge in the cast.
                    if (length < 0 || static_cast<std::size_t>(length) > in_.Left() / MinPrimitiveBytes(p)) {
                        in_.Fail("array length " + std::to_string(length) + " exceeds the bytes left");
                    }
                    ArrayHeader header;
                    // Lengths and bounds stay empty, the form for one rank without offsets; total
                    // alone gives the size.
                    header.element = MemberType::Primitive(p);
                    header.total = static_cast<std::size_t>(length);
                    return Array(id, at, std::move(header), depth);
                }
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: {
                    const std::int32_t id = in_.Int32("object id");
                    ArrayHeader header;
                    // The bytes left give no bound here, since a null run can cover many elements;
                    // the budget in Array limits the length instead.
                    header.total = in_.Count("array length", 0);
                    header.element = static_cast<RecordType>(type) == RecordType::ArraySingleString
                                         ? MemberType::String()
                                         : MemberType::AnyObject();
                    return Array(id, at, std::move(header), depth);
                }
                case RecordType::BinaryArray:
                    return BinaryArrayRecord(at, depth);
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType p = headers_.PrimitiveKind();
                    Item item = Marker(Item::Kind::Primitive);
                    // The destination is not known here, so the value goes into the item's own
                    // slot first.
                    Primitive(p, item.value);
                    return item;
                }
                case RecordType::MemberReference: {
                    Item item = Marker(Item::Kind::Reference);
                    // Only the id is passed up; the caller that knows the slot records the fixup.
                    item.id = in_.Int32("reference id");
                    return item;
                }
                case RecordType::ObjectNull:
                    return Marker(Item::Kind::Null);
                case RecordType::ObjectNullMultiple256: {
                    Item item = Marker(Item::Kind::NullRun);
                    // A one-byte count, so this form covers at most 255 nulls; longer runs use the
                    // record below.
                    item.count = in_.Byte("null count");
                    return item;
                }
                case RecordType::ObjectNullMultiple: {
                    Item item = Marker(Item::Kind::NullRun);
                    item.count = in_.Count("null count", 0);
                    return item;
                }
                case RecordType::SerializedStreamHeader:
                    throw FormatError("a second stream header at byte " + std::to_string(at));
            }
            // Reached for bytes that match no case above, including values outside the
            // enumeration.
            throw FormatError("unsupported record type " + std::to_string(type) + " at byte " +
                              std::to_string(at));
        }
    }

    // After the record type: an object of a class described before.
    Item ClassWithIdRecord(std::size_t at, int depth) {
        const std::int32_t id = in_.Int32("object id");
        const std::int32_t metadataId = in_.Int32("metadata id");
        // The class must have been described earlier in the stream; unlike an object reference,
        // this one cannot wait for the end, because the plan is needed to read the bytes that
        // follow.
        const ClassPlan* found = metadata_.Find(metadataId);
        if (found == nullptr) {
            throw FormatError("class record at byte " + std::to_string(at) + " names unknown metadata " +
                              std::to_string(metadataId));
        }
        return ClassBody(*found, id, at, depth);
    }

    // Shared by the first object of a class and all later ones. The object is registered before
    // its members, so a nested object reusing its id is caught.
    Item ClassBody(const ClassPlan& plan, std::int32_t id, std::size_t at, int depth) {
        const Handle object = Add(ObjectKind::Class, id, at);
        Slot* first = build_.ClassSlots(object, plan.info, id);
        const std::size_t count = plan.steps.size();
        // Thousands of boxed enumerations: their numbers read with one bound check (a stream cut
        // short inside them takes the member by member road, to fail where it does).
        if (plan.onlyInt32 && in_.Left() / sizeof(std::int32_t) >= count) {
            for (std::size_t i = 0; i < count; ++i) {
                build_.Put(first[i], PrimitiveType::Int32, in_.template Unchecked<std::int32_t>());
            }
            return ObjectItem(ObjectKind::Class, object);
        }
        Members(plan, first, depth);
        return ObjectItem(ObjectKind::Class, object);
    }

    // The order is fixed: id, array kind, rank, a length per rank, a lower bound per rank for the
    // offset kinds, element type with its extra data, then the elements.
    Item BinaryArrayRecord(std::size_t at, int depth) {
        const std::int32_t id = in_.Int32("object id");
        const std::uint8_t kind = in_.Byte("array type");
        if (kind > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            in_.Fail("unknown array type " + std::to_string(kind));
        }
        ArrayHeader header;
        header.type = static_cast<BinaryArrayType>(kind);
        const std::size_t rank = in_.Count("array rank", 4);
        // The upper bound keeps the loops below inside the two fixed-size arrays; rank 0 would
        // leave a total of 1 with no length behind it.
        if (rank == 0 || rank > kMaxRank) {
            in_.Fail("unsupported array rank " + std::to_string(rank));
        }
        std::array<std::int32_t, kMaxRank> lengths{};
        std::array<std::int32_t, kMaxRank> lowerBounds{};
        std::size_t total = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            const std::int32_t length = in_.Int32("array length");
            if (length < 0) {
                in_.Fail("negative array length");
            }
            lengths[i] = length;
            // Tested before multiplying, so total stays within the budget and cannot overflow:
            // with a budget of 1000, lengths 50 and 30 fail because 50 > 1000 / 30 = 33. A zero
            // length skips the division and makes the total 0.
            if (length != 0 && total > elementBudget_ / static_cast<std::size_t>(length)) {
                in_.Fail("array length " + std::to_string(length) + " exceeds what the stream can hold");
            }
            total *= static_cast<std::size_t>(length);
        }
        const bool offsets = header.type == BinaryArrayType::SingleOffset ||
                             header.type == BinaryArrayType::JaggedOffset ||
                             header.type == BinaryArrayType::RectangularOffset;
        if (offsets) {
            // Lower bounds come after all the lengths, not in pairs with them.
            for (std::size_t i = 0; i < rank; ++i) {
                lowerBounds[i] = in_.Int32("lower bound");
            }
            header.lowerBounds = std::span(lowerBounds.data(), rank);
        }
        const std::uint8_t t = in_.Byte("element type");
        if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            in_.Fail("unknown element type " + std::to_string(t));
        }
        header.element.type = static_cast<BinaryType>(t);
        // Has to run before the size check below, which needs the primitive kind it fills in.
        headers_.ExtraInfo(header.element);
        // Only raw primitives have a known minimum size each; other elements may be covered by
        // null runs and are held by the budget alone.
        if (header.element.type == BinaryType::Primitive &&
            total > in_.Left() / MinPrimitiveBytes(header.element.primitive)) {
            in_.Fail("array length exceeds the bytes left");
        }
        // A plain one-rank array leaves lengths empty, so it looks the same to the builder as one
        // from the single-array records.
        if (rank != 1 || offsets) {
            header.lengths = std::span(lengths.data(), rank);
        }
        header.total = total;
        return Array(id, at, std::move(header), depth);
    }

    // References wait until the end because they may name objects that come later, or form cycles.
    // They are put in the order they were read.
    void Resolve() {
        for (const Fixup& fixup : fixups_) {
            const Handle found = byId_.Find(fixup.id);
            // An id that no record defined fails here, with the offset of the reference rather
            // than the end of the stream.
            if (found == Handle{}) {
                throw FormatError("reference to missing object " + std::to_string(fixup.id) + " at byte " +
                                  std::to_string(fixup.offset));
            }
            // Applies the same check as ReadSlot does for objects written in place, so a reference
            // cannot put an array where a string is declared.
            if (!KindFits(build_.KindOf(found), fixup.expect)) {
                throw FormatError("reference at byte " + std::to_string(fixup.offset) +
                                  " does not match its declared type");
            }
            build_.PutObject(*fixup.slot, found);
        }
    }

    static constexpr std::size_t kMaxRank = 32;

    // Declared before the header reader, which keeps a reference to it; the two share one position
    // in the stream.
    Cursor in_;
    ClassHeaderReader headers_{in_};
    ReadLimits limits_;
    // What is left for all arrays still to come; it only goes down.
    std::size_t elementBudget_;
    Builder& build_;
    // Objects by file id, for the root, the references and the duplicate check. Class plans have
    // their own table below, under the id of the first object of each class.
    IdTable<Handle> byId_;
    std::deque<ClassPlan> plans_;  // never move: the table points at them
    IdTable<const ClassPlan*> metadata_;
    std::vector<Fixup> fixups_;
};

}  // namespace engine::nrbf::detail
