/*
 * Writes a document breadth first: the root goes out under id 1, then objects come off a queue in
 * the order they were first met. A slot that meets an ordinary object gives it an id, writes a
 * reference and queues it, while strings and boxed values are written in place. The table of ids
 * makes a shared or cyclic object come out once, and a class is described in full only the first
 * time, later instances naming the record that did so.
 */
#include "engine/serial/nrbf/writer.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/serial/nrbf/stream_writer.h"

namespace engine::nrbf {
namespace {

// Counts boxed values inside one another, the only way the writing recurses; queued objects start
// again at 0.
constexpr int kMaxInlineDepth = 64;

// Good for one document: the id counter and the classes already described are not reset between
// runs.
class Writer {
  public:
    std::vector<std::uint8_t> Run(const Document& document) {
        const Object* root = document.Root();
        if (root == nullptr) {
            throw FormatError("the document has no root");
        }
        // An estimate to spare regrowth, not a limit: 1000 objects reserve 24256 bytes, and the
        // buffer grows if they need more.
        out_.Reserve(256 + document.ObjectCount() * 24);
        document_ = &document;
        ids_.assign(document.ObjectCount(), 0);
        out_.Header();
        if (root->inlineValue) {
            throw FormatError("the root cannot be a boxed value");
        }
        // Must come before the index is used: an object of another document would pick an
        // unrelated place in ids_.
        if (!document.Owns(root)) {
            throw FormatError("the root is not an object of the document");
        }
        // The first id drawn, so it is 1, as the header has already promised and the string branch
        // below writes outright.
        ids_[root->index] = NextId();
        if (root->kind == ObjectKind::String) {
            out_.StringRecord(1, root->text);
        } else {
            queue_.push_back(root);
        }
        while (!queue_.empty()) {
            const Object* next = queue_.front();
            queue_.pop_front();
            // An object gets its id before it is queued, so the lookup never yields 0 here.
            Record(*next, ids_[next->index], 0);
        }
        out_.End();
        return out_.Take();
    }

  private:
    std::int32_t NextId() { return nextId_++; }

    // Libraries named by a class record or its member types come before the record; their ids come
    // from the objects' counter, as the formatter numbers them.
    void EnsureLibrary(const std::string& name) {
        // Asked first so that a known library does not use up an id.
        if (!out_.HasLibrary(name)) {
            out_.Library(name, NextId());
        }
    }
    void EnsureLibraries(const ClassInfo& info) {
        if (!info.system) {
            EnsureLibrary(info.library);
        }
        for (const MemberType& type : info.memberTypes) {
            if (type.type == BinaryType::Class) {
                EnsureLibrary(type.library);
            }
        }
    }

    void Record(const Object& object, std::int32_t id, int depth) {
        switch (object.kind) {
            case ObjectKind::Class:
                ClassRecord(object, id, depth);
                return;
            case ObjectKind::String:
                out_.StringRecord(id, object.text);
                return;
            case ObjectKind::Array:
                ArrayRecord(object, id, depth);
                return;
        }
    }

