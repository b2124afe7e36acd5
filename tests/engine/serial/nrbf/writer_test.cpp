/*
 * Checks the bytes the writer produces and that the reader turns them back into the same graph.
 * Some tests compare exact bytes or offsets, others write a document, read it again and compare
 * identity, values and nulls. Documents own their objects, which refer to one another by pointer,
 * so sharing and cycles in memory have to become ids and references in the stream. The helpers at
 * the top supply class descriptions that several tests use.
 */
#include "engine/serial/nrbf/writer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/serial/nrbf/reader.h"

namespace engine::nrbf {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kLibrary = "Farm, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Objects of this class need four values in this order: level, name, next, cell. The member "next"
// has the class itself as its type, which allows cycles.
std::shared_ptr<ClassInfo> Item() {
    auto info = std::make_shared<ClassInfo>();
    info->name = "Farm.Item";
    info->library = kLibrary;
    info->memberNames = {"level", "name", "next", "cell"};
    info->memberTypes = {MemberType::Primitive(PrimitiveType::Int32), MemberType::String(),
                         MemberType::Class("Farm.Item", kLibrary),
                         MemberType::PrimitiveArray(PrimitiveType::Int32)};
    return info;
}

// Has the shape of a .NET enum: one integer field named value__.
std::shared_ptr<ClassInfo> Kind() {
    auto info = std::make_shared<ClassInfo>();
    info->name = "Farm.Kind";
    info->library = kLibrary;
    info->memberNames = {"value__"};
    info->memberTypes = {MemberType::Primitive(PrimitiveType::Int32)};
    return info;
}

TEST(NrbfWriter, SingleStringIsTheDataAssetLayout) {
    const Bytes bytes = WriteString("{}");
    // A 17-byte header with root id 1, then a string record: type 6, id 1, length 2 and the text.
    // The byte 0x0B ends the message.
    const Bytes expected = {0x00, 1, 0, 0, 0,    0xFF, 0xFF, 0xFF, 0xFF, 1, 0,   0,   0,
                            0,    0, 0, 0, 0x06, 1,    0,    0,    0,    2, '{', '}', 0x0B};
    EXPECT_EQ(bytes, expected);
}

// Each prefix byte carries seven bits, lowest first, with the top bit set when more follow. 300 is
// 2 × 128 + 44, so it becomes 0xAC (44 plus the top bit) and 0x02.
TEST(NrbfWriter, StringLengthIsAVarintOfUtf8Bytes) {
    struct Case {
        std::string text;
        Bytes prefix;
    };
    const Case cases[] = {
        {std::string(127, 'a'), {0x7F}},
        {std::string(128, 'a'), {0x80, 0x01}},
        {std::string(300, 'a'), {0xAC, 0x02}},
        {"\xC3\xA9t\xC3\xA9", {0x05}},  // three letters, five bytes
    };
    for (const Case& c : cases) {
        const Bytes bytes = WriteString(c.text);
        // 22 is the 17-byte header plus the string record's type byte and four-byte id; the final
        // 1 is the end record.
        ASSERT_EQ(bytes.size(), 22 + c.prefix.size() + c.text.size() + 1);
        EXPECT_EQ(Bytes(bytes.begin() + 22, bytes.begin() + 22 + static_cast<long>(c.prefix.size())),
                  c.prefix);
        EXPECT_EQ(bytes.back(), 0x0B);
        const Document doc = Read(bytes);
        EXPECT_EQ(doc.Root()->text, c.text);
    }
}

// Two items that point at each other, sharing one name string and one class description.
Document SharedGraph() {
    Document doc;
    // Both items hold the same description pointer, which lets the writer spell out the class
    // once.
    const auto item = Item();
    Object& first = doc.NewClass(item);
    Object& second = doc.NewClass(item);
    Object& name = doc.NewString("hay");
    Object& cell = doc.NewArray(MemberType::Primitive(PrimitiveType::Int32), 2);
    cell.values = {std::int32_t{3}, std::int32_t{-4}};
    first.values = {std::int32_t{1}, &name, &second, &cell};
    second.values = {std::int32_t{2}, &name, &first, Null{}};
    doc.SetRoot(&first);
    return doc;
}

std::size_t Occurrences(const Bytes& bytes, const std::string& what) {
    const std::string text(bytes.begin(), bytes.end());
    std::size_t count = 0;
    // Moves on by one byte after a hit, so overlapping matches would count too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

TEST(NrbfWriter, LaysOutLikeTheStandardFormatter) {
    const Bytes bytes = Write(SharedGraph());
    // The header takes 17 bytes, so this is the offset of the first record after it.
    const std::size_t library = 17;
    ASSERT_GT(bytes.size(), library + 6);
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[library], 0x0C);  // the library comes before the first record naming it
    // Skips the library record: 5 bytes for type and id, 1 for the length and then the name. One
    // length byte is enough because the name is shorter than 128 bytes.
    const std::size_t root = library + 5 + 1 + std::string(kLibrary).size();
    EXPECT_EQ(bytes[root], 0x05);   // the root's record with member types comes first
    EXPECT_EQ(bytes[root + 1], 1);  // and has id 1
    EXPECT_EQ(Occurrences(bytes, "Farm.Item"),
              2u);  // the class and the member type; the second item is ClassWithId
    EXPECT_EQ(Occurrences(bytes, "hay"), 1u);  // a string is written once, then referenced
    EXPECT_EQ(bytes.back(), 0x0B);
}

TEST(NrbfWriter, RoundTripKeepsSharedObjectsShared) {
    const Document doc = Read(Write(SharedGraph()));
    const Object* first = doc.Root();
    ASSERT_TRUE(first->IsClass("Farm.Item"));
    const Object* second = AsObject(*first->Member("next"));
    ASSERT_NE(second, nullptr);
    // Comparing addresses proves the cycle leads back to the same object and not to an equal copy.
    EXPECT_EQ(AsObject(*second->Member("next")), first);
    EXPECT_EQ(AsObject(*first->Member("name")), AsObject(*second->Member("name")));
    EXPECT_EQ(std::get<std::int32_t>(*second->Member("level")), 2);
    EXPECT_TRUE(IsNull(*second->Member("cell")));
    const Object* cell = AsObject(*first->Member("cell"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->values, (std::pmr::vector<Value>{std::int32_t{3}, std::int32_t{-4}}));
    EXPECT_EQ(first->classInfo->library, kLibrary);
}

TEST(NrbfWriter, BoxedValuesAreWrittenInPlaceWithNegativeIds) {
    Document doc;
    auto holder = std::make_shared<ClassInfo>();
    holder->name = "Farm.Holder";
    holder->library = kLibrary;
    holder->memberNames = {"a", "b"};
    holder->memberTypes = {MemberType::Class("Farm.Kind", kLibrary),
                           MemberType::Class("Farm.Kind", kLibrary)};
    Object& root = doc.NewClass(holder);
    const auto kind = Kind();
    Object& a = doc.NewClass(kind);
    // Marks the value as held inside its owner, so it is written where the member stands instead
    // of as a separate object that is referenced.
    a.inlineValue = true;
    a.values = {std::int32_t{-1}};
    Object& b = doc.NewClass(kind);
    b.inlineValue = true;
    b.values = {std::int32_t{7}};
    root.values = {&a, &b};
    doc.SetRoot(&root);

    const Bytes bytes = Write(doc);
    const Document back = Read(bytes);
    const Object* ra = AsObject(*back.Root()->Member("a"));
    const Object* rb = AsObject(*back.Root()->Member("b"));
    ASSERT_TRUE(ra && rb);
    EXPECT_TRUE(ra->inlineValue);
    // The sign of the id is what tells a value held in place from an object of its own.
    EXPECT_LT(ra->fileId, 0);
    EXPECT_LT(rb->fileId, 0);
    EXPECT_EQ(std::get<std::int32_t>(ra->values[0]), -1);
    EXPECT_EQ(std::get<std::int32_t>(rb->values[0]), 7);
    EXPECT_EQ(ra->classInfo, rb->classInfo);  // the second one is a ClassWithId record
}

TEST(NrbfWriter, NullRunsAreFoldedAndReadBack) {
    // The sizes cover a lone null and both sides of 255, the largest run whose count fits in one
    // byte; from 256 on the count needs four.
    for (const std::size_t nulls : {1u, 2u, 255u, 256u, 1000u}) {
        Document doc;
        // Slot 0 gets an item below and the rest stay null, so the run begins after a real element
        // and reaches the end of the array.
        Object& array = doc.NewArray(MemberType::Class("Farm.Item", kLibrary), nulls + 1);
        Object& name = doc.NewString("x");
        auto info = std::make_shared<ClassInfo>();
        info->name = "Farm.Box";
        info->library = kLibrary;
        info->memberNames = {"items", "label"};
        // The array's element type is Farm.Item, while the member holding it is declared with the
        // array class name.
        info->memberTypes = {MemberType::Class("Farm.Item[]", kLibrary), MemberType::String()};
        Object& root = doc.NewClass(info);
        Object& item = doc.NewClass(Item());
        item.values = {std::int32_t{5}, &name, Null{}, Null{}};
        array.values[0] = &item;
        root.values = {&array, &name};
        doc.SetRoot(&root);

        const Bytes bytes = Write(doc);
        const Document back = Read(bytes);
        const Object* items = AsObject(*back.Root()->Member("items"));
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->values.size(), nulls + 1);
        EXPECT_NE(AsObject(items->values[0]), nullptr);
        for (std::size_t i = 1; i <= nulls; ++i) {
            EXPECT_TRUE(IsNull(items->values[i]));
        }
        // With 1000 nulls, even one byte for each would pass this bound.
        EXPECT_LT(bytes.size(), 400u) << nulls;  // a run costs a few bytes, not one per null
    }
}

TEST(NrbfWriter, PrimitivesInObjectSlotsAreTyped) {
    Document doc;
    Object& array = doc.NewArray(MemberType::AnyObject(), 5);
    array.values = {true, 2.5, Char{U'\u00e9'}, Decimal{"1.25"}, std::uint64_t{1} << 40};
    doc.SetRoot(&array);
    const Document back = Read(Write(doc));
    // Values compare equal when both the held type and the content match, so a number that came
    // back in another width would fail.
    EXPECT_EQ(back.Root()->values, array.values);
}

// The writer checks values against the declared member types; a double in an Int32 slot would
// otherwise take eight bytes where a reader expects four.
TEST(NrbfWriter, RejectsAValueOfTheWrongPrimitiveType) {
    Document doc;
    Object& item = doc.NewClass(Item());
    item.values = {1.5, Null{}, Null{}, Null{}};  // level is declared Int32
    doc.SetRoot(&item);
    EXPECT_THROW((void)Write(doc), FormatError);
}

}  // namespace
}  // namespace engine::nrbf
