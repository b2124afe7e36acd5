// Seed energy as a player meets it on the loaded farm: a merge or a used seed credits its energy to
// Seeds at once, and the energy flies to the locked cells of the revealed region, paying them one
// after the other until its points run out.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/merge/merge_adapter.h"
#include "farm_map/merge/seed_core.h"
#include "farm_map/merge/seed_energy.h"
#include "farm_map/merge/seed_manager.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/save/save_system_adapter.h"
#include "foundation/audio/audio_core_init.h"
#include "foundation/audio/stream_group_management.h"
#include "tests/support/farm_scene.h"

namespace {

using engine::Vector2Int;
using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::CurrencySystemAdapter;
using MetaWorld::ObjectType;
using MetaWorld::WorldAreas;
using MetaWorld::WorldVirtualArea;
using MetaWorld::MergeSystem::MergeAdapter;
using MetaWorld::MergeSystem::MergeInfo;
using MetaWorld::SeedSystem::SeedCore;
using MetaWorld::SeedSystem::SeedEnergy;
using MetaWorld::SeedSystem::SeedManager;
using Records = std::vector<std::shared_ptr<SaveSystem::ISaveData>>;

// Caps the waits for a landing, so a flight that never ends fails its test instead of running
// forever.
constexpr int kFlightFrames = 2000;  // far more than any flight here needs

// The points each lock of a region still needs, by lock index.
using LockPoints = std::map<int, int>;

// Tests that follow the energy share one course: load a farm, reveal a region so that there are
// locks to pay, note the points its locks need, start a flight, wait for the landing, and compare
// the locks with the noted points.
class FarmSeedEnergyTest : public engine::test::WorldTest {
  protected:
    // Void because the ASSERT macros return without a value. The last check makes sure no flight
    // is counted yet, so a flight seen later was started by the test itself.
    void Load(const Records& saved) {
        farm_ = Farm::Load(harness(), &saved);
        ASSERT_NE(farm_, nullptr);
        manager_ = engine::FindObjectOfType<SeedManager>();
        ASSERT_NE(manager_, nullptr);
        ASSERT_FALSE(SeedCore::IsSeedFlying());
    }
    [[nodiscard]] static WorldAreas& Regions() { return *MetaWorld::MapAdapter::Instance()->Regions(); }

    // Reveals the region through a tap on its label, with just enough Tracks.
    void Reveal(int id) {
        MetaWorld::WorldArea* region = Regions().FindRegionById(id);
        ASSERT_NE(region, nullptr);
        // Earns only the difference: a region priced at 10 with 4 Tracks in hand earns 6. The
        // balance must not be above the price already, or the amount would be negative.
        CurrencySystemAdapter::TracksEarn(region->pointsToUnlock - CurrencySystemAdapter::TracksGet());
        // Read once before the touch, so that press and release land on the same point whatever
        // the press does to the label.
        const engine::Vector3 label = region->Label()->gameObject().transform().position();
        farm_->Down(label);
        farm_->Up(label);
        RunFor(1.5);
        ASSERT_FALSE(region->isInClouds);
    }
    // An unlocked lock counts as needing 0, whatever its own counter says, so a lock that opens
    // shows up as paid in full.
    [[nodiscard]] static LockPoints PointsOf(int id) {
        LockPoints points;
        for (const WorldVirtualArea* lock : Regions().GetAreaLocks(*Regions().FindRegionById(id))) {
            points[lock->Index()] = lock->IsUnlocked() ? 0 : lock->PointsToUnlock();
        }
        return points;
    }
    // What each lock was paid since `before`, only the locks that were paid.
    [[nodiscard]] static LockPoints PaidSince(const LockPoints& before, int id) {
        // The earlier points must come from the same region, since a lock index missing there
        // makes at() throw. A lock that went from 3 to 1 is listed with 2; untouched locks are
        // left out, so the size of the result is the number of locks paid.
        LockPoints paid;
        for (const auto& [index, points] : PointsOf(id)) {
            if (before.at(index) != points) {
                paid[index] = before.at(index) - points;
            }
        }
        return paid;
    }
    // Also true at once when nothing flies, so callers first check that a flight or its energy
    // exists.
    [[nodiscard]] bool LandAll() {
        return RunUntil([] { return !SeedCore::IsSeedFlying(); }, kFlightFrames);
    }

