// The records' fields read from the generic document or straight from the stream, and mapped onto
// the generic document for writing.
//
// [SECTION] Reading: a document or a stream's index to records
// [SECTION] Writing: records to document

#include "farm_map/save/save_codec.h"

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/stream_index.h"
#include "engine/serial/nrbf/writer.h"
#include "farm_map/save/detail/record_stream_writer.h"
#include "farm_map/save/detail/record_table.h"

namespace SaveSystem {
namespace {

namespace nrbf = engine::nrbf;
using nrbf::FormatError;

// The root stands at depth 0 and each nested record adds one, so a record at depth 64 is still
// read and one at 65 is refused. Decode and the visitor's Child call each other once per level;
// the limit turns a deeply nested file into a FormatError instead of an exhausted stack.
constexpr int kMaxRecordDepth = 64;
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";

// For the element SaveSystem.ISaveData the name is the list prefix followed by
// [[SaveSystem.ISaveData, library]], with kSaveLibrary as the library. Reading compares no more
// than the prefix; the slot itself judges the class of each entry.
std::string ListClassName(std::string_view element) {
    std::string name(kListPrefix);
    name += "[[";
    name += element;
    name += ", ";
    name += kSaveLibrary;
    name += "]]";
    return name;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Reading
// ---------------------------------------------------------------------------------------------
// One decoder over two sources of objects: a generic document (the save tool, the fuzzer) and the
// flat index of a stream (the game's load). A source gives, for an object, its kind, class, text,
// and its member values or elements.

// The document's objects, their values where they stand.
class DocumentSource {
  public:
    using Object = const nrbf::Object*;
    using Value = nrbf::Value;
    using Values = std::span<const nrbf::Value>;

    // Keeps a reference, so the document has to outlive the source and the decoder built over it.
    explicit DocumentSource(const nrbf::Document& document) : document_(document) {}
    [[nodiscard]] std::size_t ObjectCount() const { return document_.ObjectCount(); }
    [[nodiscard]] static std::uint32_t Index(Object object) { return object->index; }
    [[nodiscard]] static nrbf::ObjectKind Kind(Object object) { return object->kind; }
    [[nodiscard]] static const nrbf::ClassInfo* ClassOf(Object object) { return object->classInfo; }
    [[nodiscard]] static std::string_view Text(Object object) { return object->text; }
    [[nodiscard]] static Values Members(Object object) { return object->values; }
    [[nodiscard]] static Values Elements(Object object) { return object->values; }
    [[nodiscard]] static bool IsNull(const Value& v) { return nrbf::IsNull(v); }
    [[nodiscard]] static Object AsObject(const Value& v) { return nrbf::AsObject(v); }
    template <class T>
    [[nodiscard]] static const T* Primitive(const Value& v) {
        // Gives null when the variant holds another type. Nothing is converted: an integer is not
        // taken for a float or a bool, and the visitor reports such a member as a mismatch.
        return std::get_if<T>(&v);
    }

  private:
    const nrbf::Document& document_;
};

// The stream's objects by their entries, their values as the index keeps them.
class IndexSource {
  public:
    using Object = std::optional<std::uint32_t>;
    using Value = nrbf::StreamValue;
    using Values = std::span<const nrbf::StreamValue>;

    // As with the document, the index is referenced and not copied, so it has to outlive this
    // source.
    explicit IndexSource(const nrbf::StreamIndex& index) : index_(index) {}
    [[nodiscard]] std::size_t ObjectCount() const { return index_.EntryCount(); }
    // Dereferences the optional without a test; callers make sure that the object is there before
    // they ask about it.
    [[nodiscard]] static std::uint32_t Index(Object object) { return *object; }
    [[nodiscard]] nrbf::ObjectKind Kind(Object object) const { return index_.At(*object).kind; }
    [[nodiscard]] const nrbf::ClassInfo* ClassOf(Object object) const { return index_.At(*object).classInfo; }
    [[nodiscard]] std::string_view Text(Object object) const { return index_.Text(*object); }
    [[nodiscard]] Values Members(Object object) const { return index_.Values(*object); }
    [[nodiscard]] Values Elements(Object object) const { return index_.Values(*object); }
    [[nodiscard]] static bool IsNull(const Value& v) { return v.kind == Value::Kind::Null; }
    [[nodiscard]] static Object AsObject(const Value& v) {
        // Entry 0 is an object like the others, which is why an optional is used and not a bare
        // number. Null and plain values both give an empty Object, so callers that accept null ask
        // IsNull separately.
        return v.kind == Value::Kind::Object ? Object(v.object) : std::nullopt;
    }
    template <class T>
    [[nodiscard]] static const T* Primitive(const Value& v) {
        // The type tag decides which field of the value is meaningful, so it is tested before an
        // address is handed out. The pointer leads into v and lasts no longer than v does.
        if (v.kind != Value::Kind::Primitive) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return v.primitive == nrbf::PrimitiveType::Int32 ? &v.int32 : nullptr;
        } else if constexpr (std::is_same_v<T, bool>) {
            return v.primitive == nrbf::PrimitiveType::Boolean ? &v.boolean : nullptr;
        } else {
            static_assert(std::is_same_v<T, float>);
            return v.primitive == nrbf::PrimitiveType::Single ? &v.single : nullptr;
        }
    }

  private:
    const nrbf::StreamIndex& index_;
};

// Turns the objects of one source into records, each object at most once. Decode makes an empty
// record by its class name and lets it visit itself with a ReadVisitor, which calls Decode again
// for the records it points at. The tables here carry what is shared along that recursion:
// finished records, class plans and the places of boxed numbers. One decoder belongs to one
// source, since done_ is indexed by that source's object numbers.
template <class Source>
class Decoder {
  public:
    using Object = typename Source::Object;

