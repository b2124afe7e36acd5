/*
 * Checks that the depth of a picture follows the map row of the item above it in the hierarchy: z
 * becomes the negated row, while x and y stay. The fixture holds an item on row 7 with a child
 * object for SortingZ to move, and Icon shows the same behaviour when its isSortingZ flag is set.
 * A Step has to run before a new depth can be read.
 */
#include "farm_map/items/sorting_z.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/world_test.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/icon.h"

namespace MetaWorld {
namespace {

class SortingZTest : public engine::test::WorldTest {
  protected:
    // A map item on row 7 with a picture below it.
    SortingZTest() {
        item = engine::GameObject::Create("Item")->AddComponent<GridItem>();
        item->SetHoldPosition({{3.0f, 4.0f}, {2, 7}});
        picture = engine::GameObject::Create("Root", &item->gameObject());
        picture->transform().SetPosition({1.5f, 2.5f, 0.0f});
    }

    GridItem* item = nullptr;
    engine::GameObject* picture = nullptr;
};

TEST_F(SortingZTest, APictureTakesTheDepthOfItsItemsRowEveryFrame) {
    picture->AddComponent<SortingZ>();
    Step();
    EXPECT_EQ(picture->transform().position(), (engine::Vector3{1.5f, 2.5f, -7.0f}));
    // Only the row changes, from 7 to 3, so a depth worked out once and kept would still be -7.
    item->SetHoldPosition({{3.0f, 4.0f}, {2, 3}});
    Step();
    EXPECT_FLOAT_EQ(picture->transform().position().z, -3.0f);

    // Without an item nothing moves.
    auto* loose = engine::GameObject::Create("Loose");
    loose->transform().SetPosition({0.0f, 0.0f, 5.0f});
    loose->AddComponent<SortingZ>();
    Step();
    EXPECT_FLOAT_EQ(loose->transform().position().z, 5.0f);
}

TEST_F(SortingZTest, AnIconKeepsTheRowDepthOnlyWhenItsTemplateAsksForIt) {
    for (bool isSortingZ : {true, false}) {
        engine::GameObject* object = engine::GameObject::Create("Icon", &item->gameObject());
        object->SetActive(false);  // the template's data is set before the icon wakes
        object->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite("chest_icon"));
        auto* icon = object->AddComponent<Icon>();
        icon->isSortingZ = isSortingZ;
        object->SetActive(true);
        Step();
        // The item still stands on row 7 from the fixture, so the flagged icon goes to -7 and the
        // other keeps its initial 0.
        EXPECT_FLOAT_EQ(object->transform().position().z, isSortingZ ? -7.0f : 0.0f);
        EXPECT_EQ(icon->GetSprite().name, "chest_icon");
    }
}

}  // namespace
}  // namespace MetaWorld
