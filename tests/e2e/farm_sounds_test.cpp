// The farm's sound effects on the loaded farm, with the game's clips: a restored chest arrives
// silently, merged baskets sound as animals do, an opened chest as a container does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/testing/world_test.h"
#include "farm_map/save/save_system_adapter.h"
#include "foundation/audio/audio_core_init.h"
#include "foundation/audio/stream_group_management.h"
#include "tests/support/farm_scene.h"
#include "tests/support/recording_animal_creator.h"

namespace {

using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// Looks a clip up by name among the sources of the FX stream group, so a clip played from another
// group counts as silent. The null check has to come first, since a source without a clip has no
// name to read.
bool IsPlaying(const std::string& clip) {
    for (engine::AudioSource* source :
         Audio::StreamGroupManagement::GetStreamContainer(Audio::StreamGroup::FX)) {
        if (source->clip() != nullptr && source->clip()->name() == clip && source->isPlaying()) {
            return true;
        }
    }
    return false;
}

class FarmSoundsTest : public engine::test::WorldTest {
  protected:
};

TEST_F(FarmSoundsTest, MergesAndOpenedChestsSoundAndARestoredChestIsSilent) {
    // The audio core lives across scene loads, as the loader scene's does.
    engine::GameObject* core = engine::GameObject::Create("AudioCore");
    core->AddComponent<Audio::AudioCoreInit>();
    engine::DontDestroyOnLoad(core);
    Step();
    // The baskets differ in their cell alone and stand side by side at x 10, 11 and 12; the chest
    // at x 16 is clear of that row.
    auto basket = [](engine::Vector2Int cell) {
        return SavedItem(ObjectType::Basket, 1, cell, ObjectSort::Pug,
                         {std::make_shared<SaveSystem::ObjectData>(ObjectType::Dog, ObjectSort::Pug, 1)});
    };
    const std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{
        basket({10, 10}), basket({11, 10}), basket({12, 10}),
        SavedItem(ObjectType::Chest, 1, {16, 10}, ObjectSort::None,
                  {std::make_shared<SaveSystem::ObjectData>(ObjectType::Coin, ObjectSort::None, 1)})};
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    // Read straight after the load, before this test runs another frame, so a creation clip set
    // off by restoring the items would still be found.
    EXPECT_FALSE(IsPlaying("create_object_on_metascene"));

    hayloft::testing::RecordingAnimalCreator dogs;
    // The basket at x 12 is dropped on the one at x 10, with the third between them, which makes
    // three alike for the merge.
    farm->DragCell({12, 10}, {10, 10});
    EXPECT_TRUE(RunUntil([] { return IsPlaying("meta_merge_animal_01"); }, 10));
    // Read at the moment the animal clip is found playing: the general merge clip must not sound
    // along with it.
    EXPECT_FALSE(IsPlaying("meta_merge_01"));

    // Down and up at the same point make a tap, which opens the chest where a drag would move it.
    farm->Down(farm->CellCentre({16, 10}));
    farm->Up(farm->CellCentre({16, 10}));
    EXPECT_TRUE(RunUntil([] { return IsPlaying("meta_spawn_from_container_01"); }, 120));
}

}  // namespace
