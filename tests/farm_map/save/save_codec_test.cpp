#include "farm_map/save/save_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/grid_item_meta_data.h"
#include "tests/support/save_sample.h"
#include "tests/support/save_text.h"
#include "tests/support/temp_folder.h"

namespace SaveSystem {
namespace {

namespace nrbf = engine::nrbf;
using hayloft::testing::SaveText;

TEST(SaveCodec, RoundTripKeepsEveryFieldAndSharing) {
    const auto game = hayloft::testing::SampleGame();
    const auto bytes = EncodeGameData(*game);
    const auto back = DecodeGameData(bytes);
    EXPECT_EQ(SaveText::Of(*back), SaveText::Of(*game));

    // The history record is one object with the items' metaData; a content record is shared too.
    const auto chest = std::dynamic_pointer_cast<ContainerItemData>(back->AreaItemsData()[0]);
    const auto basket = std::dynamic_pointer_cast<ContainerItemData>(back->AreaItemsData()[1]);
    const auto residue = std::dynamic_pointer_cast<AreaItemData>(back->AreaItemsData()[2]);
    ASSERT_TRUE(chest && basket && residue);
    EXPECT_EQ(chest->metaData, back->ObjectMetaData()[0]);
    EXPECT_EQ(residue->metaData, chest->metaData);
    EXPECT_EQ(chest->items[0], basket->items[0]);
    EXPECT_EQ(back->AreaItemsData()[6], nullptr);
    EXPECT_EQ(static_cast<int>(back->AreaItemsData()[4]->Guid().size()), 0);
}

// The first container's contents hold a container: its class's fields are first looked up by the
// inner record while the outer one is half read. Both readers keep every field of both.
TEST(SaveCodec, AContainerInsideTheFirstOfItsClassReadsWhole) {
    auto inner = std::make_shared<ContainerItemData>();
    inner->itemType = MetaWorld::ObjectType::Basket;
    inner->level = 3;
    inner->SetGuid("inner");
    inner->gridPosition = {7, 8};
    inner->items = {
        std::make_shared<ObjectData>(MetaWorld::ObjectType::Coin, MetaWorld::ObjectSort::None, 2)};
    auto outer = std::make_shared<ContainerItemData>();
    outer->itemType = MetaWorld::ObjectType::Chest;
    outer->level = 5;
    outer->SetGuid("outer");
    outer->gridPosition = {-1, 4};
    outer->items = {inner, nullptr};
    GameData game;
    game.AreaItemsData() = {outer};
    const auto bytes = EncodeGameData(game);
    const auto back = DecodeGameData(bytes);
    EXPECT_EQ(SaveText::Of(*back), SaveText::Of(game));
    EXPECT_EQ(SaveText::Of(*DecodeGameData(nrbf::Read(bytes))), SaveText::Of(game));
}

// A record of a class met first halfway through another of its class, and then again inside that
// one at an earlier field (here through the history record's kind, which any record may be in a
// file): the deepest learns the class's last fields while the middle one still reads by the places
// known before. Both readers keep every field, and read no list that has moved.
TEST(SaveCodec, RecordsOfOneClassNestedAtDifferentFieldsReadWhole) {
    auto deepest = std::make_shared<ContainerItemData>();
    deepest->level = 1;
    deepest->SetGuid("deepest");
    auto middle = std::make_shared<ContainerItemData>();
    middle->level = 2;
    middle->SetGuid("middle");
    middle->items = {deepest};
    auto outer = std::make_shared<ContainerItemData>();
    outer->level = 3;
    outer->SetGuid("outer");
    outer->gridPosition = {5, 6};
    outer->metaData = std::make_shared<GridItemMetaData>();
    outer->metaData->objectData = middle;
    outer->metaData->wasInHistory = true;
    GameData game;
    game.AreaItemsData() = {outer};
    const auto bytes = EncodeGameData(game);
    EXPECT_EQ(SaveText::Of(*DecodeGameData(bytes)), SaveText::Of(game));
    EXPECT_EQ(SaveText::Of(*DecodeGameData(nrbf::Read(bytes))), SaveText::Of(game));
}

TEST(SaveCodec, DirectWritingGivesTheDocumentsBytes) {
    for (const auto& game : {hayloft::testing::SampleGame(), hayloft::testing::BenchGame()}) {
        EXPECT_EQ(EncodeGameData(*game), nrbf::Write(EncodeRecord(*game)));
    }
    const ObjectData lone(MetaWorld::ObjectType::Coin, MetaWorld::ObjectSort::None, 3);
    EXPECT_EQ(EncodeRecordBytes(lone), nrbf::Write(EncodeRecord(lone)));
}

TEST(SaveCodec, WritesTheFormattersNames) {
    const auto game = hayloft::testing::SampleGame();
    const nrbf::Document doc = nrbf::Read(EncodeGameData(*game));
    const nrbf::Object* root = doc.Root();
    EXPECT_EQ(root->classInfo->library, kSaveLibrary);
    EXPECT_EQ(root->classInfo->memberNames,
              (std::vector<std::string>{"_objectMetaData", "_taskContexts", "areaItemsData",
                                        "dynamicItemsData", "mapItemsData"}));
    const nrbf::Object* list = nrbf::AsObject(*root->Member("areaItemsData"));
    EXPECT_EQ(list->classInfo->name,
              "System.Collections.Generic.List`1[[SaveSystem.ISaveData, " + std::string(kSaveLibrary) + "]]");
    EXPECT_TRUE(list->classInfo->system);
    const nrbf::Object* items = nrbf::AsObject(*list->Member("_items"));
    const nrbf::Object* house = nrbf::AsObject(items->values[3]);
    EXPECT_EQ(house->classInfo->memberNames,
              (std::vector<std::string>{"countDogs", "items", "metaData", "gridPosition", "additionalData",
                                        "level", "itemType", "itemSort", "ObjectData+_guid"}));
    const nrbf::Object* kind = nrbf::AsObject(*house->Member("itemType"));
    EXPECT_TRUE(kind->inlineValue);
    EXPECT_EQ(kind->classInfo->name, "MetaWorld.ObjectType");
    const nrbf::Object* region = nrbf::AsObject(
        nrbf::AsObject(*nrbf::AsObject(*root->Member("mapItemsData"))->Member("_items"))->values[0]);
    EXPECT_EQ(region->classInfo->memberNames.back(), "<ItemSort>k__BackingField");
}

// A stream whose root is a hand-built class, to test how members are matched.
std::vector<std::uint8_t> WithRoot(const std::function<void(nrbf::Document&, nrbf::Object&)>& fill,
                                   std::vector<std::string> names, std::vector<nrbf::MemberType> types,
                                   const std::string& className = "SaveSystem.ObjectData") {
    nrbf::Document doc;
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = className;
    info->library = "Some.Other.Library";
    info->memberNames = std::move(names);
    info->memberTypes = std::move(types);
    nrbf::Object& root = doc.NewClass(info);
    fill(doc, root);
    doc.SetRoot(&root);
    return nrbf::Write(doc);
}

TEST(SaveCodec, MatchesMembersByNameIgnoringUnknownAndMissingOnes) {
    const auto bytes = WithRoot(
        [](nrbf::Document& doc, nrbf::Object& root) {
            root.values = {&doc.NewString("id-1"), std::int32_t{5}, std::int64_t{9}, std::int32_t{-1}};
        },
        {"_guid", "level", "somethingNew", "itemSort"},
        {nrbf::MemberType::String(), nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32),
         nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int64),
         nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32)});
    const auto record = DecodeRecord(nrbf::Read(bytes));
    EXPECT_EQ(SaveText::Of(*DecodeRecordBytes(bytes)), SaveText::Of(*record));
    const auto data = std::dynamic_pointer_cast<ObjectData>(record);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Guid(), "id-1");
    EXPECT_EQ(data->level, 5);
    EXPECT_EQ(data->itemSort, MetaWorld::ObjectSort::None);   // a plain number is taken as the value
    EXPECT_EQ(data->itemType, MetaWorld::ObjectType::Trash);  // missing: the default
}

