// The records' fields mapped onto the generic document, one visitor each way.
//
// [SECTION] Reading: document to records
// [SECTION] Writing: records to document

#include "farm_map/save/save_codec.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"
#include "farm_map/save/detail/record_stream_writer.h"
#include "farm_map/save/detail/record_table.h"

namespace SaveSystem {
namespace {

namespace nrbf = engine::nrbf;
using nrbf::FormatError;

constexpr int kMaxRecordDepth = 64;
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";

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

class Decoder {
  public:
    explicit Decoder(const nrbf::Document& document)
        : done_(document.ObjectCount()), open_(document.ObjectCount()) {}
    std::shared_ptr<Record> Decode(const nrbf::Object* object, int depth);

    // What is looked up once per class description: the record class that matches its name, and
    // the member index of each field in visiting order (-1: absent), since a record class always
    // visits the same fields.
    struct ClassPlan {
        RecordFactory factory = nullptr;
        std::vector<int> fields;
    };
    std::unordered_map<const nrbf::ClassInfo*, ClassPlan> plans_;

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
        if (boxed_.size() < 8) {
            boxed_.emplace_back(info, at);
        }
        return at;
    }

  private:
    // By object index: the record made of each object, and whether it is being read.
    std::vector<std::shared_ptr<Record>> done_;
    std::vector<bool> open_;
    std::vector<std::pair<const nrbf::ClassInfo*, int>> boxed_;
};

class ReadVisitor final : public FieldVisitor {
  public:
    ReadVisitor(Decoder& decoder, const nrbf::Object& object, int depth, std::vector<int>& fields)
        : decoder_(decoder), object_(object), depth_(depth), fields_(fields) {}

    void Int(std::string_view name, std::int32_t& value) override {
        if (const nrbf::Value* v = Find(name)) {
            value = Int32Of(*v, name);
        }
    }

    void Bool(std::string_view name, bool& value) override {
        if (const nrbf::Value* v = Find(name)) {
            const bool* b = std::get_if<bool>(v);
            if (b == nullptr) {
                Mismatch(name);
            }
            value = *b;
        }
    }

    void String(std::string_view name, NullableText& value) override {
        if (const nrbf::Value* v = Find(name)) {
            if (nrbf::IsNull(*v)) {
                value.SetNull();
                return;
            }
            const nrbf::Object* s = nrbf::AsObject(*v);
            if (s == nullptr || s->kind != nrbf::ObjectKind::String) {
                Mismatch(name);
            }
            value.Set(s->text);
        }
    }

    void Enum(std::string_view name, const EnumInfo&, std::int32_t& value) override {
        const nrbf::Value* v = Find(name);
        if (v == nullptr) {
            return;
        }
        // The boxed form holds the number in value__; a plain integer is taken as it is.
        if (const nrbf::Object* boxed = nrbf::AsObject(*v)) {
            const int at = decoder_.BoxedValueIndex(boxed->classInfo);
            if (at < 0) {
                Mismatch(name);
            }
            value = Int32Of(boxed->values[static_cast<std::size_t>(at)], name);
            return;
        }
        value = Int32Of(*v, name);
    }

    void IntArray(std::string_view name, std::vector<std::int32_t>& value) override { Numbers(name, value); }
    void FloatArray(std::string_view name, std::vector<float>& value) override { Numbers(name, value); }

    void Ref(std::string_view name, RefSlot& slot) override {
        if (const nrbf::Value* v = Find(name)) {
            Place(name, slot.Set(Child(*v, name)));
        }
    }

    void List(std::string_view name, ListSlot& slot) override {
        const nrbf::Value* v = Find(name);
        if (v == nullptr) {
            return;
        }
        if (nrbf::IsNull(*v)) {
            slot.Clear(0);
            return;
        }
        const nrbf::Object* list = nrbf::AsObject(*v);
        if (list == nullptr || list->kind != nrbf::ObjectKind::Class ||
            !list->classInfo->name.starts_with(kListPrefix)) {
            Mismatch(name);
        }
        const nrbf::Value* sizeValue = list->Member("_size");
        const nrbf::Value* itemsValue = list->Member("_items");
        if (sizeValue == nullptr || itemsValue == nullptr) {
            throw FormatError("list " + std::string(name) + " lacks _items or _size");
        }
        const std::int32_t size = Int32Of(*sizeValue, name);
        const nrbf::Object* items = nrbf::AsObject(*itemsValue);
        const std::size_t capacity =
            items != nullptr && items->kind == nrbf::ObjectKind::Array ? items->values.size() : 0;
        if (size < 0 || static_cast<std::size_t>(size) > capacity) {
            throw FormatError("list " + std::string(name) + " holds " + std::to_string(size) +
                              " entries in room for " + std::to_string(capacity));
        }
        Fill(name, slot, items, static_cast<std::size_t>(size));
    }

