/*
 * Raises map events one at a time and checks which clips the sound component then plays in the FX
 * group. Every clip list of the component gets a single clip, so the name of a playing clip tells
 * which list was used. The helpers raise merges, container releases and arrivals through the same
 * classes the map uses, without building a real map. TakePlaying both reads and stops the clips,
 * so it has to follow each event or sounds would run over into the next check.
 */
#include "farm_map/items/meta_sfx.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/container_grid_item.h"
#include "farm_map/merge/merge_adapter.h"
#include "farm_map/regions/world_area.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/services/tree_events.h"
#include "tests/support/audio_rig.h"

namespace Merge::MetaGame::Code::Audio {
namespace {

using ::Audio::StreamGroup;
using MetaWorld::ObjectType;

// A container whose release the test announces.
class ReleasingContainer final : public MetaWorld::ContainerGridItem {
  public:
    // Gives the tests a public way to raise the container's event without opening it.
    void Announce() { RaiseOnSpawnContainerData(*this); }
};

// The game's own clip index, with one clip per list of the sound component.
class MetaSfxTest : public hayloft::testing::AudioTest {
  protected:
    // The audio side is started first, and the clip lists are filled before the Step, so the
    // component has its clips by the time events come in.
    void SetUp() override {
        StartAudio();
        sfx_ = engine::GameObject::Create("MetaSfx")->AddComponent<MetaSfx>();
        sfx_->onReleaseClips = {"meta_release_item_01"};
        sfx_->onMergeGeneralClips = {"meta_merge_01"};
        sfx_->onMergeAnimalContainerClips = {"meta_merge_animal_01"};
        sfx_->onUnlockWorldAreaClips = {"meta_unlock_area_01"};
        sfx_->onSpawnFromResourceClips = {"meta_spawn_from_resource_01"};
        sfx_->onSpawnFromContainerClips = {"meta_spawn_from_container_01"};
        Step();
        // Made after the component has been stepped, so arrivals must be heard from a grid that is
        // created later than the listener.
        grid_ = engine::GameObject::Create("Grid")->AddComponent<Map2DragNDrop::Map2dGridManager>();
    }

    // The clips of the component that play in FX now; stops them for the next case.
    std::vector<std::string> TakePlaying() {
        // The result follows the fixed order of the names below, not the order of playing, and a
        // clip that plays twice is listed twice. The last name is in none of the lists filled in
        // SetUp; arrivals play it.
        std::vector<std::string> playing;
        for (const char* clip :
             {"meta_release_item_01", "meta_merge_01", "meta_merge_animal_01", "meta_unlock_area_01",
              "meta_spawn_from_resource_01", "meta_spawn_from_container_01", "create_object_on_metascene"}) {
            for (engine::AudioSource* source : Playing(StreamGroup::FX, clip)) {
                EXPECT_FLOAT_EQ(source->volume(), 1.0f) << clip;
                playing.push_back(clip);
            }
            ::Audio::AudioController::StopSound(clip);
        }
        return playing;
    }

    // Hands the adapter a made-up merge, so no items or cells are needed to hear its sound.
    static void Merge(ObjectType type) {
        MetaWorld::MergeSystem::MergeInfo info;
        info.ItemType = type;
        info.Level = 1;
        info.MergingCount = 3;
        MetaWorld::MergeSystem::MergeAdapter::OutsideMerge(info);
    }
    // A container of that kind releasing its contents. Left unwoken: only its kind matters here.
    static void Release(ObjectType type) {
        auto* container = engine::GameObject::Create("Container")->AddComponent<ReleasingContainer>();
        container->SetIdentity(type, MetaWorld::ObjectSort::None, 1);
        container->Announce();
    }
    // A map item of that kind registered as coming from `from`.
    void Arrive(ObjectType type, MetaWorld::SpawnFromMode from) {
        // The kind is set before AddDragNDrop because the sound is chosen from kind and spawn mode
        // when the item is registered. `prefs` is a local and lives only until this function
        // returns.
        engine::GameObject* object = engine::GameObject::Create("Item");
        object->AddComponent<MetaWorld::GridItem>()->SetIdentity(type, MetaWorld::ObjectSort::None, 1);
        MetaWorld::SpawnPrefs prefs;
        prefs.FromMode = from;
        grid_->AddDragNDrop(*object->AddComponent<Map2DragNDrop::AreaItemDragNDrop>(), &prefs);
    }