    void ClassRecord(const Object& object, std::int32_t id, int depth) {
        if (object.classInfo == nullptr) {
            throw FormatError("a class object without a class");
        }
        const ClassInfo& info = *object.classInfo;
        if (info.memberNames.size() != info.memberTypes.size() ||
            object.values.size() != info.memberNames.size()) {
            throw FormatError("class " + info.name + " has members and values that do not match");
        }
        // Classes are told apart by address: two equal ClassInfo objects would each be described
        // in full.
        if (const std::int32_t* known = FindMetadata(&info)) {
            out_.ClassWithId(id, *known);
        } else {
            // The library records must be out before the class record starts, as ClassHeader
            // writes their ids and throws on an unknown one.
            EnsureLibraries(info);
            // Done before the members are written, since a boxed value among them may be of this
            // same class. The id is negative when the first instance is itself boxed.
            AddMetadata(&info, id);
            out_.ClassHeader(id, info);
        }
        for (std::size_t i = 0; i < info.memberTypes.size(); ++i) {
            const MemberType& type = info.memberTypes[i];
            if (type.type == BinaryType::Primitive) {
                out_.Primitive(object.values[i], type.primitive);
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
        // The short array records have room for neither more dimensions, lower bounds nor a class
        // name, so arrays that need these go out as a BinaryArray.
        const bool single = shape.type == BinaryArrayType::Single && shape.lengths.size() <= 1;
        const auto length = static_cast<std::int32_t>(object.values.size());
        if (single && element.type == BinaryType::Primitive) {
            out_.ArraySinglePrimitive(id, length, element.primitive);
        } else if (single && (element.type == BinaryType::String || element.type == BinaryType::Object)) {
            out_.ArraySingle(element.type == BinaryType::String ? RecordType::ArraySingleString
                                                                : RecordType::ArraySingleObject,
                             id, length);
        } else {
            if (element.type == BinaryType::Class) {
                EnsureLibrary(element.library);
            }
            out_.BinaryArray(id, shape, length);
        }
        if (element.type == BinaryType::Primitive) {
            for (const Value& value : object.values) {
                out_.Primitive(value, element.primitive);
            }
            return;
        }
        // Each pass moves on by one value or by a whole run of nulls: for a, null, null, b it
        // writes a, a run of 2, then b.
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
            out_.NullRun(run);
            i += run;
        }
    }

    // A value where the declared type is not a primitive.
    void Slot(const Value& value, int depth) {
        if (IsNull(value)) {
            out_.Null();
            return;
        }
        const Object* object = AsObject(value);
        // Neither null nor an object, so a primitive in a slot declared otherwise; its record
        // carries its type.
        if (object == nullptr) {
            out_.PrimitiveTyped(value);
            return;
        }
        if (!document_->Owns(object)) {
            throw FormatError("a value points at an object of another document");
        }
        if (object->inlineValue) {
            // Boxed values are not entered in ids_, so a box that contained itself would recurse
            // without end but for this limit.
            if (depth >= kMaxInlineDepth) {
                throw FormatError("boxed values nested too deeply");
            }
            // A box takes the next number negated: with the counter at 7 it is written as -7 and
            // the next object gets 8. Met again through another slot, it is written again under a
            // new id.
            Record(*object, -NextId(), depth + 1);
            return;
        }
        // The reference into ids_ stays valid because the table gets its full size in Run and does
        // not grow.
        std::int32_t& known = ids_[object->index];
        if (known != 0) {
            out_.Reference(known);
            return;
        }
        const std::int32_t id = NextId();
        known = id;
        // A string has no members to follow, so its record stands in the slot itself and later
        // slots refer to it.
        if (object->kind == ObjectKind::String) {
            out_.StringRecord(id, object->text);
            return;
        }
        // The reference goes out ahead of the record it names. Queueing instead of recursing keeps
        // the call stack flat for a long linked list.
        out_.Reference(id);
        queue_.push_back(object);
    }

    // Classes already described and the id of the record that did. Documents hold a few dozen, found
    // fastest by a scan; any beyond those go to a map.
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
        // A class goes to one place or the other, and only after FindMetadata missed it: the 65th
        // is the first in the map.
        if (metadata_.size() < kScanned) {
            metadata_.emplace_back(info, id);
        } else {
            moreMetadata_.emplace(info, id);
        }
    }

    static constexpr std::size_t kScanned = 64;
    StreamWriter out_;
    std::int32_t nextId_ = 1;
    const Document* document_ = nullptr;
    std::vector<std::int32_t> ids_;  // by object index; 0 until the object has an id
    std::vector<std::pair<const ClassInfo*, std::int32_t>> metadata_;
    std::unordered_map<const ClassInfo*, std::int32_t> moreMetadata_;
    std::deque<const Object*> queue_;
};

}  // namespace

std::vector<std::uint8_t> Write(const Document& document) {
    return Writer().Run(document);
}

std::vector<std::uint8_t> WriteString(std::string_view text) {
    Document document;
    // The string belongs to the local document, which outlives the call to Write, and so passes
    // its ownership check.
    document.SetRoot(&document.NewString(std::string(text)));
    return Write(document);
}

}  // namespace engine::nrbf