    void Array(std::string_view name, ListSlot& slot) override {
        const nrbf::Value* v = Find(name);
        if (v == nullptr) {
            return;
        }
        const nrbf::Object* array = nrbf::AsObject(*v);
        if (array == nullptr) {
            if (!nrbf::IsNull(*v)) {
                Mismatch(name);
            }
            slot.Clear(0);
            return;
        }
        if (array->kind != nrbf::ObjectKind::Array) {
            Mismatch(name);
        }
        Fill(name, slot, array, array->values.size());
    }

  private:
    const nrbf::Value* Find(std::string_view name) {
        if (next_ == fields_.size()) {
            fields_.push_back(object_.classInfo->IndexOf(name));
        }
        const int at = fields_[next_++];
        return at < 0 ? nullptr : &object_.values[static_cast<std::size_t>(at)];
    }

    [[noreturn]] void Mismatch(std::string_view name) const {
        throw FormatError("member " + std::string(name) + " of " + object_.classInfo->name +
                          " has the wrong type");
    }

    void Place(std::string_view name, bool placed) const {
        if (!placed) {
            throw FormatError("a record of the wrong class stands in " + std::string(name) + " of " +
                              object_.classInfo->name);
        }
    }

    std::int32_t Int32Of(const nrbf::Value& v, std::string_view name) const {
        const std::int32_t* i = std::get_if<std::int32_t>(&v);
        if (i == nullptr) {
            Mismatch(name);
        }
        return *i;
    }

    std::shared_ptr<Record> Child(const nrbf::Value& v, std::string_view name) {
        if (nrbf::IsNull(v)) {
            return nullptr;
        }
        const nrbf::Object* child = nrbf::AsObject(v);
        if (child == nullptr) {
            Mismatch(name);
        }
        return decoder_.Decode(child, depth_ + 1);
    }

    void Fill(std::string_view name, ListSlot& slot, const nrbf::Object* items, std::size_t count) {
        slot.Clear(count);
        for (std::size_t i = 0; i < count; ++i) {
            Place(name, slot.Append(Child(items->values[i], name)));
        }
    }

    template <class T>
    void Numbers(std::string_view name, std::vector<T>& value) {
        const nrbf::Value* v = Find(name);
        if (v == nullptr) {
            return;
        }
        value.clear();
        if (nrbf::IsNull(*v)) {
            return;
        }
        const nrbf::Object* array = nrbf::AsObject(*v);
        if (array == nullptr || array->kind != nrbf::ObjectKind::Array) {
            Mismatch(name);
        }
        value.reserve(array->values.size());
        for (const nrbf::Value& element : array->values) {
            const T* number = std::get_if<T>(&element);
            if (number == nullptr) {
                Mismatch(name);
            }
            value.push_back(*number);
        }
    }