    explicit Decoder(Source& source) : source_(source), done_(source.ObjectCount()) {}
    std::shared_ptr<Record> Decode(Object object, int depth);
    Source& source() { return source_; }

    // What is looked up once per class description: the record class that matches its name, and
    // the member index of each field in visiting order (-1: absent), since a record class always
    // visits the same fields. A save has a dozen class descriptions, found fastest by a scan.
    struct ClassPlan {
        // The key is the description's address, not the class name: two descriptions with the same
        // name may order their members differently, so each gets a plan of its own.
        const nrbf::ClassInfo* info = nullptr;
        RecordFactory factory = nullptr;
        std::vector<int> fields;
    };
    ClassPlan& PlanOf(const nrbf::ClassInfo* info) {
        for (const auto& [known, plan] : planOf_) {
            if (known == info) {
                return *plan;
            }
        }
        // Appending to the deque leaves earlier plans where they are, so the reference survives
        // nested records that add plans. The vector beside it may move, but it holds pointers to
        // the plans.
        ClassPlan& plan = plans_.emplace_back(ClassPlan{info, nullptr, {}});
        planOf_.emplace_back(info, &plan);
        return plan;
    }

    // Where a boxed enumeration keeps its number, or -1. A save has a few enumeration descriptions,
    // each serving thousands of values, so the first few are remembered.
    int BoxedValueIndex(const nrbf::ClassInfo* info) {
        if (info == nullptr) {
            return -1;
        }
        for (const auto& [known, at] : boxed_) {
            if (known == info) {
                return at;
            }
        }
        const int at = info->IndexOf("value__");
        // From the ninth description on, the index is looked up by name every time: slower, with
        // the same answer. A result of -1 is remembered too.
        if (boxed_.size() < 8) {
            boxed_.emplace_back(info, at);
        }
        return at;
    }

  private:
    Source& source_;
    std::deque<ClassPlan> plans_;  // entries never move: a visitor holds its plan's fields
    std::vector<std::pair<const nrbf::ClassInfo*, ClassPlan*>> planOf_;  // side by side, for the scan
    // By object index: the record made of each object (1 + its place in made_), kOpen while it is
    // being read, or 0. Small, for the many objects that are no records.
    static constexpr std::uint32_t kOpen = 0xFFFFFFFFu;
    // If the first finished record came from object 5, done_[5] is 1 and the record is made_[0].
    // Counting from 1 leaves 0 free for objects that have not been read.
    std::vector<std::uint32_t> done_;
    std::vector<std::shared_ptr<Record>> made_;
    std::vector<std::pair<const nrbf::ClassInfo*, int>> boxed_;
};

template <class Source>
class ReadVisitor final : public FieldVisitor {
  public:
    using Object = typename Source::Object;
    using Value = typename Source::Value;

