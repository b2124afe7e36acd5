// The records both stream readers decode alike: libraries, class headers and their member types.
// One copy keeps the generic reader and the save's flat index accepting the same streams with the
// same messages.

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/serial/nrbf/detail/stream_cursor.h"
#include "engine/serial/nrbf/document.h"
#include "engine/serial/nrbf/nrbf_types.h"

namespace engine::nrbf::detail {

// Decodes from a cursor it shares with its owner, so each read here also moves the owner's
// position, and the cursor must outlive this object. Callers have already consumed the record type
// byte. The library table fills up as library records arrive, so a class can name only a library
// that came earlier in the stream.
class ClassHeaderReader {
  public:
    explicit ClassHeaderReader(Cursor& in) : in_(in) {}
    ClassHeaderReader(const ClassHeaderReader&) = delete;
    ClassHeaderReader& operator=(const ClassHeaderReader&) = delete;

    void Library() {
        const std::size_t at = in_.Offset();
        const std::int32_t id = in_.Int32("library id");
        std::string name = in_.String("library name");
        // The first name under an id stays; emplace does not overwrite, and a second record with
        // the same id ends the read.
        if (!libraries_.emplace(id, std::move(name)).second) {
            throw FormatError("duplicate library id " + std::to_string(id) + " at byte " +
                              std::to_string(at));
        }
    }

    const std::string& LibraryName(std::int32_t id) {
        const auto found = libraries_.find(id);
        if (found == libraries_.end()) {
            // Fail must not return here, because the line below dereferences the iterator.
            in_.Fail("unknown library id " + std::to_string(id));
        }
        return found->second;
    }

    PrimitiveType PrimitiveKind() {
        const std::uint8_t p = in_.Byte("primitive type");
        // Checked before the cast, so the enum value handed on is a known kind.
        if (!IsKnownPrimitive(p)) {
            in_.Fail("unsupported primitive type " + std::to_string(p));
        }
        return static_cast<PrimitiveType>(p);
    }

    // ClassInfo, then (with types) MemberTypeInfo and the library.
    std::shared_ptr<ClassInfo> ClassHeader(std::int32_t& id, bool system, bool withTypes) {
        auto info = std::make_shared<ClassInfo>();
        id = in_.Int32("object id");
        info->name = in_.String("class name");
        info->system = system;
        const std::size_t count = in_.Count("member count", 1);
        info->memberNames.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            info->memberNames.push_back(in_.String("member name"));
        }
        // Refused only after the names are read, so the message can give the class name.
        if (!withTypes) {
            in_.Fail("class records without member types cannot be read (class " + info->name + ")");
        }
        info->memberTypes.resize(count);
        // The stream holds all the type bytes first and the extra data after them, hence two
        // passes: for an int and a class member it reads both types, then the int's primitive
        // kind, then the class name and library id.
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t t = in_.Byte("member type");
            if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                in_.Fail("unknown member type " + std::to_string(t));
            }
            info->memberTypes[i].type = static_cast<BinaryType>(t);
        }
        for (MemberType& type : info->memberTypes) {
            ExtraInfo(type);
        }
        // System classes carry no library id; reading one would swallow the first bytes of the
        // member values.
        if (!system) {
            info->library = LibraryName(in_.Int32("library id"));
        }
        return info;
    }

    // Reads what follows a type byte, for class members and for the element type of a binary array
    // alike. Types in the default branch have no extra data, so the cursor stays put.
    void ExtraInfo(MemberType& type) {
        switch (type.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = PrimitiveKind();
                break;
            case BinaryType::SystemClass:
                type.className = in_.String("class name");
                break;
            case BinaryType::Class:
                type.className = in_.String("class name");
                type.library = LibraryName(in_.Int32("library id"));
                break;
            default:
                break;
        }
    }

  private:
    Cursor& in_;
    std::unordered_map<std::int32_t, std::string> libraries_;
};

}  // namespace engine::nrbf::detail
