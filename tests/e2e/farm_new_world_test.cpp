// A new world is a new start of the game: nothing one run kept in memory reaches the next, whatever
// the first run left behind.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/render/sorting_layers.h"
#include "engine/testing/world_test.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/merge/merge_adapter.h"
#include "farm_map/merge/seed_core.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "farm_map/services/lives_store.h"
#include "farm_map/services/map_facade.h"
#include "foundation/ui/zeth_timer_utils.h"
#include "tests/support/farm_scene.h"

namespace {

using Map2DragNDrop::Map2dDragNDropCore;
using MetaWorld::Currency;
using MetaWorld::CurrencySystemAdapter;
using SaveSystem::SaveSystemAdapter;
using SaveSystem::SaveSystemCore;

class Lives final : public MetaWorld::Services::ILivesStore {
  public:
    void Clear() override {}
    [[nodiscard]] int CurrentCountLives() const override { return 3; }
    void AddHeart() override {}
};

class FarmNewWorldTest : public engine::test::WorldTest {};

TEST_F(FarmNewWorldTest, TwoWorldsOneAfterTheOtherShareNothingButTheirFiles) {
    std::unique_ptr<hayloft::testing::Farm> farm = hayloft::testing::Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    const size_t firstLaunchItems = farm->Items().size();
    ASSERT_GT(firstLaunchItems, 0u);

    // The first run leaves its marks everywhere it keeps state in memory.
    Lives lives;
    MetaWorld::Services::LivesStore::Install(&lives);
    int merges = 0;
    const engine::Subscription heard =
        MetaWorld::MergeSystem::MergeAdapter::OnMerge().Subscribe([&merges](const auto&) { ++merges; });
    SaveSystemAdapter::Data().TaskContexts().push_back(std::make_shared<SaveSystem::ObjectData>());
    Map2dDragNDropCore::SetIsLock(true);
    MetaWorld::SeedSystem::SeedCore::SetFlyState(true);
    CurrencySystemAdapter::CurrencyEarnInGame(Currency::Coins, 100000);
    ASSERT_GT(CurrencySystemAdapter::HaveInGameResidue(Currency::Coins), 0);
    // Locked, so that the quit's save leaves the file as the first launch wrote it.
    SaveSystemCore::SetSystemLocked(true);
    farm.reset();

    Restart();

    // Before anything of the game is registered or loaded.
    EXPECT_EQ(MetaWorld::Services::MapFacade::Installed(), nullptr);
    EXPECT_EQ(MetaWorld::WorldTilemapMeta::Instance(), nullptr);
    EXPECT_EQ(MetaWorld::ScriptableAdapter::MetaGameObjects(), nullptr);
    EXPECT_EQ(engine::SortingLayers::layers(), (std::vector<std::string>{engine::SortingLayers::kDefault}));
    EXPECT_FALSE(MetaWorld::Services::LivesStore::CurrentCountLives().has_value());
    EXPECT_FALSE(Map2dDragNDropCore::IsLock());
    EXPECT_FALSE(Map2dDragNDropCore::CanTap());
    EXPECT_FALSE(MetaWorld::SeedSystem::SeedCore::IsSeedFlying());
    EXPECT_FALSE(SaveSystemCore::IsSystemLocked());
    EXPECT_EQ(CurrencySystemAdapter::HaveInGameResidue(Currency::Coins), 0);
    EXPECT_TRUE(Zeth::ZethTimerUtils::Views().empty());

    // The second run's farm comes from the file alone.
    farm = hayloft::testing::Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->Items().size(), firstLaunchItems);
    EXPECT_TRUE(SaveSystemAdapter::Data().TaskContexts().empty());
    EXPECT_NE(MetaWorld::Services::MapFacade::Installed(), nullptr);
    MetaWorld::MergeSystem::MergeAdapter::OutsideMerge({});
    EXPECT_EQ(merges, 0) << "a listener of the first run heard the second";
}

}  // namespace
