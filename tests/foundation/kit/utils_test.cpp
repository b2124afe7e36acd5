/*
 * Covers four separate helpers: loading a database by its type, tinting inspector fields, telling
 * the platform and stopping tweens. The database test writes JSON into a data root of its own and
 * lets the type name lead to the file. The tint test sets a known colour, runs one check and reads
 * the colour that the GUI is left with.
 */
#include "foundation/kit/utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/tween/tweens.h"
#include "engine/ui/gui.h"

namespace ShopSystem {

// A database as the shop's are: found in the resources by its type's name alone.
class ShopItemsDatabase final : public Kestrin::ScriptableObjectBase {
  public:
    ShopItemsDatabase() : ScriptableObjectBase("ShopItemsDatabase") {}

    // Both members start with values that differ from the JSON used below, so a test can tell a
    // loaded field from an untouched one.
    int price = 7;  // editor value
    std::string title = "editor";

  protected:
    nlohmann::ordered_json ToJson() const override { return {{"price", price}, {"title", title}}; }
    void FromJson(const nlohmann::json& json) override {
        ReadField(json, "price", price);
        ReadField(json, "title", title);
    }
};

}  // namespace ShopSystem

namespace {

using Kestrin::Utils;

class UtilsTest : public engine::test::WorldTest {
  protected:
    // A data root of its own holding Databases/<name>.json with that text.
    void WriteDatabase(const std::string& name, const std::string& text) {
        const std::filesystem::path root = harness().dataFolder() / "content";
        std::filesystem::create_directories(root / "Databases");
        std::ofstream(root / "Databases" / (name + ".json")) << text;
        world().resources().SetDataRoot(root);
    }
};

TEST_F(UtilsTest, GetAsset2LoadsADatabaseByItsTypeNameWithoutTheNamespace) {
    // The namespace is dropped and the folder put in front, which is why WriteDatabase() writes
    // into Databases.
    EXPECT_EQ(Utils::ResourcePath(typeid(ShopSystem::ShopItemsDatabase)), "Databases/ShopItemsDatabase");
    WriteDatabase("ShopItemsDatabase", R"({"price": 40})");
    const auto database = Utils::GetAsset2<ShopSystem::ShopItemsDatabase>();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->price, 40);
    EXPECT_EQ(database->title, "editor");  // a field the resource does not name keeps its value

    // This is valid JSON but an array, not an object with fields, so the load gives null; so does
    // the missing file below.
    WriteDatabase("ShopItemsDatabase", "[1, 2]");
    EXPECT_EQ(Utils::GetAsset2<ShopSystem::ShopItemsDatabase>(), nullptr);
    std::filesystem::remove(harness().dataFolder() / "content" / "Databases" / "ShopItemsDatabase.json");
    EXPECT_EQ(Utils::GetAsset2<ShopSystem::ShopItemsDatabase>(), nullptr);
}

TEST_F(UtilsTest, InspectorTintsMarkUnsetDefaultAndChangedFields) {
    const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    // The channels are 255, 235 and 4 out of 255.
    const engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*check)();
        engine::Color tint;
    };
    // For numbers, -10 gives green even when it equals the default; otherwise a value equal to the
    // default gives yellow and a changed one green. The flags go the other way: different gives
    // yellow, equal gives green.
    const Case cases[] = {
        {"unset (-10)", [] { Utils::CheckColor(-10.0f, -10.0f); }, green},
        {"the default", [] { Utils::CheckColor(3.0f, 3.0f); }, yellow},
        {"changed", [] { Utils::CheckColor(4.0f, 3.0f); }, green},
        {"flags differ", [] { Utils::CheckColor(true, false); }, yellow},
        {"flags equal", [] { Utils::CheckColor(false, false); }, green},
    };
    EXPECT_EQ(engine::GUI::color(), engine::Color::white());
    for (const Case& c : cases) {
        // Black is none of the expected tints, so a check that set no colour would fail here.
        Utils::ChangeColor(engine::Color::black());
        c.check();
        EXPECT_EQ(engine::GUI::color(), c.tint) << c.name;
    }
    EXPECT_TRUE(Utils::IsMobilePlatform());
}

TEST_F(UtilsTest, StopTweenKillsWithoutCompletingAndAcceptsNone) {
    auto* object = engine::GameObject::Create("Moving");
    bool completed = false;
    const engine::Tween tween =
        engine::Tweens::Move(object->transform(), {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] {
            completed = true;
        });
    // One step starts the move but is far from its full second, so a position short of 5 shows
    // that stopping did not jump to the end.
    Step();
    Utils::StopTween(tween);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_LT(object->transform().position().x, 5.0f);
    Utils::StopTween(tween);            // already dead
    Utils::StopTween(engine::Tween{});  // none
}

}  // namespace
