#include "engine/serial/nrbf/writer.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>

namespace engine::nrbf {
namespace {

constexpr int kMaxInlineDepth = 64;

// The bytes written so far: grown by doubling, so that a four-byte write is a check and a copy.
class Output {
  public:
    void Reserve(std::size_t bytes) { Room(bytes); }
    void Put(std::uint8_t b) {
        Room(1);
        buffer_[length_++] = b;
    }
    void Put(const void* bytes, std::size_t count) {
        Room(count);
        if (count > 0) {
            std::memcpy(buffer_.data() + length_, bytes, count);
        }
        length_ += count;
    }
    std::vector<std::uint8_t> Take() {
        buffer_.resize(length_);
        return std::move(buffer_);
    }

  private:
    void Room(std::size_t count) {
        if (buffer_.size() - length_ < count) {
            buffer_.resize(std::max(buffer_.size() * 2, length_ + count));
        }
    }

    std::vector<std::uint8_t> buffer_;
    std::size_t length_ = 0;
};

class Writer {
  public:
    std::vector<std::uint8_t> Run(const Document& document) {
        const Object* root = document.Root();
        if (root == nullptr) {
            throw FormatError("the document has no root");
        }
        out_.Reserve(256 + document.ObjectCount() * 24);
        document_ = &document;
        ids_.assign(document.ObjectCount(), 0);
        Byte(RecordType::SerializedStreamHeader);
        Int32(1);
        Int32(-1);
        Int32(1);
        Int32(0);
        if (root->inlineValue) {
            throw FormatError("the root cannot be a boxed value");
        }
        if (!document.Owns(root)) {
            throw FormatError("the root is not an object of the document");
        }
        ids_[root->index] = NextId();
        if (root->kind == ObjectKind::String) {
            WriteStringRecord(*root, 1);
        } else {
            queue_.push_back(root);
        }
        while (!queue_.empty()) {
            const Object* next = queue_.front();
            queue_.pop_front();
            Record(*next, ids_[next->index], 0);
        }
        Byte(RecordType::MessageEnd);
        return out_.Take();
    }

  private:
    std::int32_t NextId() { return nextId_++; }

    void Byte(RecordType type) { out_.Put(static_cast<std::uint8_t>(type)); }
    void Byte(std::uint8_t b) { out_.Put(b); }

    template <class T>
    void Fixed(T value) {
        out_.Put(&value, sizeof(T));  // the format and the host are little-endian
    }
    void Int32(std::int32_t value) { Fixed(value); }

    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            out_.Put(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        out_.Put(static_cast<std::uint8_t>(length));
        out_.Put(text.data(), text.size());
    }