TEST(SaveCodec, RejectsRecordsThatDoNotFit) {
    using nrbf::MemberType;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {"unknown class", WithRoot([](nrbf::Document&, nrbf::Object&) {}, {}, {}, "SaveSystem.Tractor"),
         "unknown class SaveSystem.Tractor"},
        {"string in an int",
         WithRoot([](nrbf::Document& d, nrbf::Object& r) { r.values = {&d.NewString("x")}; }, {"level"},
                  {MemberType::String()}),
         "member level of SaveSystem.ObjectData has the wrong type"},
        {"region where a history record stands",
         WithRoot(
             [](nrbf::Document& d, nrbf::Object& r) {
                 auto info = std::make_shared<nrbf::ClassInfo>();
                 info->name = "SaveSystem.RegionData";
                 info->library = "x";
                 r.values = {&d.NewClass(info)};
             },
             {"metaData"}, {MemberType::Class("SaveSystem.GridItemMetaData", "x")},
             "SaveSystem.AreaItemData"),
         "wrong class stands in metaData"},
        {"list with more entries than room",
         WithRoot(
             [](nrbf::Document& d, nrbf::Object& r) {
                 auto info = std::make_shared<nrbf::ClassInfo>();
                 info->name = "System.Collections.Generic.List`1[[SaveSystem.ObjectData, x]]";
                 info->system = true;
                 info->memberNames = {"_items", "_size", "_version"};
                 info->memberTypes = {MemberType::Class("SaveSystem.ObjectData[]", "x"),
                                      MemberType::Primitive(nrbf::PrimitiveType::Int32),
                                      MemberType::Primitive(nrbf::PrimitiveType::Int32)};
                 nrbf::Object& list = d.NewClass(info);
                 list.values = {&d.NewArray(MemberType::Class("SaveSystem.ObjectData", "x"), 1),
                                std::int32_t{5}, std::int32_t{0}};
                 r.values = {&list};
             },
             {"items"}, {MemberType::SystemClass("List")}, "SaveSystem.ContainerItemData"),
         "holds 5 entries in room for 1"},
    };
    for (const Case& c : cases) {
        for (const bool direct : {false, true}) {
            try {
                (void)(direct ? DecodeRecordBytes(c.bytes) : DecodeRecord(nrbf::Read(c.bytes)));
                ADD_FAILURE() << c.name;
            } catch (const nrbf::FormatError& e) {
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                    << c.name << (direct ? " (from the bytes): " : ": ") << e.what();
            }
        }
    }
}

