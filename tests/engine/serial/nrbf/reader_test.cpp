/*
 * Feeds the binary formatter reader both well-formed and broken streams and checks the resulting
 * object graph or the error text. A small builder assembles records byte by byte, which allows
 * layouts and defects the writer does not produce. Read is used where a document is expected, and
 * TryRead where failure must come back as an empty result with a message. The last tests bound
 * recursion and push truncated, altered and random bytes through the reader.
 */
#include "engine/serial/nrbf/reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/serial/nrbf/writer.h"

namespace engine::nrbf {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds streams byte by byte, for records our writer never produces.
struct Stream {
    Bytes bytes;

    // Returns the stream itself, as the other builder methods do, so a whole message can be
    // written as one chain.
    Stream& B(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    // Writes four bytes, lowest first: 0x3F800000 becomes 00 00 80 3F. The cast to unsigned keeps
    // the shift free of sign extension, and -1 comes out as four FF bytes.
    Stream& I(std::int32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        }
        return *this;
    }
    // The length takes a single byte, which matches the format's variable-length prefix up to 127
    // bytes; longer text needs a prefix built by hand.
    Stream& S(const std::string& s) {
        B(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Record type 0, then root id, header id -1, major version 1 and minor version 0: 17 bytes in
    // total.
    Stream& Header(std::int32_t root = 1) { return B(0).I(root).I(-1).I(1).I(0); }
    Stream& Library(std::int32_t id) { return B(12).I(id).S("Farm"); }
    // A class record "Farm.Node" with one member "next" of type Class "Farm.Node".
    Stream& Node(std::int32_t id, std::int32_t library) {
        // The first library id belongs to the member's class type, the second to the record's own
        // class. The caller must append one value for "next" right after this.
        return B(5).I(id).S("Farm.Node").I(1).S("next").B(4).S("Farm.Node").I(library).I(library);
    }
    Stream& Ref(std::int32_t id) { return B(9).I(id); }
    Stream& End() { return B(11); }
};

// If the read succeeds after all, the check fails here and the returned text is empty, so a later
// search for a message fails as well.
std::string ErrorOf(const Bytes& bytes) {
    std::string error;
    EXPECT_FALSE(TryRead(bytes, &error).has_value());
    return error;
}

TEST(NrbfReader, ResolvesForwardReferencesAndCycles) {
    Stream s;
    // Object 1 refers to id 3 before it exists. The record of type 1 then defines object 3 by
    // borrowing the layout of object 1, and its reference back to 1 closes the cycle.
    s.Header().Library(2).Node(1, 2).Ref(3).B(1).I(3).I(1).Ref(1).End();
    const Document doc = Read(s.bytes);
    const Object* root = doc.Root();
    const Object* next = AsObject(*root->Member("next"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->fileId, 3);
    EXPECT_EQ(AsObject(*next->Member("next")), root);
    // Both objects point to one shared class description, because the second record names the
    // first one's metadata instead of repeating it.
    EXPECT_EQ(next->classInfo, root->classInfo);
}

TEST(NrbfReader, IgnoresBytesAfterTheMessageEnd) {
    Bytes bytes = WriteString("{\"a\":1}");
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    EXPECT_EQ(Read(bytes).Root()->text, "{\"a\":1}");
}

TEST(NrbfReader, ReadsArraysOfEveryKind) {
    Stream s;
    // The records that follow fill these five slots in order: two references to arrays are not
    // needed, since each nested array stands in place.
    s.Header().B(16).I(1).I(5);                           // object[] of five
    s.B(17).I(2).I(2).B(6).I(3).S("a").B(10);             // string[] inline: "a", null
    s.B(15).I(4).I(2).B(11).I(0x3F800000).I(0);           // float[] {1, 0}
    s.B(8).B(8).I(-7);                                    // a boxed Int32
    // After the id come the rectangular kind, rank 2, lengths 2 and 1, element type primitive and
    // Int32, then 2 × 1 = 2 values.
    s.B(7).I(5).B(2).I(2).I(2).I(1).B(0).B(8).I(1).I(2);  // int[2,1] rectangular
    // A null run of length 1 fills the fifth slot.
    s.B(13).B(1).End();
    const Document doc = Read(s.bytes);
    const Object* root = doc.Root();
    ASSERT_EQ(root->values.size(), 5u);
    const Object* strings = AsObject(root->values[0]);
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(AsObject(strings->values[0])->text, "a");
    EXPECT_TRUE(IsNull(strings->values[1]));
    EXPECT_EQ(AsObject(root->values[1])->values, (std::pmr::vector<Value>{1.0f, 0.0f}));
    EXPECT_EQ(root->values[2], Value{std::int32_t{-7}});
    const Object* grid = AsObject(root->values[3]);
    EXPECT_EQ(grid->array->type, BinaryArrayType::Rectangular);
    EXPECT_EQ(grid->array->lengths, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(grid->values.size(), 2u);
    EXPECT_TRUE(IsNull(root->values[4]));
}

TEST(NrbfReader, RejectsMalformedStreams) {
    // Gives each case a fresh stream. The chained calls return a reference to this temporary, and
    // the Case copies it before the full expression ends.
    const auto header = [] {
        Stream s;
        s.Header();
        return s;
    };
    struct Case {
        const char* name;
        Stream stream;
        const char* error;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", Stream{}, "cut short"});
    cases.push_back({"not a header", Stream{}.B(6).I(1).S("x").End(), "not a serialization stream"});
    cases.push_back({"no message end", header().B(6).I(1).S("x"), "cut short"});
    // The header names object 1 as root, but the single object has id 2.
    cases.push_back({"missing root", header().B(6).I(2).S("x").End(), "root object 1 is missing"});
    cases.push_back({"dangling reference", header().Library(2).Node(1, 2).Ref(9).End(), "missing object 9"});
    cases.push_back(
        {"duplicate id", header().B(6).I(1).S("x").B(6).I(1).S("y").End(), "duplicate object id"});
    cases.push_back({"unknown library", header().Node(1, 2).B(10).End(), "unknown library id"});
    // A record of type 1 takes its layout from an earlier object, here id 5, which was never
    // defined.
    cases.push_back({"unknown metadata", header().B(1).I(1).I(5).End(), "unknown metadata"});
    cases.push_back({"string where a class is declared",
                     header().Library(2).Node(1, 2).B(6).I(3).S("x").End(),
                     "does not match its declared type"});
    // The reference comes before the string it names, so the type mismatch can't be known until
    // object 3 has been read.
    cases.push_back({"reference to a string where a class is declared",
                     header().Library(2).Node(1, 2).Ref(3).B(6).I(3).S("x").End(), "does not match"});
    cases.push_back({"primitive where a class is declared",
                     header().Library(2).Node(1, 2).B(8).B(8).I(1).End(), "primitive"});
    cases.push_back({"null run in a member", header().Library(2).Node(1, 2).B(13).B(2).End(), "null run"});
    cases.push_back({"null run longer than the array", header().B(16).I(1).I(2).B(13).B(3).End(), "longer"});
    // The huge counts come with no matching data, and the expected message shows they are refused
    // as counts rather than by running out of bytes.
    cases.push_back({"huge primitive array", header().B(15).I(1).I(0x7FFFFFFF).B(8).End(), "exceeds"});
    cases.push_back({"huge object array", header().B(16).I(1).I(0x7FFFFFFF).End(), "exceeds"});
    cases.push_back({"huge member count", header().B(4).I(1).S("C").I(0x7FFFFFFF).End(), "exceeds"});
    // Four FF bytes give 28 set bits and 07 adds three more, so the length is a valid 0x7FFFFFFF
    // with no text behind it.
    cases.push_back({"huge string length", header().B(6).I(1).B(0xFF).B(0xFF).B(0xFF).B(0xFF).B(0x07).End(),
                     "cut short"});
    // The fifth byte still has its continuation bit set, which a 32-bit length cannot have.
    cases.push_back({"overlong length field",
                     header().B(6).I(1).B(0xFF).B(0xFF).B(0xFF).B(0xFF).B(0xFF).End(), "bad length"});
    // C3 opens a two-byte character, but 28 is not a continuation byte.
    cases.push_back({"invalid UTF-8", header().B(6).I(1).B(2).B(0xC3).B(0x28).End(), "invalid UTF-8"});
    cases.push_back({"negative array length", header().B(16).I(1).I(-1).End(), "negative"});
    cases.push_back(
        {"untyped class record", header().B(2).I(1).S("C").I(1).S("a").End(), "without member types"});
    cases.push_back({"remoting record", header().B(21).End(), "unsupported record type 21"});
    cases.push_back({"unknown primitive", header().B(15).I(1).I(1).B(4).End(), "unsupported primitive"});
    cases.push_back({"second header", header().Header().End(), "second stream header"});
    cases.push_back({"version 2", Stream{}.B(0).I(1).I(-1).I(2).I(0).End(), "version"});
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.stream.bytes);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(NrbfReader, BoundsNesting) {
    // Boxed values nested inside one another: each is a one-member class holding the next in place.
    Stream s;
    // Member "v" is declared as plain object, so it accepts another box in place.
    s.Header().Library(2).B(5).I(1).S("Farm.Box").I(1).S("v").B(2).I(2);
    // Adds 198 boxes, each reusing the layout of object 1 and left open until its own member is
    // read. Negative ids mark values held in place.
    for (int depth = 2; depth < 200; ++depth) {
        s.B(1).I(-depth).I(1);
    }
    s.B(10).End();
    EXPECT_NE(ErrorOf(s.bytes).find("nested too deeply"), std::string::npos);
}

TEST(NrbfReader, SurvivesEveryCutAndRandomBytes) {
    Document doc;
    auto info = std::make_shared<ClassInfo>();
    info->name = "Farm.Pair";
    info->library = "Farm";
    info->memberNames = {"a", "b", "n"};
    info->memberTypes = {MemberType::String(), MemberType::Class("Farm.Pair", "Farm"),
                         MemberType::Primitive(PrimitiveType::Int32)};
    Object& one = doc.NewClass(info);
    Object& two = doc.NewClass(info);
    Object& text = doc.NewString("straw");
    // Values follow the order of memberNames. The two pairs refer to each other and share one
    // string, so the stream holds references as well as definitions.
    one.values = {&text, &two, std::int32_t{1}};
    two.values = {&text, &one, std::int32_t{2}};
    doc.SetRoot(&one);
    const Bytes whole = Write(doc);
    // Each proper prefix lacks at least the closing end record, so none of them may be accepted.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        std::string error;
        EXPECT_FALSE(TryRead(std::span(whole.data(), cut), &error).has_value()) << cut;
        EXPECT_FALSE(error.empty());
    }
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes = whole;
        for (int flips = 0; flips < 3; ++flips) {
            // Damages up to three bytes of a valid stream, which gets further into the reader than
            // pure noise does.
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        std::string error;
        (void)TryRead(bytes, &error);  // either outcome is fine; neither may crash
        Bytes noise(random() % 64);
        for (auto& b : noise) {
            b = static_cast<std::uint8_t>(random());
        }
        (void)TryRead(noise, &error);
    }
}

}  // namespace
}  // namespace engine::nrbf