    // The object must be a class instance, because its description is dereferenced here; Decode
    // has checked that before. The initialisers rely on the order in which the fields are declared
    // below: source_ comes before info_ and values_, and fields_ before known_.
    ReadVisitor(Decoder<Source>& decoder, Object object, int depth, std::vector<int>& fields)
        : decoder_(decoder),
          source_(decoder.source()),
          info_(*source_.ClassOf(object)),
          values_(source_.Members(object)),
          depth_(depth),
          fields_(fields) {}

    void Int(std::string_view name, std::int32_t& value) override {
        // A member that the file lacks leaves the field as the fresh record had it, so a file
        // without this field loads with the default. The other field methods do the same.
        if (Value v; Find(name, v)) {
            value = Int32Of(v, name);
        }
    }

    void Bool(std::string_view name, bool& value) override {
        if (Value v; Find(name, v)) {
            const bool* b = Source::template Primitive<bool>(v);
            if (b == nullptr) {
                Mismatch(name);
            }
            value = *b;
        }
    }

    void String(std::string_view name, NullableText& value) override {
        if (Value v; Find(name, v)) {
            if (Source::IsNull(v)) {
                // Null is kept apart from empty text, so that it is written back as null.
                value.SetNull();
                return;
            }
            const Object s = Source::AsObject(v);
            if (!s || source_.Kind(s) != nrbf::ObjectKind::String) {
                Mismatch(name);
            }
            value.Set(std::string(source_.Text(s)));
        }
    }

    void Enum(std::string_view name, const EnumInfo&, std::int32_t& value) override {
        Value v;
        // The number is not compared with the enumeration's members; an unknown one is kept as
        // read, and code that needs a real member has to check for itself.
        if (!Find(name, v)) {
            return;
        }
        // The boxed form holds the number in value__; a plain integer is taken as it is.
        if (const Object boxed = Source::AsObject(v)) {
            const int at = decoder_.BoxedValueIndex(source_.ClassOf(boxed));
            // -1 comes back for a class without value__ and equally for an object that has no
            // class description, so either is refused here before the index is used.
            if (at < 0) {
                Mismatch(name);
            }
            const auto values = source_.Members(boxed);
            value = Int32Of(values[static_cast<std::size_t>(at)], name);
            return;
        }
        value = Int32Of(v, name);
    }

    void IntArray(std::string_view name, std::vector<std::int32_t>& value) override { Numbers(name, value); }
    void FloatArray(std::string_view name, std::vector<float>& value) override { Numbers(name, value); }

    void Ref(std::string_view name, RefSlot& slot) override {
        if (Value v; Find(name, v)) {
            // The slot refuses a record of a class that it cannot hold by returning false, and
            // Place turns that into an error. A null reference is passed to the slot as a null
            // pointer.
            Place(name, slot.Set(Child(v, name)));
        }
    }

    // A serialized list is an object whose _items array may be longer than the list, with _size
    // telling how much of it is in use. An array of 8 with a _size of 5 yields the first 5
    // entries, and the other 3 are ignored.
    void List(std::string_view name, ListSlot& slot) override {
        Value v;
        if (!Find(name, v)) {
            return;
        }
        if (Source::IsNull(v)) {
            // A null list becomes an empty one, and the writer then stores a list object with no
            // entries, not a null.
            slot.Clear(0);
            return;
        }
        const Object list = Source::AsObject(v);
        if (!list || source_.Kind(list) != nrbf::ObjectKind::Class ||
            !source_.ClassOf(list)->name.starts_with(kListPrefix)) {
            Mismatch(name);
        }
        const nrbf::ClassInfo& info = *source_.ClassOf(list);
        // Both members are found by name, so their order in the description does not matter.
        const int sizeAt = info.IndexOf("_size");
        const int itemsAt = info.IndexOf("_items");
        if (sizeAt < 0 || itemsAt < 0) {
            throw FormatError("list " + std::string(name) + " lacks _items or _size");
        }
        Object items;
        std::int32_t size = 0;
        {
            const auto members = source_.Members(list);
            size = Int32Of(members[static_cast<std::size_t>(sizeAt)], name);
            items = Source::AsObject(members[static_cast<std::size_t>(itemsAt)]);
        }
        if (items && source_.Kind(items) != nrbf::ObjectKind::Array) {
            // Anything other than an array counts as no array at all, which leaves 0 as the one
            // size that passes below.
            items = Object();
        }
        auto checkRoom = [&](std::size_t capacity) {
            // Four elements allow sizes 0 to 4; 5 and -1 are refused. Fill indexes the elements up
            // to this size without a check of its own, so it must not be called before this one.
            if (size < 0 || static_cast<std::size_t>(size) > capacity) {
                throw FormatError("list " + std::string(name) + " holds " + std::to_string(size) +
                                  " entries in room for " + std::to_string(capacity));
            }
        };
        if (!items) {
            checkRoom(0);
            slot.Clear(0);
            return;
        }
        const auto elements = source_.Elements(items);
        checkRoom(elements.size());
        Fill(name, slot, elements, static_cast<std::size_t>(size));
    }