TEST(SaveCodec, RejectsARecordThatContainsItself) {
    auto box = std::make_shared<ContainerItemData>();
    box->items.push_back(box);
    EXPECT_THROW((void)EncodeRecord(*box), nrbf::FormatError);
    EXPECT_THROW((void)EncodeRecordBytes(*box), nrbf::FormatError);
    box->items.clear();  // let the record go

    // The same loop arriving from a file.
    nrbf::Document doc = EncodeRecord(*hayloft::testing::SampleGame());
    nrbf::Object* game = doc.Root();
    nrbf::Object* list = nrbf::AsObject(*game->Member("areaItemsData"));
    nrbf::Object* chest = nrbf::AsObject(nrbf::AsObject(*list->Member("_items"))->values[0]);
    nrbf::Object* contents = nrbf::AsObject(*nrbf::AsObject(*chest->Member("items"))->Member("_items"));
    contents->values[1] = chest;
    try {
        (void)DecodeRecord(nrbf::Read(nrbf::Write(doc)));
        ADD_FAILURE();
    } catch (const nrbf::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("contains itself"), std::string::npos) << e.what();
    }
}

// Loops of every shape are refused, whichever record closes them, and records shared without a loop
// are written; the writer searches only from records referenced again, so the cases close their
// loops at different depths and behind shared records.
TEST(SaveCodec, RefusesEveryLoopAndWritesSharingWithoutOne) {
    struct Case {
        const char* name;
        // Which box holds which, by index into five boxes; box 0 is the root.
        std::vector<std::pair<int, int>> holds;
        bool loops;
    };
    const Case cases[] = {
        {"two boxes holding each other", {{0, 1}, {1, 0}}, true},
        {"a loop three deep", {{0, 1}, {1, 2}, {2, 3}, {3, 1}}, true},
        {"a loop behind a box met earlier", {{0, 1}, {0, 2}, {2, 3}, {3, 2}}, true},
        {"a loop closed by a later list entry", {{0, 1}, {0, 2}, {1, 3}, {3, 4}, {4, 1}}, true},
        {"a box shared by two", {{0, 1}, {0, 2}, {2, 1}}, false},
        {"shared boxes three deep", {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}, {2, 4}}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<ContainerItemData>> boxes;
        for (int i = 0; i < 5; ++i) {
            boxes.push_back(std::make_shared<ContainerItemData>());
        }
        for (const auto& [holder, held] : c.holds) {
            boxes[holder]->items.push_back(boxes[held]);
        }
        if (c.loops) {
            EXPECT_THROW((void)EncodeRecordBytes(*boxes[0]), nrbf::FormatError) << c.name;
            EXPECT_THROW((void)EncodeRecord(*boxes[0]), nrbf::FormatError) << c.name;
        } else {
            EXPECT_EQ(EncodeRecordBytes(*boxes[0]), nrbf::Write(EncodeRecord(*boxes[0]))) << c.name;
        }
        for (const auto& box : boxes) {
            box->items.clear();  // let the loops go
        }
    }
}

