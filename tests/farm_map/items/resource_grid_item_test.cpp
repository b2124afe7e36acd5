// Resource items and residues: one tap collects them once, raising the kind's OnUse while the item
// is still readable, and the resource hub funnels every kind into OnResourcePick while enabled.

#include "farm_map/items/resource_grid_item.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "farm_map/items/residue.h"
#include "farm_map/items/resources_events.h"
#include "tests/support/map_items_scene.h"

namespace {

using Merge::MetaGame::Code::ResourcesSystem::ResourcesEvents;
using MetaWorld::GridItem;
using MetaWorld::ObjectType;

// Taps, picks and the Unity callback all write to one log, so comparing it checks their order as
// well as their number.
class ResourceGridItemTest : public hayloft::testing::MapItemsTest {
  protected:
    ResourceGridItemTest() {
        Build({"###"});
        events_ = engine::GameObject::Create("ResourcesEvents")->AddComponent<ResourcesEvents>();
        events_->SetOnResourcePickUnity([this](MetaWorld::IGridItem&) { log_.push_back("unity"); });
        picks_ = ResourcesEvents::OnResourcePick().Subscribe([this](MetaWorld::IGridItem& item) {
            log_.push_back("pick " + MetaWorld::ToString(item.ItemType()) + "." +
                           std::to_string(item.Level()));
        });
        taps_ = GridItem::OnTryTap().Subscribe([this](GridItem&) { log_.push_back("tap"); });
    }
    // Taps the item at the cell twice in one frame.
    void TapTwice(engine::Vector2Int cell) {
        // Both taps go to the same pointer before Step moves the frame on, so the item itself has
        // to ignore the second one. A failed assertion leaves only this helper, and the calling
        // test runs on.
        GridItem* item = At<GridItem>(cell);
        ASSERT_NE(item, nullptr);
        item->OnTapRelease();
        item->OnTapRelease();
        Step();
    }

    ResourcesEvents* events_ = nullptr;
    // Declared before the subscriptions, so it is destroyed after them and their handlers never
    // outlive the list they write to.
    std::vector<std::string> log_;
    engine::Subscription picks_;
    engine::Subscription taps_;
};

TEST_F(ResourceGridItemTest, EachResourceKindIsCollectedOnceThroughItsOwnEvent) {
    struct Case {
        ObjectType type;
        // Each kind's OnUse passes its own item type, so the events have different types; the
        // std::function hides that and lets one table hold them all.
        std::function<engine::Subscription(std::vector<std::string>&)> subscribe;
    };
    // Each kind's own event, heard with the item still whole.
    auto own = [](auto view) {
        // The view is copied into the returned function, but the log is captured by reference and
        // must outlive the subscription.
        return [view](std::vector<std::string>& log) {
            return view.Subscribe([&log](auto& item) {
                // A use raised after destruction has begun would log "use gone" and fail the
                // comparison below.
                log.push_back(std::string("use") + (item.gameObject().IsDestroying() ? " gone" : ""));
            });
        };
    };
    const Case cases[] = {{ObjectType::Coin, own(MetaWorld::Coin::OnUse())},
                          {ObjectType::Crystal, own(MetaWorld::Crystal::OnUse())},
                          {ObjectType::Wood, own(MetaWorld::Wood::OnUse())},
                          {ObjectType::Heart, own(MetaWorld::Heart::OnUse())},
                          {ObjectType::Seed, own(MetaWorld::Seed::OnUse())}};
    for (const Case& c : cases) {
        SCOPED_TRACE(MetaWorld::ToString(c.type));
        log_.clear();
        // Declared before the subscription that writes to it, so it is destroyed later at the end
        // of each pass.
        std::vector<std::string> uses;
        const engine::Subscription use = c.subscribe(uses);
        ASSERT_NE(Place<GridItem>(Record(c.type, 2), {0, 0}), nullptr);
        TapTwice({0, 0});
        const std::string kind = MetaWorld::ToString(c.type);
        // The second tap leaves no trace at all, not even another "tap". The level 2 given to the
        // record comes back in the pick, which shows that the item could still be read at that
        // point.
        EXPECT_EQ(log_, (std::vector<std::string>{"tap", "pick " + kind + ".2", "unity"}));
        EXPECT_EQ(uses, std::vector<std::string>{"use"});
        EXPECT_TRUE(Kinds().empty());
    }
}

TEST_F(ResourceGridItemTest, AResidueCarryingNothingGoesSilently) {
    struct Case {
        int amount;
        std::vector<std::string> log;
    };
    // With an amount of 7 the residue behaves like any resource. With 0 even the tap is not
    // announced, yet the item still leaves the map.
    for (const Case& c : {Case{7, {"tap", "pick CoinResidue.1", "unity"}}, Case{0, {}}}) {
        SCOPED_TRACE(c.amount);
        log_.clear();
        auto record = Record(ObjectType::CoinResidue, 1);
        record->additionalData =
            std::make_shared<MetaWorld::ResidueAdditionalData>(c.amount, MetaWorld::Currency::Coins);
        ASSERT_NE(Place<MetaWorld::Residue>(record, {0, 0}), nullptr);
        TapTwice({0, 0});
        EXPECT_EQ(log_, c.log);
        EXPECT_TRUE(Kinds().empty());
    }
}

TEST_F(ResourceGridItemTest, AResidueWithoutExtraDataGetsAnEmptyOne) {
    auto* residue = Place<MetaWorld::Residue>(Record(ObjectType::WoodResidue, 1), {0, 0});
    ASSERT_NE(residue, nullptr);
    const auto data = residue->GetAdditionalData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->amountOfResidue, 0);
    EXPECT_EQ(data->currency, MetaWorld::Currency::None);
    // The empty data is stored in the item's record, not just returned, so both sides share one
    // object.
    EXPECT_EQ(residue->ItemData()->additionalData, data);

    // Extra data of another type is neither converted nor replaced by an empty one: the answer is
    // null, so callers have to check for it.
    residue->ItemData()->additionalData = std::make_shared<MetaWorld::ContainerProbabilityData>(2);
    EXPECT_EQ(residue->GetAdditionalData(), nullptr);
}

TEST_F(ResourceGridItemTest, TheHubListensOnlyWhileEnabled) {
    // Switching off the hub's object silences both the pick event and the Unity callback. The tap
    // is still logged because it comes from GridItem and does not pass through the hub.
    events_->gameObject().SetActive(false);
    ASSERT_NE(Place<GridItem>(Record(ObjectType::Coin, 1), {0, 0}), nullptr);
    TapTwice({0, 0});
    EXPECT_EQ(log_, std::vector<std::string>{"tap"});

    events_->gameObject().SetActive(true);
    ASSERT_NE(Place<GridItem>(Record(ObjectType::Seed, 1), {1, 0}), nullptr);
    TapTwice({1, 0});
    // The log is not cleared between the halves, so the first "tap" belongs to the coin and the
    // rest to the seed. The coin's pick is not delivered late once the hub is back.
    EXPECT_EQ(log_, (std::vector<std::string>{"tap", "tap", "pick Seed.1", "unity"}));
}

}  // namespace
