/*
 * Runs the currency effects of the farm and checks that the counter on screen and the stored
 * balance agree in the end. A test starts an effect, then steps the world until icons arrive, the
 * counter text changes or the completion callback runs. The balance is credited only when the
 * counting ends, so it is looked at both during and after a count. It is kept in the static
 * CurrencySystemAdapter, so tests that compare it first bring it to a known number.
 */
#include "farm_map/currency/currency_ui_visual_effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "farm_map/currency/coins_view_scoring.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/currency/rewarded_coins_view.h"
#include "foundation/kit/pool_manager.h"
#include "tests/support/audio_rig.h"

namespace MetaWorld {
namespace {

// The crystals' view (cap 9999, no warehouse needed) flying its icons from the pool "Monets" to a
// counter 20 units away, under the farm's effects.
class CurrencyUIVisualEffectsTest : public hayloft::testing::AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        StartAudio();
        CurrencySystemAdapter::Init();
        engine::Resources::RegisterTemplate("TestMonet", [](engine::GameObject&) {});
        auto* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        Pool& icons = pools->pools().emplace_back();
        icons.name = "Monets";
        icons.objectToPool = "TestMonet";
        // Two is fewer than the six icons the overlap test flies at once, so that test also covers
        // flights larger than the pool's starting size.
        icons.poolSize = 2;

        auto* counter = engine::GameObject::Create("Counter");
        engine::RectTransform::Require(*counter);
        counter->transform().SetPosition({20.0f, 0.0f, 0.0f});
        label = counter->AddComponent<engine::Text>();
        auto* object = engine::GameObject::Create("Effects");
        effects = object->AddComponent<CurrencyUIVisualEffects>();
        view = engine::GameObject::Create("CrystalsView", object)->AddComponent<RewardedCoinsView>();
        view->selfType = ObjectType::Crystal;
        view->_targetPoint = counter->GetComponent<engine::RectTransform>();
        view->_targetText = label;
        effects->_coinsViews.emplace_back(view);
        // The handler captures this, so the subscription is kept in a member of the same fixture.
        residues.push_back(CurrencySystemAdapter::OnResidue().Subscribe(
            [this](Currency, int amount) { residue.push_back(amount); }));
        // The references are wired before this first step, so the components start with them in
        // place.
        Step();
    }

    CurrencyUIVisualEffects* effects = nullptr;
    RewardedCoinsView* view = nullptr;
    engine::Text* label = nullptr;
    std::vector<int> residue;
    std::vector<engine::Subscription> residues;
};

TEST_F(CurrencyUIVisualEffectsTest, TheCounterCountsUpAtTheFirstArrivalAndTheCappedAmountIsCreditedAtItsEnd) {
    struct Case {
        int have;
        int earn;
        const char* counted;  // the counter at the end
        int balance;
        // What did not fit, as reported by OnResidue: 9997 + 5 is 10002, so 3 are left over; 10005
        // + 1 leaves 7.
        std::vector<int> residue;
    };
    const std::vector<Case> cases = {
        {9990, 5, "9995", 9995, {}},
        {9997, 5, "9999", 9999, {3}},
        {10005, 1, "9999", 9999, {7}},  // above the cap: counts down to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.have);
        // The call takes a difference, so the balance lands on c.have whatever the former case
        // left. Going from 9999 to 10005 adds 6 and passes the cap, so a plain earn does not
        // clamp.
        CurrencySystemAdapter::CrystalsEarn(c.have - CurrencySystemAdapter::CrystalsGet());
        // Emptied after the balance is set, so that only what this effect reports is compared.
        residue.clear();
        label->SetText("");
        effects->EarnInScreenPosition(Currency::Crystals, c.earn, {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(RunUntil([this] { return !label->text().empty(); }));
        EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), c.have);  // counting, not yet credited
        EXPECT_EQ(Playing(Audio::StreamGroup::FX, "fly_object_01").size(), 1u);
        // The final balance differs from c.have in each case, so any change marks the credit.
        ASSERT_TRUE(RunUntil([&] { return CurrencySystemAdapter::CrystalsGet() != c.have; }));
        EXPECT_EQ(label->text(), c.counted);
        EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), c.balance);
        EXPECT_EQ(residue, c.residue);
        RunFor(1.0);
    }
}