// The record classes that a reader with the standard formatter declares for the save game, as the
// C# peer of tests/interop declares them. A save holding any other class cannot be read there at all.
constexpr std::string_view kPeerClasses[] = {
    "SaveSystem.GameData",
    "SaveSystem.GridItemMetaData",
    "SaveSystem.ObjectData",
    "SaveSystem.AreaItemData",
    "SaveSystem.ContainerItemData",
    "SaveSystem.DogHouseData",
    "SaveSystem.DogHouse",
    "SaveSystem.DogData",
    "SaveSystem.RegionData",
    "SaveSystem.AreaLockData",
    "MetaWorld.ResidueAdditionalData",
    "MetaWorld.TrashAdditionalData",
    "MetaWorld.ContainerProbabilityData",
    "MetaWorld.TasksSystem.TaskContext+TaskContextData",
    "MetaWorld.TasksSystem.TaskData",
};

// What else a save names: the enumerations and the generic lists of the records' declared classes.
bool IsPeerClass(std::string_view name) {
    for (std::string_view known : kPeerClasses) {
        if (name == known) {
            return true;
        }
    }
    for (std::string_view known : {"MetaWorld.ObjectType", "MetaWorld.ObjectSort", "MetaWorld.Currency"}) {
        if (name == known) {
            return true;
        }
    }
    for (std::string_view element :
         {"SaveSystem.ObjectData", "SaveSystem.IObjectMetaData", "SaveSystem.ISaveData"}) {
        if (name == "System.Collections.Generic.List`1[[" + std::string(element) + ", " +
                        std::string(kSaveLibrary) + "]]") {
            return true;
        }
    }
    return false;
}

// A record class the game does not declare.
class Tractor final : public IAdditionalData {
  public:
    std::string_view ClassName() const override { return "MetaWorld.Tractor"; }
    void Visit(FieldVisitor&) override {}
};

