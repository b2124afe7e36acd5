/*
 * Checks that the label shows the larger of the stored level and loop count, or 1 when neither is
 * stored.
 */
#include "farm_map/puzzle_handoff/ui_name_level.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/test_world.h"
#include "engine/ui/text.h"

namespace MetaWorld {
namespace {

TEST(UINameLevel, ShowsTheNextPuzzleLevelOrTheLoopCountWhenLarger) {
    struct Case {
        std::optional<int> level, looped;
        const char* shown;
    };
    for (const Case& c : {Case{7, 12, "12"}, Case{12, 7, "12"}, Case{{}, {}, "1"}}) {
        // A new world for each case, so that the last one finds no stored values.
        engine::test::TestWorld world;
        if (c.level) {
            engine::Preferences::SetInt("CurrentLevel", *c.level);
        }
        if (c.looped) {
            engine::Preferences::SetInt("puzzle_looped_level", *c.looped);
        }
        auto* object = engine::GameObject::Create("LevelLabel");
        auto* label = object->AddComponent<engine::Text>();
        object->AddComponent<UINameLevel>();
        // The text is read after a frame, which gives the component time to fill the Text beside
        // it.
        world.Step();
        EXPECT_EQ(label->text(), c.shown);
    }
}

}  // namespace
}  // namespace MetaWorld
