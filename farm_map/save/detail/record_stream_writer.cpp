// The save records written straight to the stream.
//
// [SECTION] The check that the graph does not contain itself
// [SECTION] The writer: records in the order they are first referenced, each field as it is met

#include "farm_map/save/detail/record_stream_writer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/stream_writer.h"
#include "farm_map/save/detail/record_table.h"
#include "farm_map/save/save_codec.h"

namespace SaveSystem::detail {
namespace {

namespace nrbf = engine::nrbf;
using nrbf::FormatError;

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

// ---------------------------------------------------------------------------------------------
// [SECTION] The check that the graph does not contain itself
// ---------------------------------------------------------------------------------------------

// The stream could hold a loop, but no reader would make records of it: the writer notes which
// record refers to which as it goes (a walk of its own over the graph cost a fifth of the save) and
// refuses the graph once written, before any byte leaves it.
struct Edge {
    std::uint32_t from;  // records by the order they were met in, the root first
    std::uint32_t to;
};

constexpr std::uint32_t kNoLoop = UINT32_MAX;

// The first record found inside itself by a depth-first walk over the references noted, from each
// of `starts` in turn; kNoLoop when there is none.
std::uint32_t SearchLoop(const std::vector<Edge>& edges, std::size_t count,
                         std::span<const std::uint32_t> starts) {
    std::vector<std::uint32_t> first(count + 1, 0);  // each record's references, side by side
    for (const Edge& edge : edges) {
        ++first[edge.from + 1];
    }
    for (std::size_t i = 1; i <= count; ++i) {
        first[i] += first[i - 1];
    }
    std::vector<std::uint32_t> targets(edges.size());
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (const Edge& edge : edges) {
        targets[next[edge.from]++] = edge.to;
    }
    constexpr std::uint8_t kOpen = 1;
    constexpr std::uint8_t kDone = 2;
    std::vector<std::uint8_t> state(count, 0);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stack;  // a record, its next reference
    for (const std::uint32_t start : starts) {
        if (state[start] != 0) {
            continue;
        }
        state[start] = kOpen;
        stack.emplace_back(start, first[start]);
        while (!stack.empty()) {
            auto& [node, at] = stack.back();
            if (at == first[node + 1]) {
                state[node] = kDone;
                stack.pop_back();
                continue;
            }
            const std::uint32_t child = targets[at++];
            if (state[child] == kOpen) {
                return child;
            }
            if (state[child] == 0) {
                state[child] = kOpen;
                stack.emplace_back(child, first[child]);
            }
        }
    }
    return kNoLoop;
}

// The first record found inside itself, searching from the root and then from each record in the
// order met; null when there is none. Records are numbered as they are met, so a loop holds a
// reference to a record met no later than the one holding it (a rejoined record): a search from
// those alone clears a farm's save, whose items share their kinds' histories, without walking
// every record, and the whole search runs only to name the record of a loop found.
const Record* FindLoop(const std::vector<Edge>& edges, const std::vector<const Record*>& records,
                       const std::vector<std::uint32_t>& rejoined) {
    if (rejoined.empty() || SearchLoop(edges, records.size(), rejoined) == kNoLoop) {
        return nullptr;
    }
    std::vector<std::uint32_t> all(records.size());
    std::iota(all.begin(), all.end(), 0U);
    const std::uint32_t looped = SearchLoop(edges, records.size(), all);
    return looped == kNoLoop ? nullptr : records[looped];
}

// ---------------------------------------------------------------------------------------------
// [SECTION] The writer
// ---------------------------------------------------------------------------------------------

// Something referenced and written later, as the formatter queues objects. Small and plain: a
// farm's save queues one for nearly every record.
struct Pending {
    enum class Kind : std::uint8_t { Record, List, Records, Ints, Floats } kind;
    std::int32_t id = 0;
    std::uint32_t owner = 0;  // the record written, or whose field it is (Edge's order)
    std::uint32_t first = 0;  // List, Records: the entries, in the writer's pool of them
    std::uint32_t count = 0;
    const void* what = nullptr;  // Record: the record; Ints, Floats: the values
    std::string_view declared;   // List, Records: the element class

