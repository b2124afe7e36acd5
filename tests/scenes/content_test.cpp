// The farm's shipped content: every catalogue entry has its template, sprites and balances, and the
// catalogue covers every kind, sort and level the game speaks of.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "farm_actors/chests/chest_controller.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/drag/contact_point.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/items/area_item_focus.h"
#include "farm_map/items/container_grid_item.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/meta_sfx.h"
#include "farm_map/items/plain_containers.h"
#include "farm_map/items/trash.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/regions/world_virtual_area.h"
#include "foundation/audio/background_music.h"
#include "foundation/audio/language_audio.h"
#include "foundation/audio/single_sfx.h"
#include "foundation/audio/sounds_sfx.h"
#include "foundation/kit/animation_controller.h"
#include "foundation/scenes/dynamic_loading_screen_view.h"
#include "puzzle/ui/ui_reward_bttn.h"
#include "scenes/scene_list.h"
#include "tests/support/grid_invariants.h"

namespace {

using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// Registers the game's scenes and data before each test body: gtest builds a fresh fixture object
// per test, and the WorldTest base is constructed first, so the registration finds its world in
// place.
class ContentTest : public engine::test::WorldTest {
  protected:
    ContentTest() { scenes::RegisterAll(); }

    // Hands out a reference to the adapter's own catalogue, so the tests' loops read the entries
    // without copying them.
    static const MetaWorld::MetaGameObjects& Catalogue() {
        return *MetaWorld::ScriptableAdapter::MetaGameObjects();
    }
};

// Searches depth first below `transform`. The transform's own name is not compared, so an object
// that is itself called `name` does not count. Active state is not looked at, unlike in
// FirstNamed; a transform without children gives false, which ends the recursion.
bool HasDescendant(const engine::Transform& transform, const std::string& name) {
    for (const engine::Transform* child : transform.children()) {
        if (child->gameObject().name() == name || HasDescendant(*child, name)) {
            return true;
        }
    }
    return false;
}

// Walks the whole catalogue and makes one instance of each entry's template. Missing sprites are
// EXPECT failures, so the walk goes on and reports them all, while a missing template or part that
// later lines dereference is an ASSERT and ends the test at that entry.
TEST_F(ContentTest, EveryEntryHasItsTemplateSpritesAndIcon) {
    const auto sprites = engine::Resources::LoadJson("sprites");
    // The document is checked for null before its key, because the next line dereferences it and
    // takes a reference into it; `sprites` must therefore outlive `names`.
    ASSERT_TRUE(sprites && sprites->contains("sprites"));
    const auto& names = (*sprites)["sprites"];
    for (const auto& entry : Catalogue().objects) {
        // Adds the prefab's name to each failure message in this pass, including those from lines
        // that do not mention the entry.
        SCOPED_TRACE(entry.prefab);
        EXPECT_TRUE(names.contains(entry.sprite));
        EXPECT_TRUE(names.contains(entry.spriteUI));
        EXPECT_TRUE(names.contains(entry.iconUI.sprite));
        ASSERT_TRUE(engine::Resources::HasTemplate(entry.prefab));
        const auto made = engine::Resources::Instantiate(entry.prefab);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->tag(), "Clickable");
        EXPECT_NE(made->GetComponent<engine::Collider2D>(), nullptr);
        EXPECT_TRUE(HasDescendant(made->transform(), "Root"));
        // Animals are checked for a footprint of None and nothing more; the grid item, contact
        // points and focus below are asked of the other entries, which take up cells.
        if (MetaWorld::MergeEnumUtility::IsAnimal(entry.itemData.itemType)) {
            EXPECT_EQ(entry.footprint, Map2DragNDrop::DragSize::None);
        } else {
            const auto* item = made->GetComponent<MetaWorld::GridItem>();
            ASSERT_NE(item, nullptr);
            // The item data is kept twice, in the template's GridItem and in the catalogue entry.
            // The two must agree, so a change to one has to be made to the other.
            EXPECT_TRUE(item->Equals(&entry.itemData));
            const engine::Transform* contact = made->transform().Find("ContactPoint");
            ASSERT_NE(contact, nullptr);
            // Four contact children are the least allowed, and a template with more passes too.
            // The ASSERT above comes first because `contact` is dereferenced here.
            EXPECT_GE(contact->children().size(), 4u);
            EXPECT_NE(made->transform().Find("AreaItemFocus"), nullptr);
        }
        engine::Destroy(made.Get());
    }
    // The loop checks just the sprites that entries name, so the two cell sprites are asked for by
    // name. "cell" is also the one the scene tests look for among the drawn sprites.
    EXPECT_TRUE(names.contains("cell"));
    EXPECT_TRUE(names.contains("cell_locked"));
}