    void Array(std::string_view name, ListSlot& slot) override {
        Value v;
        if (!Find(name, v)) {
            return;
        }
        const Object array = Source::AsObject(v);
        if (!array) {
            if (!Source::IsNull(v)) {
                Mismatch(name);
            }
            slot.Clear(0);
            return;
        }
        if (source_.Kind(array) != nrbf::ObjectKind::Array) {
            Mismatch(name);
        }
        const auto elements = source_.Elements(array);
        // Unlike a list, an array has no separate count: its whole length is taken, null elements
        // included, which keeps the others in position.
        Fill(name, slot, elements, elements.size());
    }

  private:
    // The member's value into `value`; false when the class has no such member.
    bool Find(std::string_view name, Value& value) {
        // Fields are matched by the order of the calls, not by name: next_ counts them, and the
        // third call uses known_[2]. This holds as long as a record class visits the same fields
        // in the same order for every record, and each field method calls Find exactly once. A
        // Visit that skipped a field depending on data would hand later fields the wrong members.
        if (next_ == known_.size()) [[unlikely]] {
            Learn(name);
        }
        const int at = known_[next_++];
        // An absent member has used up its place in the sequence by now, so the fields after it
        // still line up.
        if (at < 0) {
            return false;
        }
        value = values_[static_cast<std::size_t>(at)];
        return true;
    }

    // The first record of its class finds each field's member by name, once (a record of the same
    // class nested in it may have found the rest meanwhile).
    [[gnu::noinline]] void Learn(std::string_view name) {
        if (fields_.size() == next_) {
            fields_.push_back(info_.IndexOf(name));
        }
        // The push may have moved the vector's storage, so the view has to be taken anew.
        known_ = fields_;
    }

    [[noreturn]] void Mismatch(std::string_view name) const {
        throw FormatError("member " + std::string(name) + " of " + info_.name + " has the wrong type");
    }

    void Place(std::string_view name, bool placed) const {
        if (!placed) {
            throw FormatError("a record of the wrong class stands in " + std::string(name) + " of " +
                              info_.name);
        }
    }

    std::int32_t Int32Of(const Value& v, std::string_view name) const {
        const std::int32_t* i = Source::template Primitive<std::int32_t>(v);
        if (i == nullptr) {
            Mismatch(name);
        }
        return *i;
    }

    std::shared_ptr<Record> Child(const Value& v, std::string_view name) {
        if (Source::IsNull(v)) {
            return nullptr;
        }
        const Object child = Source::AsObject(v);
        if (!child) {
            Mismatch(name);
        }
        // May run a whole nested read, including visitors that share this one's field list.
        std::shared_ptr<Record> record = decoder_.Decode(child, depth_ + 1);
        known_ = fields_;  // a record of this class inside may have learnt more, moving the list
        return record;
    }

    template <class Values>
    void Fill(std::string_view name, ListSlot& slot, const Values& items, std::size_t count) {
        // The slot is emptied first, so defaults from the record's construction do not mix with
        // the file's entries. An error halfway leaves it partly filled, but no code here catches
        // the exception, so the unfinished record does not reach the caller.
        slot.Clear(count);
        for (std::size_t i = 0; i < count; ++i) {
            Place(name, slot.Append(Child(items[i], name)));
        }
    }