TEST_F(CurrencyUIVisualEffectsTest, OverlappingEffectsOnOneViewEachCountUpAndCredit) {
    // Three icons for each effect, hence six in the air once the second has started.
    view->_monetsCount = 3;
    CurrencySystemAdapter::CrystalsEarn(100 - CurrencySystemAdapter::CrystalsGet());
    std::vector<float> firstArrivals;
    const engine::Subscription first =
        view->OnFirstCoinMoveDone().Subscribe([&](float time) { firstArrivals.push_back(time); });
    int completed = 0;
    // The callbacks add 1 and 10, so a sum of 11 tells that both have run.
    effects->EarnInScreenPosition(Currency::Crystals, 5, {0.0f, 0.0f, 0.0f}, [&] { ++completed; });
    Step();
    effects->EarnInScreenPosition(Currency::Crystals, 7, {0.0f, 5.0f, 0.0f}, [&] { completed += 10; });
    EXPECT_EQ(view->InMoveObjectsCount(), 6);

    ASSERT_TRUE(RunUntil([&] { return completed == 11; }));
    RunFor(1.0);
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), 112);
    // One event for each effect, not for each of the six icons.
    ASSERT_EQ(firstArrivals.size(), 2u);
    EXPECT_FLOAT_EQ(firstArrivals[0], 0.21f);
    EXPECT_EQ(view->InMoveObjectsCount(), 0);
}

TEST_F(CurrencyUIVisualEffectsTest, WithoutAViewOrAPoolNothingIsLost) {
    CurrencySystemAdapter::CrystalsEarn(10 - CurrencySystemAdapter::CrystalsGet());
    int done = 0;
    effects->EarnInScreenPosition(Currency::Seeds, 2, {}, [&] { ++done; });  // no seeds view: at once
    EXPECT_EQ(done, 1);

    view->_viewsPoolName = "NoSuchPool";
    // Init runs again so that the view looks for its pool under the new name.
    view->Init();
    effects->EarnInScreenPosition(Currency::Crystals, 4, {}, [&] { ++done; });
    EXPECT_EQ(done, 2);  // no icons: arrived at once
    ASSERT_TRUE(RunUntil([] { return CurrencySystemAdapter::CrystalsGet() == 14; }));
}

TEST_F(CurrencyUIVisualEffectsTest, DisablingAViewRunsItsPendingCompletion) {
    int done = 0;
    view->StartEffect({0.0f, 0.0f, 0.0f}, [&] { ++done; });
    Step();
    // The completion runs inside this call: the count is checked with no step in between. The
    // later wait shows that enabling the view again does not run it twice.
    view->gameObject().SetActive(false);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(view->InMoveObjectsCount(), 0);
    view->gameObject().SetActive(true);
    RunFor(3.0);
    EXPECT_EQ(done, 1);
}

TEST_F(CurrencyUIVisualEffectsTest, ACountUpShowsEveryIntegerItPassesAndALaterOneCancelsNothing) {
    std::vector<std::string> shown;
    int ends = 0;
    effects->ScoringVisualize(
        [&](const std::string& text) {
            // The same text can arrive several times in a row, so only changes are kept. The count
            // from 3.2 to 7.6 begins with "4" and ends with "8", which fits rounding up.
            if (shown.empty() || shown.back() != text) {
                shown.push_back(text);
            }
        },
        3.2f, 7.6f, 0.5f, [&] { ++ends; });
    effects->ScoringVisualize([](const std::string&) {}, 0.0f, 1.0f, 0.2f, [&] { ends += 10; });
    ASSERT_TRUE(RunUntil([&] { return ends == 11; }));
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "5", "6", "7", "8"}));
}

TEST_F(CurrencyUIVisualEffectsTest, ADisabledCountUpDoesNotRunItsCallback) {
    auto* scoring = engine::GameObject::Create("Scoring")->AddComponent<CoinsViewScoring>();
    Step();
    int ends = 0;
    scoring->Scoring([](const std::string&) {}, 0.0f, 10.0f, 0.5f, [&] { ++ends; });
    Step();
    // Unlike a disabled view, a disabled count drops its callback instead of running it early.
    scoring->gameObject().SetActive(false);
    RunFor(1.0);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace MetaWorld