    void Utf8(char32_t code) {
        if (code < 0x80) {
            out_.Put(static_cast<std::uint8_t>(code));
        } else if (code < 0x800) {
            out_.Put(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
            out_.Put(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out_.Put(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
            out_.Put(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            out_.Put(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        } else {
            out_.Put(static_cast<std::uint8_t>(0xF0 | (code >> 18)));
            out_.Put(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3F)));
            out_.Put(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            out_.Put(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        }
    }

    void Primitive(const Value& value, PrimitiveType type) {
        // The members of save records are mostly these two.
        if (const auto* i = std::get_if<std::int32_t>(&value); i != nullptr && type == PrimitiveType::Int32) {
            Fixed(*i);
            return;
        }
        if (const auto* b = std::get_if<bool>(&value); b != nullptr && type == PrimitiveType::Boolean) {
            Byte(static_cast<std::uint8_t>(*b ? 1 : 0));
            return;
        }
        if (PrimitiveOf(value) != type) {
            throw FormatError("a value does not match its declared primitive type " +
                              std::string(PrimitiveTypeName(type)));
        }
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    Byte(static_cast<std::uint8_t>(v ? 1 : 0));
                } else if constexpr (std::is_same_v<T, Char>) {
                    Utf8(v.code);
                } else if constexpr (std::is_same_v<T, Decimal>) {
                    String(v.Text());
                } else if constexpr (std::is_same_v<T, TimeSpan>) {
                    Fixed(v.ticks);
                } else if constexpr (std::is_same_v<T, DateTime>) {
                    Fixed(v.raw);
                } else if constexpr (std::is_arithmetic_v<T>) {
                    Fixed(v);
                }
            },
            value);
    }

    std::int32_t Library(const std::string& name) {
        const auto found = libraries_.find(name);
        if (found != libraries_.end()) {
            return found->second;
        }
        const std::int32_t id = NextId();
        libraries_.emplace(name, id);
        Byte(RecordType::BinaryLibrary);
        Int32(id);
        String(name);
        return id;
    }

    // Libraries named by a class record or its member types come before the record.
    void EnsureLibraries(const ClassInfo& info) {
        if (!info.system) {
            Library(info.library);
        }
        for (const MemberType& type : info.memberTypes) {
            if (type.type == BinaryType::Class) {
                Library(type.library);
            }
        }
    }

    void TypeExtra(const MemberType& type) {
        switch (type.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                String(type.className);
                break;
            case BinaryType::Class:
                String(type.className);
                Int32(libraries_.at(type.library));
                break;
            default:
                break;
        }
    }

    void Record(const Object& object, std::int32_t id, int depth) {
        switch (object.kind) {
            case ObjectKind::Class:
                ClassRecord(object, id, depth);
                return;
            case ObjectKind::String:
                WriteStringRecord(object, id);
                return;
            case ObjectKind::Array:
                ArrayRecord(object, id, depth);
                return;
        }
    }

    void WriteStringRecord(const Object& object, std::int32_t id) {
        Byte(RecordType::BinaryObjectString);
        Int32(id);
        String(object.text);
    }

    void ClassRecord(const Object& object, std::int32_t id, int depth) {
        if (!object.classInfo) {
            throw FormatError("a class object without a class");
        }
        const ClassInfo& info = *object.classInfo;
        if (info.memberNames.size() != info.memberTypes.size() ||
            object.values.size() != info.memberNames.size()) {
            throw FormatError("class " + info.name + " has members and values that do not match");
        }
        const std::int32_t* known = FindMetadata(&info);
        if (known != nullptr) {
            Byte(RecordType::ClassWithId);
            Int32(id);
            Int32(*known);
        } else {
            EnsureLibraries(info);
            AddMetadata(&info, id);
            Byte(info.system ? RecordType::SystemClassWithMembersAndTypes
                             : RecordType::ClassWithMembersAndTypes);
            Int32(id);
            String(info.name);
            Int32(static_cast<std::int32_t>(info.memberNames.size()));
            for (const std::string& name : info.memberNames) {
                String(name);
            }
            for (const MemberType& type : info.memberTypes) {
                Byte(static_cast<std::uint8_t>(type.type));
            }
            for (const MemberType& type : info.memberTypes) {
                TypeExtra(type);
            }
            if (!info.system) {
                Int32(libraries_.at(info.library));
            }
        }
        for (std::size_t i = 0; i < info.memberTypes.size(); ++i) {
            const MemberType& type = info.memberTypes[i];
            if (type.type == BinaryType::Primitive) {
                Primitive(object.values[i], type.primitive);
            } else {
                Slot(object.values[i], depth);
            }
        }
    }

    void ArrayRecord(const Object& object, std::int32_t id, int depth) {
        if (object.array == nullptr) {
            throw FormatError("an array without a shape");
        }
        const ArrayShape& shape = *object.array;
        const MemberType& element = shape.element;
        const bool single = shape.type == BinaryArrayType::Single && shape.lengths.size() <= 1;
        const auto length = static_cast<std::int32_t>(object.values.size());
        if (single && element.type == BinaryType::Primitive) {
            Byte(RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(length);
            Byte(static_cast<std::uint8_t>(element.primitive));
        } else if (single && (element.type == BinaryType::String || element.type == BinaryType::Object)) {
            Byte(element.type == BinaryType::String ? RecordType::ArraySingleString
                                                    : RecordType::ArraySingleObject);
            Int32(id);
            Int32(length);
        } else {
            if (element.type == BinaryType::Class) {
                Library(element.library);
            }
            Byte(RecordType::BinaryArray);
            Int32(id);
            Byte(static_cast<std::uint8_t>(shape.type));
            if (shape.lengths.empty()) {
                Int32(1);
                Int32(length);
            } else {
                Int32(static_cast<std::int32_t>(shape.lengths.size()));
                for (const std::int32_t l : shape.lengths) {
                    Int32(l);
                }
            }
            for (const std::int32_t b : shape.lowerBounds) {
                Int32(b);
            }
            Byte(static_cast<std::uint8_t>(element.type));
            TypeExtra(element);
        }
        if (element.type == BinaryType::Primitive) {
            for (const Value& value : object.values) {
                Primitive(value, element.primitive);
            }
            return;
        }
        for (std::size_t i = 0; i < object.values.size();) {
            std::size_t run = 0;
            while (i + run < object.values.size() && IsNull(object.values[i + run])) {
                ++run;
            }
            if (run == 0) {
                Slot(object.values[i], depth);
                ++i;
                continue;
            }
            if (run == 1) {
                Byte(RecordType::ObjectNull);
            } else if (run < 256) {
                Byte(RecordType::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(run));
            } else {
                Byte(RecordType::ObjectNullMultiple);
                Int32(static_cast<std::int32_t>(run));
            }
            i += run;
        }
    }

    // A value where the declared type is not a primitive.
    void Slot(const Value& value, int depth) {
        if (IsNull(value)) {
            Byte(RecordType::ObjectNull);
            return;
        }
        const Object* object = AsObject(value);
        if (object == nullptr) {
            const PrimitiveType type = PrimitiveOf(value);
            Byte(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(type));
            Primitive(value, type);
            return;
        }
        if (object->inlineValue) {
            if (!document_->Owns(object)) {
                throw FormatError("a value points at an object of another document");
            }
            if (depth >= kMaxInlineDepth) {
                throw FormatError("boxed values nested too deeply");
            }
            Record(*object, -NextId(), depth + 1);
            return;
        }
        if (!document_->Owns(object)) {
            throw FormatError("a value points at an object of another document");
        }
        std::int32_t& known = ids_[object->index];
        if (known != 0) {
            Byte(RecordType::MemberReference);
            Int32(known);
            return;
        }
        const std::int32_t id = NextId();
        known = id;
        if (object->kind == ObjectKind::String) {
            WriteStringRecord(*object, id);
            return;
        }
        Byte(RecordType::MemberReference);
        Int32(id);
        queue_.push_back(object);
    }

    Output out_;
    std::int32_t nextId_ = 1;
    const Document* document_ = nullptr;
    std::vector<std::int32_t> ids_;  // by object index; 0 until the object has an id
    // Classes already described and the id of the record that did. Documents hold a few dozen, found
    // fastest by a scan; any beyond those go to a map.
    static constexpr std::size_t kScanned = 64;
    std::vector<std::pair<const ClassInfo*, std::int32_t>> metadata_;
    std::unordered_map<const ClassInfo*, std::int32_t> moreMetadata_;

    const std::int32_t* FindMetadata(const ClassInfo* info) const {
        for (const auto& [written, id] : metadata_) {
            if (written == info) {
                return &id;
            }
        }
        const auto found = moreMetadata_.find(info);
        return found == moreMetadata_.end() ? nullptr : &found->second;
    }
    void AddMetadata(const ClassInfo* info, std::int32_t id) {
        if (metadata_.size() < kScanned) {
            metadata_.emplace_back(info, id);
        } else {
            moreMetadata_.emplace(info, id);
        }
    }
    std::unordered_map<std::string, std::int32_t> libraries_;
    std::deque<const Object*> queue_;
};

}  // namespace

std::vector<std::uint8_t> Write(const Document& document) {
    return Writer().Run(document);
}

std::vector<std::uint8_t> WriteString(std::string_view text) {
    Document document;
    document.SetRoot(&document.NewString(std::string(text)));
    return Write(document);
}

}  // namespace engine::nrbf