    Decoder& decoder_;
    const nrbf::Object& object_;
    int depth_;
    std::vector<int>& fields_;
    std::size_t next_ = 0;
};

std::shared_ptr<Record> Decoder::Decode(const nrbf::Object* object, int depth) {
    if (done_[object->index]) {
        return done_[object->index];
    }
    if (object->kind != nrbf::ObjectKind::Class) {
        throw FormatError(object->kind == nrbf::ObjectKind::String
                              ? "a string stands where a record is expected"
                              : "an array stands where a record is expected");
    }
    if (depth > kMaxRecordDepth) {
        throw FormatError("records nested too deeply");
    }
    if (open_[object->index]) {
        throw FormatError("a " + object->classInfo->name + " record contains itself");
    }
    open_[object->index] = true;
    ClassPlan& plan = plans_[object->classInfo];
    if (plan.factory == nullptr) {
        plan.factory = FindRecordFactory(object->classInfo->name);
        if (plan.factory == nullptr) {
            throw FormatError("unknown class " + object->classInfo->name);
        }
    }
    std::shared_ptr<Record> record = plan.factory();
    ReadVisitor visitor(*this, *object, depth, plan.fields);
    record->Visit(visitor);
    open_[object->index] = false;
    done_[object->index] = record;
    return record;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Writing
// ---------------------------------------------------------------------------------------------

class Encoder {
  public:
    nrbf::Object* Encode(const Record* record);
    nrbf::Document Finish(nrbf::Object* root) {
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            pending_[i]->classInfo = pendingClass_[i]->info;
        }
        doc_.SetRoot(root);
        return std::move(doc_);
    }

    // A class description while its first record is written, and the document's copy after.
    struct Class {
        std::shared_ptr<nrbf::ClassInfo> building;
        const nrbf::ClassInfo* info = nullptr;
    };

    nrbf::Document doc_;
    detail::RecordTable<nrbf::Object*> done_;  // null while the record is being written
    // By the address of the class-name literal; a save has a dozen record classes, found fastest by
    // a scan. Entries never move (a deque), so a reference lives through nested writes.
    std::deque<std::pair<const char*, Class>> classes_;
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
    const nrbf::ClassInfo*& EnumClass(const EnumInfo& info) {
        for (auto& [known, cls] : enums_) {
            if (known == &info) {
                return cls;
            }
        }
        return enums_.emplace_back(&info, nullptr).second;
    }
    std::unordered_map<const char*, const nrbf::ClassInfo*> lists_;
    // Record objects and their class names: a record nested in the first one of its class is made
    // before that class's description is complete, so all are joined to theirs at the end.
    std::vector<nrbf::Object*> pending_;
    std::vector<const Class*> pendingClass_;
};

class WriteVisitor final : public FieldVisitor {
  public:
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
        nrbf::Object* items = Records(slot);
        nrbf::Object& list = encoder_.doc_.NewClass(cls);
        const auto size = static_cast<std::int32_t>(slot.Size());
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

nrbf::Object* Encoder::Encode(const Record* record) {
    const auto [found, fresh] = done_.Find(record);
    if (!fresh) {
        if (*found == nullptr) {
            throw FormatError("a " + std::string(record->ClassName()) + " record contains itself");
        }
        return *found;
    }
    Class& cls = ClassOf(record->ClassName().data());
    nrbf::ClassInfo* building = nullptr;
    if (cls.info == nullptr && !cls.building) {
        cls.building = std::make_shared<nrbf::ClassInfo>();
        cls.building->name = record->ClassName();
        cls.building->library = kSaveLibrary;
        building = cls.building.get();
    }
    nrbf::Object& object = doc_.NewObject();
    object.kind = nrbf::ObjectKind::Class;
    object.values.reserve(cls.info != nullptr ? cls.info->memberNames.size() : 8);
    WriteVisitor visitor(*this, building, object.values);
    // Writing only reads the record; Visit serves both directions.
    const_cast<Record*>(record)->Visit(visitor);
    if (building != nullptr) {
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
    Decoder decoder(document);
    return decoder.Decode(document.Root(), 0);
}

nrbf::Document EncodeRecord(const Record& root) {
    Encoder encoder;
    nrbf::Object* object = encoder.Encode(&root);
    return encoder.Finish(object);
}

std::vector<std::uint8_t> EncodeRecordBytes(const Record& root) {
    return detail::WriteRecordStream(root, detail::WrittenClasses::Any);
}

std::vector<std::uint8_t> EncodeGameData(const GameData& data) {
    return detail::WriteRecordStream(data, detail::WrittenClasses::Peers);
}

std::shared_ptr<GameData> DecodeGameData(std::span<const std::uint8_t> bytes) {
    const nrbf::Document document = nrbf::Read(bytes);
    const nrbf::Object* root = document.Root();
    if (root->kind != nrbf::ObjectKind::Class || root->classInfo->name != "SaveSystem.GameData") {
        const std::string what = root->kind == nrbf::ObjectKind::Class    ? root->classInfo->name
                                 : root->kind == nrbf::ObjectKind::String ? std::string("a string")
                                                                          : std::string("an array");
        throw FormatError("the root is " + what + ", not SaveSystem.GameData");
    }
    return std::static_pointer_cast<GameData>(DecodeRecord(document));
}

}  // namespace SaveSystem
