// Reader of the binary object stream into a document; the walk over the records and its checks are
// detail/record_walker.h's.

#include "engine/serial/nrbf/reader.h"

#include <memory>
#include <string_view>
#include <utility>

#include "engine/serial/nrbf/detail/record_walker.h"
#include "engine/serial/nrbf/detail/stream_cursor.h"

namespace engine::nrbf {
namespace {

using detail::Cursor;

// Makes the document's objects as the walk meets them.
class DocumentBuilder {
  public:
    using Handle = Object*;
    using Slot = Value;  // objects never move and their value vectors never grow once read

    // The handle can be given out before the object has any content, since its address is final
    // from here on.
    Object* New(ObjectKind kind, std::int32_t fileId) {
        Object& object = doc_.NewObject();
        object.kind = kind;
        object.fileId = fileId;
        return &object;
    }
    static ObjectKind KindOf(const Object* object) { return object->kind; }

    const ClassInfo* KeepClass(std::shared_ptr<ClassInfo> info) { return doc_.AddClass(std::move(info)); }

    Value* ClassSlots(Object* object, const ClassInfo* info, std::int32_t id) {
        object->classInfo = info;
        // Boxed values carry negative ids, so an id of -1 marks the object as inline and 1 does
        // not.
        object->inlineValue = id < 0;
        // Sized in one step before the pointer is taken: a later resize could move the slots and
        // leave that pointer dangling.
        object->values.resize(info->memberNames.size());
        return object->values.data();
    }

    Value* ArraySlots(Object* array, detail::ArrayHeader&& header) {
        ArrayShape shape;
        shape.type = header.type;
        shape.lengths.assign(header.lengths.begin(), header.lengths.end());
        shape.lowerBounds.assign(header.lowerBounds.begin(), header.lowerBounds.end());
        shape.element = std::move(header.element);
        array->array = doc_.AddShape(std::move(shape));
        array->values.resize(header.total);
        return array->values.data();
    }

    static void SetText(Object* string, std::string_view text, std::size_t /*offset*/) {
        string->text = text;
    }

    // T must be exactly one of Value's alternatives. Naming it in emplace rules out conversions,
    // so a std::int16_t stays an Int16 and the type argument is not needed.
    template <class T>
    static void Put(Value& slot, PrimitiveType /*type*/, T value) {
        slot.emplace<T>(value);
    }
    // Text arriving as a primitive is a decimal; strings are objects of their own and go through
    // SetText.
    static void Put(Value& slot, PrimitiveType /*type*/, std::string_view decimal) {
        slot.emplace<Decimal>(decimal);
    }
    static void PutObject(Value& slot, Object* object) { slot = object; }

    Document Finish(Object* root) {
        doc_.SetRoot(root);
        // Moving the document keeps its objects where they are, so root stays valid. The builder
        // gives up its document here, so this comes last and once.
        return std::move(doc_);
    }

  private:
    Document doc_;
};

}  // namespace

Document Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    DocumentBuilder build;
    Object* root = detail::RecordWalker<DocumentBuilder>(bytes, limits, build).Run();
    return build.Finish(root);
}

std::string ReadLeadingString(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    if (in.Byte("header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        throw FormatError("not a serialization stream: the first record is not a header");
    }
    // Checks the rest of the header in one go, so a cut header is reported at byte 1, not at
    // whichever number was cut.
    in.Need(16, "header");
    // The four numbers are stepped over without being checked.
    for (int i = 0; i < 4; ++i) {
        (void)in.Int32("header");
    }
    const std::uint8_t type = in.Byte("record type");
    if (type != static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
        throw FormatError("the first record is of type " + std::to_string(type) + ", not a string");
    }
    (void)in.Int32("object id");
    // Returns a copy, so the result may outlive the bytes. Whatever follows the string is not
    // looked at.
    return in.String("string");
}

std::optional<Document> TryRead(std::span<const std::uint8_t> bytes, std::string* error,
                                const ReadLimits& limits) {
    // Only a malformed stream and a failed allocation become an empty result; other exceptions
    // pass through. On success the error text is left as it was.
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