    static Pending Of(const Record* record, std::int32_t id, std::uint32_t index) {
        return {Kind::Record, id, index, 0, 0, record, {}};
    }
    static Pending Of(Kind kind, const void* values) { return {kind, 0, 0, 0, 0, values, {}}; }
};

class Writer final : public FieldVisitor {
  public:
    Writer(WrittenClasses classes, std::size_t expectedRecords)
        : classes_(classes), ids_(expectedRecords), expectedRecords_(expectedRecords) {}

    nrbf::WrittenBytes Run(const Record& root) {
        out_.Reserve(4096 + expectedRecords_ * kBytesPerRecord);
        edges_.reserve(2 * expectedRecords_);
        written_.reserve(expectedRecords_);
        out_.Header();
        const std::int32_t rootId = NextId();
        *ids_.Find(&root).first = {rootId, 0};
        written_.push_back(&root);
        out_.Library(std::string(kSaveLibrary), NextId());  // named by the root's record, first of all
        queue_.push_back(Pending::Of(&root, rootId, 0));
        while (!queue_.empty()) {
            const Pending next = queue_.front();
            queue_.pop_front();
            // The records lie apart in memory: the next few are asked for while this one is written.
            if (queue_.size() > kAhead) {
                __builtin_prefetch(queue_[kAhead].what);
            }
            Write(next);
        }
        if (const Record* looped = FindLoop(edges_, written_, rejoined_)) {
            throw FormatError("a " + std::string(looped->ClassName()) + " record contains itself");
        }
        out_.End();
        return out_.TakeWritten();
    }

    void Int(std::string_view name, std::int32_t& value) override {
        Type(name, [] { return nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32); });
        current_->Int32(value);
    }
    void Bool(std::string_view name, bool& value) override {
        Type(name, [] { return nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean); });
        current_->Bool(value);
    }
    void String(std::string_view name, NullableText& value) override {
        Type(name, [] { return nrbf::MemberType::String(); });
        if (value.IsNull()) {
            current_->Null();
        } else {
            current_->StringRecord(NextId(), value.Text());
        }
    }
    void Enum(std::string_view name, const EnumInfo& info, std::int32_t& value) override {
        Type(name,
             [&] { return nrbf::MemberType::Class(std::string(info.className), std::string(kSaveLibrary)); });
        Described& boxed = EnumClass(info);
        const std::int32_t id = -NextId();
        if (boxed.metadataId == 0) {
            boxed.metadataId = id;
            current_->ClassHeader(id, *boxed.info);
            current_->Int32(value);
        } else {
            current_->BoxedInt32(id, boxed.metadataId, value);
        }
    }
    void IntArray(std::string_view name, std::vector<std::int32_t>& value) override {
        Type(name, [] { return nrbf::MemberType::PrimitiveArray(nrbf::PrimitiveType::Int32); });
        Later(Pending::Of(Pending::Kind::Ints, &value));
    }
    void FloatArray(std::string_view name, std::vector<float>& value) override {
        Type(name, [] { return nrbf::MemberType::PrimitiveArray(nrbf::PrimitiveType::Single); });
        Later(Pending::Of(Pending::Kind::Floats, &value));
    }
    void Ref(std::string_view name, RefSlot& slot) override {
        Type(name, [&] {
            return nrbf::MemberType::Class(std::string(slot.DeclaredClass()), std::string(kSaveLibrary));
        });
        RecordValue(slot.Get());
    }
    void List(std::string_view name, ListSlot& slot) override {
        const Described& list = ListClass(slot.DeclaredClass());
        Type(name, [&] { return nrbf::MemberType::SystemClass(list.info->name); });
        Later(Entries(Pending::Kind::List, slot));
    }
    void Array(std::string_view name, ListSlot& slot) override {
        Type(name, [&] {
            return nrbf::MemberType::Class(std::string(slot.DeclaredClass()) + "[]",
                                           std::string(kSaveLibrary));
        });
        Later(Entries(Pending::Kind::Records, slot));
    }

  private:
    // A class as written: its description, and the id of the record that described it (0: none yet).
    struct Described {
        std::shared_ptr<nrbf::ClassInfo> info;
        std::int32_t metadataId = 0;
    };

    std::int32_t NextId() { return nextId_++; }

