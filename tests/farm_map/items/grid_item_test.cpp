/*
 * Drives map items through a bare test world and checks what they leave in the save data, the
 * sorting orders, the animations and the events. The fixture builds an item as an object with a
 * sprite under "Root", with or without a skeleton and its driver, and leaves OnCreate to the test,
 * which picks the record, newness and prefs. Items are made and stepped once before OnCreate is
 * called on them. The history list belongs to the save adapter's data and not to the items, so
 * saving one item can reorder what the others see. The last test covers the pool of merge effects
 * and needs no item.
 */
#include "farm_map/items/grid_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/items/history_order.h"
#include "farm_map/items/merge_vfx.h"
#include "farm_map/save/save_system_adapter.h"
#include "foundation/kit/animation_controller.h"

namespace {

using Animations::AnimationNames;
using MetaWorld::GridItem;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// The animation names are the contract here: MakeAnimated ties the driver's entries to them and
// the tests compare Playing() with them, so a rename has to be made in all three places.
constexpr const char* kItemSkeleton = R"({
  "name": "Item",
  "animations": [
    {"name": "idle", "duration": 1.0},
    {"name": "show_up_0", "duration": 0.5},
    {"name": "show_up_1", "duration": 0.5},
    {"name": "bounce", "duration": 0.25}
  ]
})";

// An item as the templates make them, a sprite under "Root", with a skeleton and its driver there.
struct AnimatedItem {
    // Borrowed pointers: the struct deletes neither, so it can be returned and copied freely.
    GridItem* item = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;

    // The skeletal animation playing on track 0, or "" for none.
    [[nodiscard]] std::string Playing() const {
        // An empty track gives a null entry; turning it into "" lets a test compare strings
        // without a null check.
        const auto entry = skeleton->state()->GetCurrent(0);
        return entry == nullptr ? "" : entry->animationName();
    }
};

class GridItemTest : public engine::test::WorldTest {
  protected:
    // Gives an item with no skeleton or driver. The identity is set here because a record the item
    // makes for itself in OnCreate takes its kind and level from it.
    static GridItem& Make(ObjectType type = ObjectType::AgriculturalCrops, int level = 1) {
        engine::GameObject* object = engine::GameObject::Create("Item");
        auto* item = object->AddComponent<GridItem>();
        item->SetIdentity(type, ObjectSort::None, level);
        engine::GameObject::Create("Root", object)->AddComponent<engine::SpriteRenderer>();
        return *item;
    }
    static AnimatedItem MakeAnimated() {
        engine::GameObject* object = engine::GameObject::Create("Item");
        engine::GameObject* root = engine::GameObject::Create("Root", object);
        root->AddComponent<engine::SpriteRenderer>();
        AnimatedItem made;
        made.skeleton = root->AddComponent<engine::SkeletonAnimation>();
        const auto data = engine::SkeletonData::FromJson(nlohmann::json::parse(kItemSkeleton), "Item");
        // Copies the parsed data into shared ownership, so the component does not depend on the
        // local `data`, which goes at the end of this function.
        made.skeleton->SetSkeletonData(std::make_shared<const engine::SkeletonData>(*data));
        auto* controller = root->AddComponent<Animations::AnimationController>();
        // Each driver name leads to its own skeleton animation, which is how a test can tell
        // ShowUp_0 from ShowUp_1 by the string on the track.
        controller->animations = {{AnimationNames::Idle, -1, "idle"},
                                  {AnimationNames::ShowUp_0, 0, "show_up_0"},
                                  {AnimationNames::ShowUp_1, 0, "show_up_1"},
                                  {AnimationNames::Bounce, 0, "bounce"}};
        made.item = object->AddComponent<GridItem>();
        made.item->SetIdentity(ObjectType::AgriculturalCrops, ObjectSort::None, 1);
        return made;
    }
    // Returns the live list by reference: assigning, clearing or inserting through it changes what
    // the items find at their next save.
    static SaveSystem::GameData::MetaList& History() {
        return SaveSystem::SaveSystemAdapter::Data().ObjectMetaData();
    }
};