// The first active object named `name`, the object itself first, then depth first.
const engine::GameObject* FirstNamed(const engine::GameObject& object, const std::string& name) {
    // An inactive object ends the search of its whole branch: whatever lies below it is inactive
    // in the hierarchy too, so it could not match.
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    if (object.name() == name) {
        return &object;
    }
    for (const engine::Transform* child : object.transform().children()) {
        if (const engine::GameObject* found = FirstNamed(child->gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

// A map item's template hands its components the parts they would otherwise search for as they wake:
// they must be the very parts the searches find.
TEST_F(ContentTest, EveryItemTemplateGivesItsComponentsThePartsTheirSearchesFind) {
    // Compares pointers, not names or values: for each entry that is not an animal, the part held
    // by the component must be the same object that a fresh search returns. Adding a second
    // matching part ahead of the first in a template can therefore break this test though the
    // names still look right.
    for (const auto& entry : Catalogue().objects) {
        if (MetaWorld::MergeEnumUtility::IsAnimal(entry.itemData.itemType)) {
            continue;
        }
        SCOPED_TRACE(entry.prefab);
        const auto made = engine::Resources::Instantiate(entry.prefab);
        ASSERT_TRUE(made);
        const auto* item = made->GetComponent<MetaWorld::GridItem>();
        const auto* drag = made->GetComponent<Map2DragNDrop::AreaItemDragNDrop>();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(drag, nullptr);
        const engine::GameObject* root = FirstNamed(*made, "Root");
        ASSERT_NE(root, nullptr);
        // The root is compared by address, so a RootTransform that points at another object called
        // "Root" fails.
        EXPECT_EQ(item->RootTransform(), &root->transform());
        EXPECT_EQ(item->SpriteBaseRenderer(), made->GetComponentInChildren<engine::SpriteRenderer>(true));
        // An item without an AnimationController passes, as both sides are then null. A controller
        // that sits elsewhere than on the root fails, because the left side looks on the root
        // object alone.
        EXPECT_EQ(root->GetComponent<Animations::AnimationController>(),
                  made->GetComponentInChildren<Animations::AnimationController>(true));
        // Here the search has to come back empty: an item's template may hold no MeshRenderer.
        EXPECT_EQ(made->GetComponentInChildren<engine::MeshRenderer>(true), nullptr);
        EXPECT_EQ(drag->GridItem(), made->GetComponentInParent<MetaWorld::GridItem>(true));
        EXPECT_EQ(drag->ItemFocus(), made->GetComponentInChildren<MetaWorld::AreaItemFocus>(true));
        // As with the focus above, both sides may be null together; what fails is a part that
        // exists but was not handed over, or one handed over that the search does not find.
        EXPECT_EQ(drag->ContactPoint(), made->GetComponentInChildren<Map2DragNDrop::ContactPoint>(true));
        engine::Destroy(made.Get());
    }
}

// Checks in two passes: first exact entries by type, sort and level, then whole groups, where a
// single entry of any level is enough.
TEST_F(ContentTest, CoversEveryKindSortAndLevelTheGameNames) {
    struct Named {
        ObjectType type;
        ObjectSort sort;
        int level;
    };
    // Each row is an exact lookup, so a kind that has other levels still fails if the named one is
    // missing. When code starts to ask for a new fixed item, its row belongs here.
    const Named named[] = {
        {ObjectType::Trash, ObjectSort::None, 0},  // trash of levels 0 to 2 is swept away by merges
        {ObjectType::Trash, ObjectSort::None, 2},  // trash from level 2 is cleared by dogs
        {ObjectType::Trash, ObjectSort::None, 3},  // level-3 trash merges like any item
        {ObjectType::AgriculturalCrops, ObjectSort::None, 4},  // the tutorial's corn
        {ObjectType::FruitTree, ObjectSort::None, 1},          // the chests' default rewards
        {ObjectType::Chest, ObjectSort::None, 1},              // the puzzle's reward chest
        {ObjectType::Basket, ObjectSort::Pug, 1},              // catalogue lookups
        {ObjectType::Basket, ObjectSort::Poodle, 1},           // the neighbour's first offer
        {ObjectType::Basket, ObjectSort::BorderCollie, 1},     // the tutorial's basket merge
        {ObjectType::Dog, ObjectSort::Pug, 3},                 // balance lookups
        {ObjectType::Seed, ObjectSort::None, 2},               // seed energy
        {ObjectType::CoinsWarehouse, ObjectSort::None, 2},     // warehouse capacities
        {ObjectType::CoinResidue, ObjectSort::None, 1},        // residues of a full warehouse
        {ObjectType::WoodResidue, ObjectSort::None, 1},
        {ObjectType::CrystalResidue, ObjectSort::None, 1},
    };
    for (const Named& n : named) {
        // An EXPECT, so one missing entry does not hide the others; the message gives the row as
        // type, sort and level joined by dots.
        EXPECT_NE(Catalogue().Find(n.type, n.sort, n.level), nullptr)
            << MetaWorld::ToString(n.type) << "." << MetaWorld::ToString(n.sort) << "." << n.level;
    }
    // Every kind but None, every dog breed as basket, dog and puppy, and the farm animals.
    for (int value = 0; value <= 31; ++value) {
        // The numbers 0 to 31 are cast straight to the enum, so the loop's bound has to follow
        // ObjectType: a kind numbered 32 would go unchecked.
        const auto type = static_cast<ObjectType>(value);
        if (type != ObjectType::None) {
            EXPECT_FALSE(Catalogue().GetItems(type).empty()) << MetaWorld::ToString(type);
        }
    }
    for (const ObjectSort breed : MetaWorld::MergeEnumUtility::DogBreeds()) {
        // Three groups per breed, each looked up with the breed as its sort. A breed added to
        // DogBreeds() thus needs a basket, a dog and a puppy in the catalogue.
        for (const ObjectType type : {ObjectType::Basket, ObjectType::Dog, ObjectType::Puppy}) {
            EXPECT_FALSE(Catalogue().GetItems(type, breed).empty())
                << MetaWorld::ToString(type) << "." << MetaWorld::ToString(breed);
        }
    }
    for (const ObjectSort animal : {ObjectSort::Pig, ObjectSort::Sheep, ObjectSort::Cow}) {
        EXPECT_FALSE(Catalogue().GetItems(ObjectType::AgriculturalAnimals, animal).empty());
    }
}

// Goes the other way from the coverage test: it starts from the catalogue's entries and merge
// rules and asks whether the balances and items they depend on can be found.
TEST_F(ContentTest, EveryBalanceTheGameAsksForIsThere) {
    const auto* currencies = MetaWorld::ScriptableAdapter::CurrenciesBalance();
    const auto* animals = MetaWorld::ScriptableAdapter::AnimalsBalance();
    for (const auto& entry : Catalogue().objects) {
        const auto type = entry.itemData.itemType;
        SCOPED_TRACE(entry.prefab);
        // Coins, wood and crystals pay their value, seeds their energy.
        if (type == ObjectType::Coin || type == ObjectType::Wood || type == ObjectType::Crystal ||
            type == ObjectType::Seed) {
            // This lookup is judged by whether it throws, so its result is cast to void and
            // dropped; the amount itself is not checked.
            EXPECT_NO_THROW((void)currencies->GetBalance(entry.itemData, true));
        }
        if (MetaWorld::MergeEnumUtility::IsAnimal(type)) {
            // The animals' lookup answers with an optional instead, so a missing balance shows as
            // an empty value.
            EXPECT_TRUE(animals->GetBalance(entry.itemData).has_value());
        }
    }
    // Every merge rule yields an item the catalogue knows.
    for (const auto& rule : MetaWorld::ScriptableAdapter::MergeData()->Data()) {
        EXPECT_FALSE(Catalogue().GetItems(rule.requiredItemType).empty());
        // The result is kept in a variable because begin() and end() below must belong to the same
        // container. A rule with spawnLevel 3 passes if some entry of the required type has level
        // 3; the sort is not compared.
        const auto levels = Catalogue().GetItems(rule.requiredItemType);
        EXPECT_TRUE(std::any_of(levels.begin(), levels.end(),
                                [&](const auto& entry) { return entry.itemData.level == rule.spawnLevel; }))
            << MetaWorld::ToString(rule.requiredItemType) << " to level " << rule.spawnLevel;
    }
}

// Each container kind's template makes the class that serves it, holding the template's contents.
TEST_F(ContentTest, ContainerTemplatesMakeTheirClassesWithTheirContents) {
    // Pairs a template with a test for its class. The lambdas below capture nothing, which is what
    // lets them convert to this plain function pointer.
    struct Case {
        const char* prefab;
        bool (*isClass)(const MetaWorld::GridItem*);
    };
    // dynamic_cast also accepts a class derived from the one named, so a row demands at least that
    // class, not exactly that one.
    const Case cases[] = {
        {"Box_1",
         [](const MetaWorld::GridItem* i) { return dynamic_cast<const MetaWorld::Box*>(i) != nullptr; }},
        {"Star_2",
         [](const MetaWorld::GridItem* i) { return dynamic_cast<const MetaWorld::Star*>(i) != nullptr; }},
        {"StarBox_1",
         [](const MetaWorld::GridItem* i) {
             return dynamic_cast<const MetaWorld::StarBoxContainer*>(i) != nullptr;
         }},
        {"AppleFruit_1",
         [](const MetaWorld::GridItem* i) {
             return dynamic_cast<const MetaWorld::FruitController*>(i) != nullptr;
         }},
        {"Trash_1",
         [](const MetaWorld::GridItem* i) { return dynamic_cast<const MetaWorld::Trash*>(i) != nullptr; }},
        {"Thistle_1",
         [](const MetaWorld::GridItem* i) { return dynamic_cast<const MetaWorld::Thistle*>(i) != nullptr; }},
        {"Chest_1",
         [](const MetaWorld::GridItem* i) {
             return dynamic_cast<const MetaWorld::ChestController*>(i) != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        const auto made = engine::Resources::Instantiate(c.prefab);
        ASSERT_TRUE(made);
        auto* item = made->GetComponent<MetaWorld::GridItem>();
        // A template without a GridItem fails here without a crash, since dynamic_cast of a null
        // pointer gives null; the ASSERT below then ends the test before the container is used.
        EXPECT_TRUE(c.isClass(item));
        auto* container = dynamic_cast<MetaWorld::ContainerGridItem*>(item);
        ASSERT_NE(container, nullptr);
        // Read straight after Instantiate, with no frame stepped in between, so the contents must
        // already come with the template.
        EXPECT_FALSE(container->GetContainerItemData()->items.empty());
        engine::Destroy(made.Get());
    }
}

// Every clip name the game plays by code or by scene data has its clip.
TEST_F(ContentTest, EveryClipTheGamePlaysIsThere) {
    // A set, so a clip named in several places is looked up once and the count at the end is of
    // distinct names.
    std::set<std::string> names{MetaWorld::WorldVirtualArea::OpenTileClip, DynamicLoadingScreenView::ShowClip,
                                InGame::UIRewardBttn::SelectedClip, InGame::UIRewardBttn::UnselectedClip};
    // The braces hold pointers to the lists, which spares copying them; all of them must have the
    // same type for the loop to compile.
    for (const auto* list :
         {&Audio::SoundsSfx::ButtonClickClips, &Audio::SoundsSfx::FlySeedClips,
          &Audio::SoundsSfx::FlyCurrencySourceToUIClips, &Audio::SoundsSfx::TaskReceiveClips,
          &Audio::SoundsSfx::TaskCompleteClips, &Audio::SoundsSfx::InGameCompleteClips,
          &Audio::SoundsSfx::InGameArrowClips, &Audio::SoundsSfx::InGameShowMapClips,
          &Audio::SoundsSfx::UICardShowClips, &Audio::SoundsSfx::InGameCarDirectionSwitchClips}) {
        names.insert(list->begin(), list->end());
    }
    // Reads the components that are in the world at the time of the call, so it has to run while
    // the scene of interest is loaded.
    const auto fromScene = [&names] {
        for (auto* sounds : engine::FindObjectsOfType<Merge::MetaGame::Code::Audio::MetaSfx>(true)) {
            for (const auto* list : {&sounds->onReleaseClips, &sounds->onMergeGeneralClips,
                                     &sounds->onMergeAnimalContainerClips, &sounds->onUnlockWorldAreaClips,
                                     &sounds->onSpawnFromResourceClips, &sounds->onSpawnFromContainerClips}) {
                names.insert(list->begin(), list->end());
            }
        }
        for (auto* single : engine::FindObjectsOfType<Audio::SingleSfx>(true)) {
            names.insert(single->clips.begin(), single->clips.end());
        }
        for (auto* music : engine::FindObjectsOfType<Audio::BackgroundMusic>(true)) {
            names.insert(music->audioClipsNames.begin(), music->audioClipsNames.end());
        }
    };
    for (const char* scene : {"LoaderScene", "MergeMainScene"}) {
        // The names are collected after each load, before the next scene takes over, and the set
        // carries them across.
        ASSERT_TRUE(LoadScene(scene)) << scene;
        fromScene();
    }
    // Sets up the sound lookup before the first GetSoundByName below.
    Audio::LanguageAudio::Init();
    for (const std::string& name : names) {
        EXPECT_NE(Audio::LanguageAudio::GetSoundByName(name), nullptr) << name;
    }
    // A floor of 16 distinct names, so the loop above cannot pass merely because there was hardly
    // anything to look up.
    EXPECT_GT(names.size(), 15u);
}

TEST_F(ContentTest, TheFarmSceneLaysOutItsCells) {
    ASSERT_TRUE(LoadScene("MergeMainScene"));
    auto* map = MetaWorld::WorldTilemapMeta::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MatrixSize(), engine::Vector2Int(30, 30));
    // A full 30 x 30 matrix has 900 cells; more than 800 are required, so up to 99 may be absent.
    EXPECT_GT(map->Tiles().size(), 800u);
    auto* centre = map->GetAreaByGridPosition(15, 15);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->gameObject().tag(), "MatrixItem");
    // Runs a frame so that the render backend has draw commands to search.
    Step();
    EXPECT_NE(renderBackend().Find("cell"), nullptr);
}

TEST_F(ContentTest, TheFarmScenePutsANewItemOnTheCellInTheMiddleOfTheView) {
    ASSERT_TRUE(LoadScene("MergeMainScene"));
    MetaWorld::MapAdapter* adapter = MetaWorld::MapAdapter::Instance();
    ASSERT_NE(adapter, nullptr);
    // A hand-made record for a level-1 coin, which the adapter turns into an item on the map.
    auto record = std::make_shared<SaveSystem::AreaItemData>();
    record->itemType = ObjectType::Coin;
    record->itemSort = ObjectSort::None;
    record->level = 1;
    auto* item = adapter->InstantiateAreaItemInScreenCenter(record, true, nullptr);
    ASSERT_NE(item, nullptr);
    // The expected cell is asked of the adapter, not written as coordinates, so the test holds if
    // the view or the map is moved.
    EXPECT_EQ(item->GridItem()->OccupiedMetaWorldTile(), MetaWorld::MapAdapter::GetScreenCenterArea());
    // The helper returns the violations it found, so a failure prints them and not just a false.
    EXPECT_THAT(hayloft::testing::GridInvariantViolations(*adapter->GridManager()), ::testing::IsEmpty());
}

}  // namespace