    template <class T>
    void Numbers(std::string_view name, std::vector<T>& value) {
        Value v;
        if (!Find(name, v)) {
            return;
        }
        // Cleared before the null test, so a null array reads as an empty vector. An absent member
        // has returned earlier and keeps the default, such as the two zeros of a dog's position.
        // The length is not checked either: an array of one float gives a vector of one.
        value.clear();
        if (Source::IsNull(v)) {
            return;
        }
        const Object array = Source::AsObject(v);
        if (!array || source_.Kind(array) != nrbf::ObjectKind::Array) {
            Mismatch(name);
        }
        const auto elements = source_.Elements(array);
        value.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const T* number = Source::template Primitive<T>(elements[i]);
            if (number == nullptr) {
                Mismatch(name);
            }
            value.push_back(*number);
        }
    }

    Decoder<Source>& decoder_;
    Source& source_;
    const nrbf::ClassInfo& info_;
    typename Source::Values values_;
    int depth_;
    std::vector<int>& fields_;
    // A view of fields_ as last seen. It has to be refreshed after anything that may append to
    // that vector, which Learn and Child both do.
    std::span<const int> known_{fields_};
    std::size_t next_ = 0;
};

// Gives the record of one object, reading it on the first request. done_ goes from 0 to kOpen to 1
// plus the place in made_, and the order of the checks below follows from these states. A
// FormatError leaves objects marked open, so a decoder is not used again after one.
template <class Source>
std::shared_ptr<Record> Decoder<Source>::Decode(Object object, int depth) {
    const std::uint32_t index = Source::Index(object);
    const std::uint32_t made = done_[index];
    if (made != 0 && made != kOpen) {
        // Later references get the same shared record. This keeps a kind's history entry and the
        // metaData of its items one object after loading.
        return made_[made - 1];
    }
    const nrbf::ObjectKind kind = source_.Kind(object);
    if (kind != nrbf::ObjectKind::Class) {
        throw FormatError(kind == nrbf::ObjectKind::String ? "a string stands where a record is expected"
                                                           : "an array stands where a record is expected");
    }
    // Tested after the lookup above: a finished record may be referred to from any depth, since
    // returning it needs no further recursion.
    if (depth > kMaxRecordDepth) {
        throw FormatError("records nested too deeply");
    }
    const nrbf::ClassInfo* info = source_.ClassOf(object);
    // Meeting an open object means that the path has come back to a record still being read, as
    // when A holds B and B holds A. Such a ring is refused; it would otherwise recurse on, and
    // shared pointers in a ring would never be released.
    if (made == kOpen) {
        throw FormatError("a " + info->name + " record contains itself");
    }
    // Marked before the fields are visited, as the check above relies on it for everything nested.
    done_[index] = kOpen;
    ClassPlan& plan = PlanOf(info);
    if (plan.factory == nullptr) {
        // Looked up by name for the first record of a description and kept in its plan. A class
        // without a factory stops the whole read; the record is not skipped.
        plan.factory = FindRecordFactory(info->name);
        if (plan.factory == nullptr) {
            throw FormatError("unknown class " + info->name);
        }
    }
    std::shared_ptr<Record> record = plan.factory();
    {
        ReadVisitor<Source> visitor(*this, object, depth, plan.fields);
        record->Visit(visitor);
    }
    // Stored after the visit, so nested records already hold earlier places. The size after the
    // push is this record's place plus 1, the form that done_ keeps.
    made_.push_back(record);
    done_[index] = static_cast<std::uint32_t>(made_.size());
    return record;
}

// The root must be a game's save: the same words for a document's root and a stream's.
void CheckGameDataRoot(nrbf::ObjectKind kind, const nrbf::ClassInfo* info) {
    // The kind is tested first, so the description is read for class instances alone. The static
    // casts in both DecodeGameData functions rest on this check, as they do not test the record's
    // type themselves.
    if (kind != nrbf::ObjectKind::Class || info->name != "SaveSystem.GameData") {
        const std::string what = kind == nrbf::ObjectKind::Class    ? info->name
                                 : kind == nrbf::ObjectKind::String ? std::string("a string")
                                                                    : std::string("an array");
        throw FormatError("the root is " + what + ", not SaveSystem.GameData");
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Writing
// ---------------------------------------------------------------------------------------------

class Encoder {
  public:
    nrbf::Object* Encode(const Record* record);
    // Runs once, after the root's Encode has returned. By then each class met has its finished
    // description, so the objects can be joined to theirs. The document is moved out, which leaves
    // the encoder spent.
    nrbf::Document Finish(nrbf::Object* root) {
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            pending_[i]->classInfo = pendingClass_[i]->info;
        }
        doc_.SetRoot(root);
        return std::move(doc_);
    }

    // A class description while its first record is written, and the document's copy after.
    struct Class {
        // Set while the first record is being written and given up to the document afterwards.
        // Both pointers null means that the class has not been met yet.
        std::shared_ptr<nrbf::ClassInfo> building;
        const nrbf::ClassInfo* info = nullptr;
    };

    nrbf::Document doc_;
    detail::RecordTable<nrbf::Object*> done_;  // null while the record is being written
    // By the address of the class-name literal; a save has a dozen record classes, found fastest by
    // a scan. Entries never move (a deque), so a reference lives through nested writes.
    std::deque<std::pair<const char*, Class>> classes_;
    // Compares addresses, not text, so ClassName must return the same literal for all records of a
    // class; a second address would start a second description.
    Class& ClassOf(const char* name) {
        for (auto& [known, cls] : classes_) {
            if (known == name) {
                return cls;
            }
        }
        return classes_.emplace_back(name, Class{}).second;
    }
    // The few enumerations, looked up on every enumeration field.
    std::vector<std::pair<const EnumInfo*, const nrbf::ClassInfo*>> enums_;
    // A null in the returned reference asks the caller to make the description and store it there.
    // The reference leads into a vector, so it must be used before another enumeration is added;
    // Enum does so without writing any record in between.
    const nrbf::ClassInfo*& EnumClass(const EnumInfo& info) {
        for (auto& [known, cls] : enums_) {
            if (known == &info) {
                return cls;
            }
        }
        return enums_.emplace_back(&info, nullptr).second;
    }
    // Keyed by the address of the element class's name. List keeps a reference to its entry while
    // nested records may add others, which is sound because a rehash of this map does not move its
    // elements.
    std::unordered_map<const char*, const nrbf::ClassInfo*> lists_;
    // Record objects and their class names: a record nested in the first one of its class is made
    // before that class's description is complete, so all are joined to theirs at the end.
    std::vector<nrbf::Object*> pending_;
    // Runs parallel to pending_: entry i is the class of object i, so both are appended together.
    std::vector<const Class*> pendingClass_;
};

class WriteVisitor final : public FieldVisitor {
  public:
    // building is null unless this is the first record of its class. The values go into the
    // object's own vector in visiting order, the same order in which the member names are
    // recorded, and readers pair the two by position.
    WriteVisitor(Encoder& encoder, nrbf::ClassInfo* building, std::pmr::vector<nrbf::Value>& values)
        : encoder_(encoder), building_(building), values_(values) {}

    void Int(std::string_view name, std::int32_t& value) override {
        Type(name, [] { return nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32); });
        values_.emplace_back(value);
    }
    void Bool(std::string_view name, bool& value) override {
        Type(name, [] { return nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean); });
        values_.emplace_back(value);
    }
    void String(std::string_view name, NullableText& value) override {
        Type(name, [] { return nrbf::MemberType::String(); });
        values_.push_back(value.IsNull() ? nrbf::Value{}
                                         : nrbf::Value{&encoder_.doc_.NewString(value.Text())});
    }
    void Enum(std::string_view name, const EnumInfo& info, std::int32_t& value) override {
        Type(name,
             [&] { return nrbf::MemberType::Class(std::string(info.className), std::string(kSaveLibrary)); });
        const nrbf::ClassInfo*& cls = encoder_.EnumClass(info);
        if (cls == nullptr) {
            auto made = std::make_shared<nrbf::ClassInfo>();
            made->name = info.className;
            made->library = kSaveLibrary;
            made->memberNames = {"value__"};
            made->memberTypes = {nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)};
            cls = encoder_.doc_.AddClass(std::move(made));
        }
        // Each field gets a box of its own, even for equal numbers; the description is what they
        // share. The number goes in unchanged, member or not.
        nrbf::Object& boxed = encoder_.doc_.NewClass(cls);
        boxed.inlineValue = true;
        boxed.values[0] = value;
        values_.emplace_back(&boxed);
    }
    void IntArray(std::string_view name, std::vector<std::int32_t>& value) override {
        Numbers(name, nrbf::PrimitiveType::Int32, value);
    }
    void FloatArray(std::string_view name, std::vector<float>& value) override {
        Numbers(name, nrbf::PrimitiveType::Single, value);
    }
    void Ref(std::string_view name, RefSlot& slot) override {
        // The type recorded is the one the slot declares, not the class of the record at hand.
        // This description serves later records too, and theirs may hold a different derived class
        // or null here.
        Type(name, [&] {
            return nrbf::MemberType::Class(std::string(slot.DeclaredClass()), std::string(kSaveLibrary));
        });
        const Record* record = slot.Get();
        values_.push_back(record ? nrbf::Value{encoder_.Encode(record)} : nrbf::Value{});
    }
    void List(std::string_view name, ListSlot& slot) override {
        const nrbf::ClassInfo*& cls = encoder_.lists_[slot.DeclaredClass().data()];
        if (cls == nullptr) {
            auto made = std::make_shared<nrbf::ClassInfo>();
            made->name = ListClassName(slot.DeclaredClass());
            made->system = true;
            made->memberNames = {"_items", "_size", "_version"};
            made->memberTypes = {
                nrbf::MemberType::Class(std::string(slot.DeclaredClass()) + "[]", std::string(kSaveLibrary)),
                nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32),
                nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)};
            cls = encoder_.doc_.AddClass(std::move(made));
        }
        Type(name, [&] { return nrbf::MemberType::SystemClass(cls->name); });
        // Encodes the entries, which may add further list descriptions before cls is used again
        // below.
        nrbf::Object* items = Records(slot);
        nrbf::Object& list = encoder_.doc_.NewClass(cls);
        const auto size = static_cast<std::int32_t>(slot.Size());
        // Three entries give _size 3 and _version 3 over an array of exactly three, with no spare
        // room. The reader above ignores _version.
        list.values = {items, size, size};  // a list built by appending has changed once per entry
        values_.emplace_back(&list);
    }
    void Array(std::string_view name, ListSlot& slot) override {
        Type(name, [&] {
            return nrbf::MemberType::Class(std::string(slot.DeclaredClass()) + "[]",
                                           std::string(kSaveLibrary));
        });
        values_.emplace_back(Records(slot));
    }

  private:
    // Records the member's name and type while the class's first record is written.
    template <class MakeType>
    void Type(std::string_view name, MakeType&& make) {
        // The type comes as a callable so that its strings are built for the first record of a
        // class and not for the thousands after it.
        if (building_ != nullptr) {
            building_->memberNames.emplace_back(name);
            building_->memberTypes.push_back(make());
        }
    }

    template <class T>
    void Numbers(std::string_view name, nrbf::PrimitiveType type, const std::vector<T>& value) {
        Type(name, [&] { return nrbf::MemberType::PrimitiveArray(type); });
        nrbf::Object& array = encoder_.doc_.NewArray(nrbf::MemberType::Primitive(type), value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            array.values[i] = value[i];
        }
        values_.emplace_back(&array);
    }

    nrbf::Object* Records(const ListSlot& slot) {
        nrbf::Object& array = encoder_.doc_.NewArray(
            nrbf::MemberType::Class(std::string(slot.DeclaredClass()), std::string(kSaveLibrary)),
            slot.Size());
        for (std::size_t i = 0; i < slot.Size(); ++i) {
            // A null entry is passed over and its element stays as NewArray made it, so the
            // entries after it keep their positions.
            if (const Record* record = slot.Get(i)) {
                array.values[i] = encoder_.Encode(record);
            }
        }
        return &array;
    }

    Encoder& encoder_;
    nrbf::ClassInfo* building_;
    std::pmr::vector<nrbf::Value>& values_;
};