TEST_F(GridItemTest, KeepsTheRecordsIdOrGivesItOne) {
    // A fitting record is adopted as the same object, not copied, so its id survives a restore.
    auto record = std::make_shared<SaveSystem::AreaItemData>();
    record->SetGuid("kept-id");
    auto& restored = Make();
    Step();
    restored.OnCreate(record, false, nullptr);
    EXPECT_EQ(restored.ItemData(), record);
    EXPECT_EQ(restored.ItemData()->Guid(), "kept-id");

    auto& fresh = Make();
    Step();
    // A plain ObjectData cannot serve as an area item's record, so the item makes its own from the
    // identity given in Make. The id is a GUID in text form: 32 hex digits and 4 hyphens make 36
    // characters.
    fresh.OnCreate(std::make_shared<SaveSystem::ObjectData>(), true, nullptr);  // not an item record
    ASSERT_NE(fresh.ItemData(), nullptr);
    EXPECT_EQ(fresh.ItemData()->Guid().size(), 36u);
    EXPECT_EQ(fresh.ItemData()->itemType, ObjectType::AgriculturalCrops);
    EXPECT_EQ(fresh.ItemData()->level, 1);
}

// Three items but two kinds, since level counts as part of the kind: levels 1, 1 and 2 must give
// two records in the list.
TEST_F(GridItemTest, ItemsOfAKindShareOneHistoryRecord) {
    auto& first = Make();
    auto& second = Make();
    auto& other = Make(ObjectType::AgriculturalCrops, 2);
    Step();
    first.OnCreate(nullptr, true, nullptr);
    second.OnCreate(nullptr, true, nullptr);
    other.OnCreate(nullptr, true, nullptr);
    (void)first.ObjectState();
    EXPECT_EQ(first.ItemData()->metaData, second.ItemData()->metaData);
    EXPECT_TRUE(first.ItemData()->metaData->wasInHistory);
    ASSERT_EQ(History().size(), 2u);
    // `other` was created after `first`, yet the ObjectState call on `first` brings the level 1
    // record to the back.
    EXPECT_EQ(History().back(), first.ItemData()->metaData);  // touched last, last in the list

    // The game's list loaded anew while the items live: still one record per kind, flags kept.
    auto listed = std::make_shared<SaveSystem::GridItemMetaData>();
    // Same kind and level as `first` and `second`, but another object than the record they hold,
    // as after a load.
    listed->objectData =
        std::make_shared<SaveSystem::ObjectData>(ObjectType::AgriculturalCrops, ObjectSort::None, 1);
    listed->isUnlockedInCatalog = true;
    // Replaces the whole list, so the record both items still point to is no longer in it.
    History() = {listed};
    (void)second.ObjectState();
    (void)first.ObjectState();
    // Saving must find the listed record by its kind and adopt it. If an item put its own record
    // back instead, the list would grow to 2. The catalog flag set above has to survive the
    // adoption, and wasInHistory, which the test does not set on `listed`, has to be true after
    // it.
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0], listed);
    EXPECT_TRUE(listed->wasInHistory);
    EXPECT_TRUE(listed->isUnlockedInCatalog);
}

