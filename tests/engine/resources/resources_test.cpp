/*
 * Exercises loading JSON by path and building objects from registered templates, mostly on the
 * failing side. The fixture points the world's resources at a folder of its own, and tests write
 * the files they need there before loading them. Failures come back as an empty result with an
 * error text or a log entry, not as an exception. One test goes on to the sprite and animation
 * readers, which load from the same root, and the last looks up the root itself.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/testing/world_test.h"

namespace {

// Keeps the two hooks apart, so a test can tell an object that was woken from one that was also
// enabled.
class Woken final : public engine::Component {
  public:
    bool awake = false;
    bool enabled = false;

  private:
    void Awake() override { awake = true; }
    void OnEnable() override { enabled = true; }
};

class ResourcesTest : public engine::test::WorldTest {
  protected:
    ResourcesTest() {
        dataRoot = harness().dataFolder() / "data";
        // The folder is made here because opening a file for writing does not create missing
        // directories.
        std::filesystem::create_directories(dataRoot / "Databases");
        world().resources().SetDataRoot(dataRoot);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be loaded on the next.
        std::ofstream(dataRoot / relative) << text;
    }

    std::filesystem::path dataRoot;
};

TEST_F(ResourcesTest, LoadsJsonAssetsByPath) {
    Write("MergeData.json", R"({"minimum": 3})");
    Write("Databases/ShopItemsDatabase.json", R"([1, 2])");
    // Paths are relative to the data root and leave off the ".json" ending.
    const auto merge = engine::Resources::LoadJson("MergeData");
    ASSERT_TRUE(merge);
    EXPECT_EQ((*merge)["minimum"], 3);
    const auto shop = engine::Resources::LoadJson("Databases/ShopItemsDatabase");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->size(), 2u);
}

TEST_F(ResourcesTest, ReportsMissingBadAndUnsafeAssetsToTheCaller) {
    Write("Broken.json", R"({"a": )");
    // Any reader that prints or copies a value recurses once per level.
    Write("Deep.json", R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    // Besides files that are absent or damaged, this covers paths that climb out of the root,
    // start at the file system's root, contain an empty segment or use a backslash.
    const char* failing[] = {"Missing",     "Broken",       "Deep", "../preferences",
                             "/etc/passwd", "Databases//X", "",     "a\\b"};
    for (const char* path : failing) {
        // A fresh string for each path, so that a message left by the previous one cannot satisfy
        // the check.
        std::string error;
        EXPECT_FALSE(engine::Resources::LoadJson(path, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    std::string error;
    EXPECT_FALSE(engine::Resources::LoadJson("Deep", &error));
    EXPECT_NE(error.find("Deep.json"), std::string::npos) << error;
    EXPECT_NE(error.find("deeper than 128 levels"), std::string::npos) << error;
}

// The engine's own readers of data files (sprites, animations) take text nested too deeply as that
// file's damage, named in one line, and go on without it.
TEST_F(ResourcesTest, TheEnginesReadersTakeDeepTextAsTheFilesDamage) {
    const std::string deep = R"({"sprites": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::filesystem::create_directories(dataRoot / "animations/controllers");
    std::filesystem::create_directories(dataRoot / "animations/skeletons");
    Write("sprites.json", deep);
    Write("animations/controllers/Deep.json", deep);
    Write("animations/skeletons/Deep.json", deep);

    const auto catalogue = engine::SpriteCatalogue::Load();
    EXPECT_EQ(catalogue.Find("cell"), nullptr);
    // Counted before the animation files are read. Those readers hand their message to the caller
    // through the error argument.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "sprites.json"));

    engine::AnimationSystem* animations = engine::AnimationSystem::Instance();
    ASSERT_NE(animations, nullptr);
    std::string error;
    EXPECT_EQ(animations->LoadController("Deep", &error), nullptr);
    EXPECT_NE(error.find("controllers/Deep.json"), std::string::npos) << error;
    EXPECT_EQ(animations->LoadSkeleton("Deep", &error), nullptr);
    EXPECT_NE(error.find("skeletons/Deep.json"), std::string::npos) << error;
    // The file holds some 200,000 characters, so a short message shows that its text was not
    // copied into the error.
    EXPECT_LT(error.size(), 200u) << error;
}

TEST_F(ResourcesTest, InstantiatesTemplatesByNameWokenBeforeItReturns) {
    // The builder receives an object that already exists and fills it in. The child gets the
    // component too, to show that waking reaches the whole tree.
    engine::Resources::RegisterTemplate("MetaTutorialCore", [](engine::GameObject& made) {
        made.AddComponent<Woken>();
        engine::GameObject::Create("Step", &made)->AddComponent<Woken>();
    });
    auto* parent = engine::GameObject::Create("parent");
    const auto made = engine::Resources::Instantiate("MetaTutorialCore", parent);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "MetaTutorialCore");
    EXPECT_EQ(made->transform().parent(), &parent->transform());
    const auto woken = made->GetComponentsInChildren<Woken>();
    // No Step has run since Instantiate, so the flags can only have been set inside it. The search
    // includes the object itself, hence two.
    ASSERT_EQ(woken.size(), 2u);
    EXPECT_TRUE(woken[0]->awake && woken[0]->enabled && woken[1]->awake && woken[1]->enabled);
}

TEST_F(ResourcesTest, AnUnknownOrFailingTemplateGivesNull) {
    EXPECT_FALSE(engine::Resources::Instantiate("IntroContent"));
    engine::Resources::RegisterTemplate("Broken",
                                        [](engine::GameObject&) { throw std::runtime_error("no data"); });
    // The builder's exception is caught inside Instantiate. The caller sees the same null as for
    // an unknown name, and the log has the exception's text.
    EXPECT_FALSE(engine::Resources::Instantiate("Broken"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Template 'Broken' failed to build: no data"));
    // Destruction is carried out in a frame, so the count is meaningful only after this.
    Step();
    EXPECT_EQ(world().objectCount(), 0u) << "the partial object is destroyed";
}

TEST(ResourcesDataRootTest, FollowsTheEnvironmentVariable) {
    // ctest sets HAYLOFT_DATA to the repository's data folder.
    const char* env = std::getenv("HAYLOFT_DATA");
    // The variable is set by the test runner, so a run started by hand without it is skipped and
    // not failed.
    if (env == nullptr) {
        GTEST_SKIP() << "HAYLOFT_DATA not set";
    }
    EXPECT_EQ(engine::Resources::FindDataRoot(), std::filesystem::path(env));
}

}  // namespace