TEST(SaveCodec, SavesHoldOnlyTheClassesThatStandardFormatterReadersDeclare) {
    EXPECT_THAT(WrittenRecordClasses(), ::testing::UnorderedElementsAreArray(kPeerClasses));

    // Each written class, with what its fields bring along, and a save of every class together.
    std::vector<std::vector<std::uint8_t>> files{EncodeGameData(*hayloft::testing::SampleGame())};
    for (std::string_view name : WrittenRecordClasses()) {
        const std::shared_ptr<Record> record = CreateRecord(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->ClassName(), name);
        files.push_back(EncodeRecordBytes(*record));
    }
    for (const auto& file : files) {
        const nrbf::Document doc = nrbf::Read(file);
        for (std::size_t i = 0; i < doc.ObjectCount(); ++i) {
            const nrbf::Object& object = doc.At(i);
            if (object.kind == nrbf::ObjectKind::Class) {
                EXPECT_TRUE(IsPeerClass(object.classInfo->name)) << object.classInfo->name;
            }
        }
    }

    // A record of another class stops the save (the save tool's writer still writes it, to rebuild
    // the saves of earlier versions).
    const std::shared_ptr<IAdditionalData> others[] = {
        std::make_shared<MetaWorld::TrashProbabilityData>(2, std::vector<std::shared_ptr<ObjectData>>{}),
        std::make_shared<Tractor>()};
    for (const std::shared_ptr<IAdditionalData>& other : others) {
        GameData game;
        auto trash = std::make_shared<AreaItemData>();
        trash->additionalData = other;
        game.AreaItemsData().push_back(trash);
        try {
            (void)EncodeGameData(game);
            ADD_FAILURE() << other->ClassName();
        } catch (const nrbf::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(other->ClassName()) + " record cannot be saved"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(EncodeRecordBytes(game), nrbf::Write(EncodeRecord(game)));
    }
}

TEST(SaveCodec, RejectsARootThatIsNotAGameData) {
    const ObjectData data;
    const auto bytes = nrbf::Write(EncodeRecord(data));
    EXPECT_THROW((void)DecodeGameData(bytes), nrbf::FormatError);
    EXPECT_THROW((void)DecodeGameData(nrbf::Read(bytes)), nrbf::FormatError);
    EXPECT_THROW((void)DecodeGameData(nrbf::WriteString("{}")), nrbf::FormatError);
    EXPECT_THROW((void)DecodeGameData(nrbf::Read(nrbf::WriteString("{}"))), nrbf::FormatError);
}

// What a reader makes of a file: its error, or the records it made.
struct Outcome {
    std::string error;
    std::shared_ptr<Record> records;

    // The records as text for a failure's message: their bytes decide whether two outcomes agree.
    [[nodiscard]] std::string Text() const { return records ? SaveText::Of(*records) : "error: " + error; }
    bool operator==(const Outcome& other) const {
        return records ? other.records && EncodeRecordBytes(*records) == EncodeRecordBytes(*other.records)
                       : !other.records && error == other.error;
    }
};

Outcome OutcomeOf(std::span<const std::uint8_t> bytes, bool direct) {
    try {
        return {"", direct ? DecodeRecordBytes(bytes) : DecodeRecord(nrbf::Read(bytes))};
    } catch (const nrbf::FormatError& e) {
        return {e.what(), nullptr};
    }
}

// The game reads its saves straight from the bytes; the save tool and the fuzzer through the
// document. Both must make the same records of every file, and refuse the same files the same way:
// real saves, and each of them cut short or with a byte changed at places spread over the file.
TEST(SaveCodec, BothReadersAgreeOnRealAndDamagedSaves) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files = {
        {"sample game", EncodeGameData(*hayloft::testing::SampleGame())}};
    for (const auto& entry : std::filesystem::directory_iterator("tests/fuzz/seeds/nrbf")) {
        files.emplace_back(entry.path().filename().string(), hayloft::testing::ReadBytes(entry.path()));
    }
    ASSERT_GE(files.size(), 4u);
    const auto big = EncodeGameData(*hayloft::testing::BenchGame());
    EXPECT_TRUE(OutcomeOf(big, true) == OutcomeOf(big, false)) << "the benchmark's save";

    int refused = 0;
    int read = 0;
    auto agree = [&](std::span<const std::uint8_t> bytes, const std::string& what) {
        const Outcome generic = OutcomeOf(bytes, false);
        const Outcome direct = OutcomeOf(bytes, true);
        EXPECT_TRUE(direct == generic) << what << "\nfrom the bytes:\n"
                                       << direct.Text() << "\nthrough the document:\n"
                                       << generic.Text();
        ++(generic.records ? read : refused);
    };
    for (const auto& [name, bytes] : files) {
        agree(bytes, name);
        const std::size_t step = std::max<std::size_t>(1, bytes.size() / 97);
        for (std::size_t at = 0; at < bytes.size(); at += step) {
            agree(std::span(bytes).first(at), name + " cut at " + std::to_string(at));
            for (const std::uint8_t change : {0x00, 0x01, 0x7F, 0xFF}) {
                std::vector<std::uint8_t> damaged = bytes;
                damaged[at] = static_cast<std::uint8_t>(change == 0x01 ? damaged[at] ^ 0x01 : change);
                agree(damaged,
                      name + " with byte " + std::to_string(at) + " set to " + std::to_string(change));
            }
        }
    }
    // The damage reaches both sides: files refused, and changed files that still read.
    EXPECT_GT(refused, 100);
    EXPECT_GT(read, 100);
}

}  // namespace
}  // namespace SaveSystem