// A save of every item notes the histories' moves and orders the list once: the same list, flags
// and adoptions as each item's save in turn, for a list the game keeps and for lists it does not
// (a kind twice, a record loaded anew, a damaged save's entries).
TEST_F(GridItemTest, ASaveOfEveryItemLeavesTheHistoryAsSavingEachInTurn) {
    struct Case {
        const char* name;
        std::vector<int> saved;  // the levels of the items, in the order they are saved
        bool kindTwice;          // the list holds a second record of level 1
        bool reloaded;           // level 2's record in the list is another than its items'
    };
    // In the first case the last saves of levels 3, 2 and 1 are the third, fifth and sixth. With
    // each save moving its record to the back, the list closes with 3, 2, 1, whatever the earlier
    // saves did.
    const Case cases[] = {
        {"as the game keeps it", {1, 2, 3, 1, 2, 1}, false, false},
        {"one kind only", {2, 2, 2}, false, false},
        {"a kind twice", {2, 1, 3, 1}, true, false},
        {"a record loaded anew", {1, 3, 2, 1, 2}, false, true},
        {"nothing saved", {}, false, false},
    };
    // Turns the list into text, because the two passes have different record objects and pointers
    // could not be compared. A null or foreign entry becomes "-" and an unlocked record gets a
    // "u": null, level 1, unlocked level 9 reads "- 1 9u ".
    auto describe = [] {
        std::string text;
        for (const auto& entry : History()) {
            const auto* record = dynamic_cast<const SaveSystem::GridItemMetaData*>(entry.get());
            text += record == nullptr ? "-" : std::to_string(record->objectData->level);
            text += record != nullptr && record->isUnlockedInCatalog ? "u " : " ";
        }
        return text;
    };
    for (const Case& c : cases) {
        std::string results[2];
        // Builds the same scene twice, first saving item by item, then through one HistoryOrder.
        for (const bool together : {false, true}) {
            // The list outlives a pass, so entries of the previous one would otherwise show up in
            // this result.
            History().clear();
            std::vector<GridItem*> items;
            for (const int level : c.saved) {
                items.push_back(&Make(ObjectType::AgriculturalCrops, level));
            }
            // One more item of each level, never saved: the save loops stop at c.saved.size(). So
            // all three kinds have a record even in the case that saves nothing.
            for (const int level : {1, 2, 3}) {
                items.push_back(&Make(ObjectType::AgriculturalCrops, level));
            }
            Step();
            for (GridItem* item : items) {
                item->OnCreate(nullptr, true, nullptr);
            }
            // Makes a record that no item created. Its catalog flag marks it in the text, which
            // shows where it or its flag ended up.
            auto another = [](int level) {
                auto record = std::make_shared<SaveSystem::GridItemMetaData>();
                record->objectData = std::make_shared<SaveSystem::ObjectData>(ObjectType::AgriculturalCrops,
                                                                              ObjectSort::None, level);
                record->isUnlockedInCatalog = true;
                return record;
            };
            // Added after OnCreate, when the items' own records are already listed. The null and
            // the level 9 record, a level no item has, must come out alike from both ways of
            // saving.
            History().insert(History().begin(), nullptr);
            History().push_back(another(9));
            if (c.kindTwice) {
                History().push_back(another(1));
            }
            if (c.reloaded) {
                // Swaps the record in place, so its position stays while the level 2 items hold an
                // object the list no longer has. The null check is needed for the entry put at the
                // front.
                for (auto& entry : History()) {
                    const auto* record = dynamic_cast<const SaveSystem::GridItemMetaData*>(entry.get());
                    if (record != nullptr && record->objectData->level == 2) {
                        entry = another(2);
                    }
                }
            }
            if (together) {
                // Built once the list has its final entries. The block closes before describe()
                // reads the list, so `order` is gone by then and its ordering is done.
                MetaWorld::HistoryOrder order(History());
                for (std::size_t i = 0; i < c.saved.size(); ++i) {
                    (void)items[i]->SaveState(order);
                }
            } else {
                for (std::size_t i = 0; i < c.saved.size(); ++i) {
                    (void)items[i]->ObjectState();
                }
            }
            results[together ? 1 : 0] = describe();
        }
        // Item-by-item saving is the reference; no fixed order is written down here, only that
        // both texts agree.
        EXPECT_EQ(results[1], results[0]) << c.name;
    }
}

// Only a new item without spawn prefs gets show_up_0; a restored one gets show_up_1 with or
// without them.
TEST_F(GridItemTest, ChoosesTheShowUpByHowTheItemArrives) {
    struct Case {
        bool isNew;
        bool withPrefs;
        const char* animation;
    };
    const MetaWorld::SpawnPrefs prefs;
    for (const Case c : {Case{true, false, "show_up_0"}, Case{true, true, "show_up_1"},
                         Case{false, false, "show_up_1"}, Case{false, true, "show_up_1"}}) {
        // A fresh item for each case, so an animation left from the case before cannot pass for
        // this one's.
        const AnimatedItem made = MakeAnimated();
        Step();
        made.item->OnCreate(nullptr, c.isNew, c.withPrefs ? &prefs : nullptr);
        EXPECT_EQ(made.Playing(), c.animation) << c.isNew << c.withPrefs;
    }
}

TEST_F(GridItemTest, ComparesKindSortAndLevel) {
    auto& item = Make(ObjectType::Basket, 2);
    // Make leaves the sort at None, so the identity is set again with one. The two unequal records
    // below each differ from it in a single field, so a comparison that skipped sort or level
    // would fail.
    item.SetIdentity(ObjectType::Basket, ObjectSort::Pug, 2);
    const SaveSystem::ObjectData same(ObjectType::Basket, ObjectSort::Pug, 2);
    const SaveSystem::ObjectData otherSort(ObjectType::Basket, ObjectSort::Husky, 2);
    const SaveSystem::ObjectData otherLevel(ObjectType::Basket, ObjectSort::Pug, 3);
    EXPECT_TRUE(item.Equals(&same));
    EXPECT_FALSE(item.Equals(&otherSort));
    EXPECT_FALSE(item.Equals(&otherLevel));
    EXPECT_FALSE(item.Equals(nullptr));
}