    MetaSfx* sfx_ = nullptr;
    Map2DragNDrop::Map2dGridManager* grid_ = nullptr;
};

TEST_F(MetaSfxTest, EachMapEventPlaysTheClipOfItsKind) {
    using MetaWorld::SpawnFromMode;
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // An empty list means the event must stay silent. The kind is judged per event: a basket has a
    // clip when merged but none when opened. For arrivals the mode counts too: a chest from a
    // container is heard, the same chest restored from the save is not.
    const std::vector<Case> cases{
        {"three baskets merged", [] { Merge(ObjectType::Basket); }, {"meta_merge_animal_01"}},
        {"dogs merged", [] { Merge(ObjectType::Dog); }, {"meta_merge_animal_01"}},
        {"puppies merged", [] { Merge(ObjectType::Puppy); }, {"meta_merge_animal_01"}},
        {"three crops merged", [] { Merge(ObjectType::AgriculturalCrops); }, {"meta_merge_01"}},
        {"a chest opened", [] { Release(ObjectType::Chest); }, {"meta_spawn_from_container_01"}},
        {"a crystal opened", [] { Release(ObjectType::Crystal); }, {"meta_spawn_from_container_01"}},
        {"a box opened", [] { Release(ObjectType::Box); }, {"meta_spawn_from_container_01"}},
        {"trash emptied", [] { Release(ObjectType::Trash); }, {"meta_spawn_from_resource_01"}},
        {"an apple released", [] { Release(ObjectType::AppleFruit); }, {"meta_spawn_from_resource_01"}},
        {"a basket opened", [] { Release(ObjectType::Basket); }, {}},
        {"thistles released", [] { Release(ObjectType::Thistle); }, {}},
        {"a tree harvested",
         [] { MetaWorld::Services::TreeEvents::RaiseHarvest(SaveSystem::ObjectData{}); },
         {"meta_spawn_from_resource_01"}},
        {"a region revealed",
         [this] {
             // Calls the handler directly with a bare region, so this case covers the choice of
             // clip and not the way the event gets there.
             sfx_->OnUnlockRegion(
                 *engine::GameObject::Create("Region")->AddComponent<MetaWorld::WorldArea>());
         },
         {"meta_unlock_area_01"}},
        {"a reward chest arrives",
         [this] { Arrive(ObjectType::Chest, SpawnFromMode::Container); },
         {"create_object_on_metascene"}},
        {"a bought star box arrives",
         [this] { Arrive(ObjectType::StarBox, SpawnFromMode::Buy); },
         {"create_object_on_metascene"}},
        {"a chest restored from the save",
         [this] { Arrive(ObjectType::Chest, SpawnFromMode::SaveData); },
         {}},
        {"a merged crop arrives",
         [this] { Arrive(ObjectType::AgriculturalCrops, SpawnFromMode::Merge); },
         {}},
        {"an item released (offered, not heard)", [this] { sfx_->OnRelease(); }, {"meta_release_item_01"}},
    };
    for (const Case& c : cases) {
        c.act();
        // Compares the whole list, so an extra clip fails a case just as a lacking one does.
        EXPECT_EQ(TakePlaying(), c.expected) << c.what;
    }
    // Without this check a silent case could pass merely because its clip was not found. The text
    // is matched against the audio warning, so the two must stay the same.
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "Не знайдено звука")) << "a clip is not indexed";
}

TEST_F(MetaSfxTest, ListensOnlyWhileEnabled) {
    // Returns how many clips one harvest starts; they are stopped at once, so the next count
    // begins at zero.
    const auto harvest = [this] {
        MetaWorld::Services::TreeEvents::RaiseHarvest(SaveSystem::ObjectData{});
        return TakePlaying().size();
    };
    // Two different events are tried while disabled, a harvest and a merge, since a listener could
    // be left connected to one of them.
    sfx_->SetEnabled(false);
    EXPECT_EQ(harvest(), 0u);
    Merge(ObjectType::AgriculturalCrops);
    EXPECT_TRUE(TakePlaying().empty());
    sfx_->SetEnabled(true);
    // Exactly 1: enabling again must connect the listener once, as a double connection could play
    // the clip twice.
    EXPECT_EQ(harvest(), 1u);
}

TEST_F(MetaSfxTest, ANewDraggableThatIsNoMapItemIsReportedAndSilent) {
    MetaWorld::SpawnPrefs prefs;
    // The same mode that makes a chest sound on arrival, so the silence below comes from the wrong
    // type and not from the mode.
    prefs.FromMode = MetaWorld::SpawnFromMode::Container;
    grid_->AddDragNDrop(*engine::GameObject::Create("Plain")->AddComponent<Map2DragNDrop::Map2dDragNDrop>(),
                        &prefs);
    // The message names both the type that came and the one expected.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Invalid cast Map2dDragNDrop to AreaItemDragNDrop"));
    EXPECT_TRUE(TakePlaying().empty());
}

}  // namespace
}  // namespace Merge::MetaGame::Code::Audio