// Makes the document object of one record, or returns the one made before, so that a record shared
// by several fields stays one object. Nested records come back through WriteVisitor, and done_
// separates finished ones from those still being written.
nrbf::Object* Encoder::Encode(const Record* record) {
    const auto [found, fresh] = done_.Find(record);
    if (!fresh) {
        // A known record with no object yet is still being written further up the call chain, so
        // the graph holds a ring.
        if (*found == nullptr) {
            throw FormatError("a " + std::string(record->ClassName()) + " record contains itself");
        }
        return *found;
    }
    Class& cls = ClassOf(record->ClassName().data());
    nrbf::ClassInfo* building = nullptr;
    // Both tests are needed. While a class's first record is being written, info is still null,
    // and a nested record of the same class would otherwise replace the half-built description
    // with its own.
    if (cls.info == nullptr && !cls.building) {
        cls.building = std::make_shared<nrbf::ClassInfo>();
        cls.building->name = record->ClassName();
        cls.building->library = kSaveLibrary;
        building = cls.building.get();
    }
    nrbf::Object& object = doc_.NewObject();
    object.kind = nrbf::ObjectKind::Class;
    // Reserves the exact member count once the class is known. The 8 for a first record is just a
    // starting size; more fields make the vector grow.
    object.values.reserve(cls.info != nullptr ? cls.info->memberNames.size() : 8);
    WriteVisitor visitor(*this, building, object.values);
    // Writing only reads the record; Visit serves both directions.
    const_cast<Record*>(record)->Visit(visitor);
    if (building != nullptr) {
        // Complete only after the visit, when all member names are in. From here on info is set,
        // so later records of the class skip the description.
        cls.info = doc_.AddClass(std::move(cls.building));
    }
    pending_.push_back(&object);
    pendingClass_.push_back(&cls);
    done_.Set(record, &object);  // the table may have grown while the record's fields were written
    return &object;
}

}  // namespace