    template <class MakeType>
    void Type(std::string_view name, MakeType&& make) {
        if (building_ != nullptr) {
            building_->memberNames.emplace_back(name);
            building_->memberTypes.push_back(make());
        }
    }

    // A reference now, the thing itself after everything queued before it.
    void Later(Pending pending) {
        pending.id = NextId();
        current_->Reference(pending.id);
        queue_.push_back(std::move(pending));
    }

    void RecordValue(const Record* record) {
        if (record == nullptr) {
            current_->Null();
            return;
        }
        const auto [known, fresh] = ids_.Find(record);
        if (!fresh) {
            edges_.push_back({owner_, known->index});
            if (known->index <= owner_) {
                rejoined_.push_back(known->index);
            }
            current_->Reference(known->stream);
            return;
        }
        const Id id{NextId(), static_cast<std::uint32_t>(written_.size())};
        *known = id;
        written_.push_back(record);
        edges_.push_back({owner_, id.index});
        current_->Reference(id.stream);
        queue_.push_back(Pending::Of(record, id.stream, id.index));
    }

    // The list's entries, kept in the writer's pool until they are written.
    Pending Entries(Pending::Kind kind, const ListSlot& slot) {
        const auto first = static_cast<std::uint32_t>(entries_.size());
        const std::size_t count = slot.Size();
        entries_.resize(first + count);
        for (std::size_t i = 0; i < count; ++i) {
            entries_[first + i] = slot.Get(i);
        }
        return {kind, 0, owner_, first, static_cast<std::uint32_t>(count), nullptr, slot.DeclaredClass()};
    }

    void Write(const Pending& next) {
        current_ = &out_;
        owner_ = next.owner;
        switch (next.kind) {
            case Pending::Kind::Record:
                WriteRecord(*static_cast<const Record*>(next.what), next.id);
                return;
            case Pending::Kind::List: {
                Described& list = ListClass(next.declared);
                Header(list, next.id);
                const auto size = static_cast<std::int32_t>(next.count);
                Pending entries = next;
                entries.kind = Pending::Kind::Records;
                Later(entries);
                out_.Int32(size);
                out_.Int32(size);  // a list built by appending has changed once per entry
                return;
            }
            case Pending::Kind::Records: {
                nrbf::ArrayShape shape;
                shape.element =
                    nrbf::MemberType::Class(std::string(next.declared), std::string(kSaveLibrary));
                out_.BinaryArray(next.id, shape, static_cast<std::int32_t>(next.count));
                // Read by index: writing an entry may add other lists' entries to the pool.
                for (std::uint32_t i = 0; i < next.count;) {
                    std::uint32_t run = 0;
                    while (i + run < next.count && entries_[next.first + i + run] == nullptr) {
                        ++run;
                    }
                    if (run == 0) {
                        if (i + kAhead < next.count && entries_[next.first + i + kAhead] != nullptr) {
                            ids_.Prefetch(entries_[next.first + i + kAhead]);
                        }
                        RecordValue(entries_[next.first + i++]);
                    } else {
                        out_.NullRun(run);
                        i += run;
                    }
                }
                return;
            }
            case Pending::Kind::Ints:
                out_.Int32Array(next.id, *static_cast<const std::vector<std::int32_t>*>(next.what));
                return;
            case Pending::Kind::Floats:
                out_.FloatArray(next.id, *static_cast<const std::vector<float>*>(next.what));
                return;
        }
    }

    void Header(Described& cls, std::int32_t id) {
        if (cls.metadataId == 0) {
            cls.metadataId = id;
            out_.ClassHeader(id, *cls.info);
        } else {
            out_.ClassWithId(id, cls.metadataId);
        }
    }

    void WriteRecord(const Record& record, std::int32_t id) {
        Described& cls = RecordClass(record);
        if (cls.metadataId != 0) {
            out_.ClassWithId(id, cls.metadataId);
            // Writing only reads the record; Visit serves both directions.
            const_cast<Record&>(record).Visit(*this);
            return;
        }
        // The first record of its class: its fields give the description, which comes first.
        if (classes_ == WrittenClasses::Peers && !IsWrittenRecordClass(record.ClassName())) {
            throw FormatError("a " + std::string(record.ClassName()) +
                              " record cannot be saved: readers of the save game do not know its class");
        }
        cls.info = std::make_shared<nrbf::ClassInfo>();
        cls.info->name = record.ClassName();
        cls.info->library = kSaveLibrary;
        cls.metadataId = id;
        building_ = cls.info.get();
        current_ = &scratch_;
        const_cast<Record&>(record).Visit(*this);
        building_ = nullptr;
        current_ = &out_;
        out_.ClassHeader(id, *cls.info);
        out_.Append(scratch_);
    }