    // Whether the seed flight's clip plays now on the effects group, at full volume.
    [[nodiscard]] static bool FlightClipPlays() {
        for (const engine::AudioSource* source :
             Audio::StreamGroupManagement::GetStreamContainer(Audio::StreamGroup::FX)) {
            // All conditions must hold for one and the same source. A source without a clip is
            // ruled out before its name is read.
            if (source->clip() != nullptr && source->clip()->name() == "meta_fly_grainpower_01" &&
                source->isPlaying() && source->volume() == 1.0f) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<Farm> farm_;
    // Found in the loaded scene and not owned here, so it is usable only while that farm is
    // loaded.
    SeedManager* manager_ = nullptr;
};

TEST_F(FarmSeedEnergyTest, AMergeCreditsSeedsAtOnceAndItsEnergyPaysOneLockAndPartOfTheNext) {
    Records row;
    for (int x = 10; x < 15; ++x) {
        row.push_back(SavedItem(ObjectType::AgriculturalCrops, 1, {x, 10}));
    }
    Load(row);
    // Added before the merge because the clip is looked for right after it; the tests that do not
    // check sound go without it.
    engine::GameObject::Create("AudioCore")->AddComponent<Audio::AudioCoreInit>();
    Reveal(1);
    const LockPoints before = PointsOf(1);
    // Read after the reveal, so the later checks compare only what the merge itself adds.
    const int seeds = CurrencySystemAdapter::SeedsGet();
    int merged = 0;
    const engine::Subscription merges =
        MergeAdapter::OnMerge().Subscribe([&](const MergeInfo& info) { merged = info.MergingCount; });

    // The last crop of the row is dropped on the first, and the whole connected row of five joins
    // the merge.
    farm_->DragCell({14, 10}, {10, 10});
    Step();
    ASSERT_EQ(merged, 5) << "five level-1 crops merged";
    // Level 1 is worth 1 point: 5 points, credited as the flight starts.
    EXPECT_EQ(CurrencySystemAdapter::SeedsGet(), seeds + 5);
    EXPECT_TRUE(SeedCore::IsSeedFlying());
    EXPECT_TRUE(FlightClipPlays());
    ASSERT_EQ(engine::FindObjectsOfType<SeedEnergy>().size(), 1u);
    EXPECT_TRUE(PaidSince(before, 1).empty()) << "nothing is paid before the energy arrives";

    ASSERT_TRUE(LandAll());
    // The landing and the removal of the energy object are checked one frame apart.
    Step();
    EXPECT_TRUE(engine::FindObjectsOfType<SeedEnergy>().empty()) << "spent energy is gone";
    EXPECT_EQ(CurrencySystemAdapter::SeedsGet(), seeds + 5) << "the flight pays locks, not the currency";
    // Locks of region 1 need 3 each: one is opened, the next gets the 2 points left.
    const LockPoints paid = PaidSince(before, 1);
    ASSERT_EQ(paid.size(), 2u);
    int opened = 0;
    // The map is ordered by lock index and not by the order of payment, so the amount tells which
    // lock was opened and which got the rest.
    for (const auto& [index, points] : paid) {
        const WorldVirtualArea* lock = Regions().GetAreaLockByIndex(index);
        if (points == 3) {
            EXPECT_TRUE(lock->IsUnlocked());
            ++opened;
        } else {
            EXPECT_EQ(points, 2);
            EXPECT_FALSE(lock->IsUnlocked());
            EXPECT_EQ(lock->PointsToUnlock(), 1);
        }
    }
    // With two locks paid, one opened means the other took the 2 points: 3 + 2 makes the 5 of the
    // merge.
    EXPECT_EQ(opened, 1);
}

TEST_F(FarmSeedEnergyTest, ATappedSeedSendsItsLevelsEnergyFromItsCell) {
    Load({SavedItem(ObjectType::Seed, 2, {12, 12})});
    Reveal(1);
    const LockPoints before = PointsOf(1);
    const int seeds = CurrencySystemAdapter::SeedsGet();

    farm_->Down(farm_->CellCentre({12, 12}));
    farm_->Up(farm_->CellCentre({12, 12}));
    // No frame has run since the release, so the seed's removal and the credit both happen within
    // the touch itself.
    EXPECT_EQ(farm_->ItemOn({12, 12}), nullptr) << "the seed is used up";
    EXPECT_EQ(CurrencySystemAdapter::SeedsGet(), seeds + 3) << "a level-2 seed is worth 3";
    const std::vector<SeedEnergy*> energies = engine::FindObjectsOfType<SeedEnergy>();
    ASSERT_EQ(energies.size(), 1u);
    const engine::Vector3 at = energies.front()->transform().position();
    const engine::Vector3 cell = farm_->CellCentre({12, 12});
    // Still before any frame has run, so the energy has had no time to leave its starting place.
    EXPECT_NEAR(at.x, cell.x, 0.25f);
    EXPECT_NEAR(at.y, cell.y, 0.25f);

    ASSERT_TRUE(LandAll());
    const LockPoints paid = PaidSince(before, 1);
    // A lock of region 1 needs 3 points, just what this seed gives, so nothing is left over for a
    // second lock.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid.begin()->second, 3);
}

TEST_F(FarmSeedEnergyTest, OnlyMergesThatGrowSomethingGiveEnergyAndAMissingRowGivesNone) {
    Load({});
    struct Case {
        ObjectType type;
        int level;
        int count;
        int seeds;  // credited
    };
    // The credit is the points of one item times the count: 1, 3 and 9 points at levels 1, 2 and
    // 3, so three level-3 berries give 27. Kinds that give no energy are listed with 0.
    const std::vector<Case> cases{
        {ObjectType::AgriculturalCrops, 2, 3, 9},  // 3 points each
        {ObjectType::AgriculturalAnimals, 1, 4, 4},
        {ObjectType::Berries, 3, 3, 27},
        {ObjectType::Decor, 1, 3, 3},
        {ObjectType::Chest, 1, 3, 3},
        {ObjectType::Trash, 1, 3, 0},
        {ObjectType::FruitTree, 1, 3, 0},
        {ObjectType::Basket, 1, 3, 0},
        {ObjectType::Seed, 1, 3, 0},
        {ObjectType::Coin, 1, 3, 0},
        {ObjectType::Wood, 1, 3, 0},
        {ObjectType::Crystal, 1, 3, 0},
        {ObjectType::OakTree, 1, 3, 0},
        {ObjectType::Star, 1, 3, 0},
        {ObjectType::Box, 1, 3, 0},
        {ObjectType::Thistle, 1, 3, 0},
        {ObjectType::WoodsWarehouse, 1, 3, 0},
        {ObjectType::CoinsWarehouse, 1, 3, 0},
        // No balance row for seed level 99: the merge's later listeners still hear of it.
        {ObjectType::AgriculturalCrops, 99, 3, 0},
    };
    int heard = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(MetaWorld::ToString(c.type) + "." + std::to_string(c.level));
        const int seeds = CurrencySystemAdapter::SeedsGet();
        // Lives for one pass of the loop, so each merge is heard by a single handler and the final
        // count must equal the number of cases. A listener that broke off the announcement would
        // leave it short.
        const engine::Subscription later =
            MergeAdapter::OnMerge().Subscribe([&](const MergeInfo&) { ++heard; });
        MergeInfo info;
        info.ItemType = c.type;
        info.Level = c.level;
        info.MergingCount = c.count;
        // Announces a merge without any items on the map, which is why an empty farm is enough for
        // every kind and level.
        MergeAdapter::OutsideMerge(info);
        EXPECT_EQ(CurrencySystemAdapter::SeedsGet() - seeds, c.seeds);
        // No region is revealed: any energy has nowhere to go and is gone at once.
        EXPECT_FALSE(SeedCore::IsSeedFlying());
    }
    EXPECT_EQ(heard, static_cast<int>(cases.size()));
    // Crops do earn at level 2, so the 0 at level 99 comes from the missing row and not from the
    // kind; the log entry confirms that the lookup was made.
    EXPECT_TRUE(log().Contains("Balance of 'Seed.None.99' NOT FOUND!"));
    Step();
    EXPECT_TRUE(engine::FindObjectsOfType<SeedEnergy>().empty());
}

TEST_F(FarmSeedEnergyTest, TwoFlightsToOneLockPayItOnceAndTheFarmWaitsUntilBothHaveLanded) {
    Load({});
    Reveal(1);
    const LockPoints before = PointsOf(1);
    const engine::Vector3 from = farm_->CellCentre({12, 12});
    // The Ref turns false once the energy object is gone, which is how the test sees that this
    // flight has ended.
    const engine::Ref<SeedEnergy> first = manager_->CreateSeedEnergy(3, from);
    // Gives the first flight a head start of one frame, so it reaches the shared lock before the
    // second.
    Step();
    const engine::Ref<SeedEnergy> second = manager_->CreateSeedEnergy(3, from);
    ASSERT_TRUE(first && second);

    // The first opens the lock both aimed at; the second then flies on to another.
    ASSERT_TRUE(RunUntil([&] { return !first; }, kFlightFrames));
    EXPECT_TRUE(second);
    EXPECT_TRUE(SeedCore::IsSeedFlying()) << "one flight is still on its way";
    ASSERT_TRUE(LandAll());
    const LockPoints paid = PaidSince(before, 1);
    // Two entries of 3 account for all 6 points. Had the second flight spent its points on the
    // lock already open, only one lock would be listed.
    ASSERT_EQ(paid.size(), 2u);
    for (const auto& [index, points] : paid) {
        EXPECT_EQ(points, 3);
        EXPECT_TRUE(Regions().GetAreaLockByIndex(index)->IsUnlocked());
    }
}

TEST_F(FarmSeedEnergyTest, AFlightCutShortByLeavingTheFarmNoLongerCounts) {
    Load({});
    Reveal(1);
    ASSERT_NE(manager_->CreateSeedEnergy(3, farm_->CellCentre({12, 12})), nullptr);
    Step();
    ASSERT_TRUE(SeedCore::IsSeedFlying());
    // The flying state is read through a static call and can outlast the scene. A flight still
    // counted here would make the next farm look busy from its start, which Load checks against.
    ASSERT_TRUE(harness().LoadScene("LoaderScene"));
    EXPECT_FALSE(SeedCore::IsSeedFlying());
}

}  // namespace