TEST_F(GridItemTest, AHeldItemDrawsAboveItsCellWithItsOutlineJustBelow) {
    auto& item = Make();
    Step();
    // The item's order comes from the cell it holds, which is why `resting` can be worked out from
    // {3, 4} alone.
    item.SetHoldPosition({{3, 4}, {3, 4}});
    const int resting = MetaWorld::WorldTilemapMeta::SortingOrderAt({3, 4});
    // Starts without a parent; HighlightStrokeTip has to hang it under the item's root.
    auto* stroke = engine::GameObject::Create("Stroke")->AddComponent<engine::SpriteRenderer>();
    item.HighlightStrokeTip(*stroke);
    EXPECT_EQ(&stroke->transform().parent()->gameObject(), &item.RootTransform()->gameObject());

    item.SetSelectedSortingOrder();
    EXPECT_EQ(item.GetSortingOrder(), resting + GridItem::SortingOrderOnDrag);
    // The outline stays one order below the item both when lifted and at rest, so selecting and
    // cancelling must move the two together.
    EXPECT_EQ(stroke->sortingOrder(), resting + GridItem::SortingOrderOnDrag - 1);
    item.CancelSelectedSortingOrder();
    EXPECT_EQ(item.GetSortingOrder(), resting);
    EXPECT_EQ(stroke->sortingOrder(), resting - 1);
}

TEST_F(GridItemTest, TapsAndDoubleTapsAreAnnouncedAndATapBouncesTheItem) {
    const AnimatedItem made = MakeAnimated();
    GridItem& item = *made.item;
    Step();
    std::vector<std::string> heard;
    // The event is static and fires for any item, so the handler checks which one was tapped.
    auto tap = GridItem::OnTryTap().Subscribe(
        [&](GridItem& tapped) { heard.push_back(&tapped == &item ? "tap" : "other"); });
    auto doubleTap = GridItem::OnTryDoubleTap().Subscribe([&](GridItem&) { heard.emplace_back("double"); });
    item.OnTap();
    item.OnTapRelease();
    item.OnDoubleTap();
    // Three calls but two entries: a tap and its release together announce one tap.
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "double"}));
    EXPECT_EQ(made.Playing(), "bounce");

    // Without a driver nothing plays, and nothing breaks.
    auto& still = Make();
    Step();
    still.OnCreate(nullptr, true, nullptr);
    still.OnTapRelease();
}

TEST_F(GridItemTest, DestroysItselfAfterTellingEveryoneWhileStillWhole) {
    auto& item = Make(ObjectType::Coin, 2);
    Step();
    // A Ref turns false once its object is destroyed, so it can be tested after the last Step,
    // when `item` no longer may be used.
    const engine::Ref<GridItem> ref = &item;
    std::vector<std::string> order;
    auto own = item.OnItemDestroy().Subscribe([&] { order.emplace_back("item"); });
    // Reads Level() inside the handler, which proves the item still has its identity when the
    // event is raised.
    auto any = GridItem::OnSelfDestroy().Subscribe(
        [&](GridItem& gone) { order.push_back("static level " + std::to_string(gone.Level())); });
    item.SelfDestroy();
    item.SelfDestroy();  // already going: nothing more
    EXPECT_EQ(order, (std::vector<std::string>{"item", "static level 2"}));
    // Destruction is deferred: the item outlives SelfDestroy and goes with the next Step, so the
    // rest of the frame can still reach it.
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(GridItemTest, TheEffectsPoolReusesAnEffectOnceItHasPlayedOut) {
    // Counts runs of the template, that is, effects really built; one taken from the pool does not
    // raise it.
    int made = 0;
    engine::Resources::RegisterTemplate("TestEffect", [&](engine::GameObject& root) {
        ++made;
        root.AddComponent<engine::ParticleSystem>()->SetDuration(0.5f);
        root.AddComponent<MetaWorld::MergeSystem::MergeVFXItem>();
    });
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<MetaWorld::MergeSystem::MergeVFX>();
    pool->SetPrefab("TestEffect");
    Step();
    ASSERT_EQ(MetaWorld::MergeSystem::MergeVFX::Instance(), pool);

    pool->Play({1, 2});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pool->IdleCount(), 0u);
    // The effect lasts 0.5 s, so 0.6 s takes it just past its end and back among the idle ones.
    RunFor(0.6);
    EXPECT_EQ(pool->IdleCount(), 1u);
    pool->Play({3, 4});
    EXPECT_EQ(made, 1);  // the same effect again
}

}  // namespace