    // By the address of the class-name literal; a save has a dozen record classes, found fastest by
    // a scan, and runs of records of one class (a list's items) by the last one found. Entries never
    // move (a deque).
    Described& RecordClass(const Record& record) {
        const char* name = record.ClassName().data();
        if (name == lastName_) {
            return *lastClass_;
        }
        Described* found = nullptr;
        for (auto& [known, cls] : records_) {
            if (known == name) {
                found = &cls;
                break;
            }
        }
        if (found == nullptr) {
            found = &records_.emplace_back(name, Described{}).second;
        }
        lastName_ = name;
        lastClass_ = found;
        return *found;
    }

    Described& EnumClass(const EnumInfo& info) {
        for (auto& [known, cls] : enums_) {
            if (known == &info) {
                return cls;
            }
        }
        Described& cls = enums_.emplace_back(&info, Described{}).second;
        cls.info = std::make_shared<nrbf::ClassInfo>();
        cls.info->name = info.className;
        cls.info->library = kSaveLibrary;
        cls.info->memberNames = {"value__"};
        cls.info->memberTypes = {nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)};
        return cls;
    }

    Described& ListClass(std::string_view element) {
        for (auto& [known, cls] : lists_) {
            if (known == element.data()) {
                return cls;
            }
        }
        Described& cls = lists_.emplace_back(element.data(), Described{}).second;
        cls.info = std::make_shared<nrbf::ClassInfo>();
        cls.info->name =
            std::string(kListPrefix) + std::string(element) + ", " + std::string(kSaveLibrary) + "]]";
        cls.info->system = true;
        cls.info->memberNames = {"_items", "_size", "_version"};
        cls.info->memberTypes = {
            nrbf::MemberType::Class(std::string(element) + "[]", std::string(kSaveLibrary)),
            nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32),
            nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)};
        return cls;
    }

    WrittenClasses classes_;
    nrbf::StreamWriter out_;
    nrbf::StreamWriter scratch_{out_};  // a first record's values, until its description is written
    nrbf::StreamWriter* current_ = &out_;
    nrbf::ClassInfo* building_ = nullptr;
    std::int32_t nextId_ = 1;
    // A record's stream id, and its place in written_.
    struct Id {
        std::int32_t stream = 0;
        std::uint32_t index = 0;
    };
    RecordTable<Id> ids_;
    std::uint32_t owner_ = 0;             // the record whose fields are being written
    std::vector<Edge> edges_;             // which record refers to which
    std::vector<const Record*> written_;  // every record, in the order met
    // Records referenced again from one met after them (or from themselves): every loop passes one.
    std::vector<std::uint32_t> rejoined_;
    std::vector<const Record*> entries_;  // the entries of the lists queued
    const char* lastName_ = nullptr;
    Described* lastClass_ = nullptr;
    // About what a record of a farm's save takes with its strings, lists and enumerations: growing
    // the stream by doubling would copy it and fault in fresh pages several times over.
    static constexpr std::size_t kBytesPerRecord = 96;
    static constexpr std::size_t kAhead = 4;  // how far ahead records and their slots are asked for
    std::size_t expectedRecords_;
    std::deque<Pending> queue_;
    std::deque<std::pair<const char*, Described>> records_;
    // Two or three of each in a save, scanned for every field: a plain vector (no entry is held
    // while another is added).
    std::vector<std::pair<const EnumInfo*, Described>> enums_;
    std::vector<std::pair<const char*, Described>> lists_;
};

}  // namespace

nrbf::WrittenBytes WriteRecordStream(const Record& root, WrittenClasses classes,
                                     std::size_t expectedRecords) {
    return Writer(classes, expectedRecords).Run(root);
}

}  // namespace SaveSystem::detail