std::shared_ptr<Record> DecodeRecord(const nrbf::Document& document) {
    if (document.Root() == nullptr) {
        throw FormatError("the stream has no root");
    }
    DocumentSource source(document);
    Decoder decoder(source);
    // The records copy their text and numbers out of the source, so the result does not depend on
    // the document after the return.
    return decoder.Decode(document.Root(), 0);
}

std::shared_ptr<Record> DecodeRecordBytes(std::span<const std::uint8_t> bytes) {
    // The bytes are indexed and decoded directly, with no document built in between. Index and
    // source are local and outlive the decoder, while the returned record owns its data.
    const nrbf::StreamIndex index = nrbf::StreamIndex::Build(bytes);
    IndexSource source(index);
    Decoder decoder(source);
    return decoder.Decode(index.Root(), 0);
}

nrbf::Document EncodeRecord(const Record& root) {
    Encoder encoder;
    nrbf::Object* object = encoder.Encode(&root);
    return encoder.Finish(object);
}

std::vector<std::uint8_t> EncodeRecordBytes(const Record& root) {
    // Any lets through every class the game reads; the game's own files go through EncodeGameFile
    // with the narrower choice.
    return detail::WriteRecordStream(root, detail::WrittenClasses::Any).ToVector();
}

std::vector<std::uint8_t> EncodeGameData(const GameData& data) {
    // Shares EncodeGameFile's path and copies its result into a vector, so both give the same
    // bytes and the same errors.
    return EncodeGameFile(data).ToVector();
}

nrbf::WrittenBytes EncodeGameFile(const GameData& data) {
    // Most of a farm's records are its items', about two each.
    const std::size_t lists = data.ObjectMetaData().size() + data.TaskContexts().size() +
                              data.AreaItemsData().size() + data.DynamicItemsData().size() +
                              data.MapItemsData().size();
    // With 1200 entries in the five lists the guess is 2400 records. It serves to size buffers
    // ahead, so a wrong guess costs time or memory and not correctness. Peers makes a record of a
    // class outside that set a FormatError.
    return detail::WriteRecordStream(data, detail::WrittenClasses::Peers, 2 * lists);
}

std::shared_ptr<GameData> DecodeGameData(std::span<const std::uint8_t> bytes) {
    const nrbf::StreamIndex index = nrbf::StreamIndex::Build(bytes);
    const nrbf::StreamIndex::Entry& root = index.At(index.Root());
    // Checked before decoding starts, so a stream with another root is refused before any record
    // is made.
    CheckGameDataRoot(root.kind, root.classInfo);
    IndexSource source(index);
    Decoder decoder(source);
    return std::static_pointer_cast<GameData>(decoder.Decode(index.Root(), 0));
}

std::shared_ptr<GameData> DecodeGameData(const nrbf::Document& document) {
    const nrbf::Object* root = document.Root();
    // Tested here although DecodeRecord does it again, because the root is dereferenced on the way
    // to the class check.
    if (root == nullptr) {
        throw FormatError("the stream has no root");
    }
    CheckGameDataRoot(root->kind, root->classInfo);
    return std::static_pointer_cast<GameData>(DecodeRecord(document));
}

}  // namespace SaveSystem
