/*
 * Checks the page on which a player picks chest cards and pays for them with crystals. Open builds
 * the page by hand from a small chest, with the currency, the next level and the verifier state
 * set beforehand. The tests then select cards, which changes the shared crystal count and with it
 * what the other cards may cost. Continue charges the sum, writes the picked cards and any coin
 * residue as one chest and moves the verifier to Complete. Wallet, chests and verifier state live
 * outside the page, so a test that opens several pages calls Restart between them.
 */
#include "puzzle/ui/ui_reward_controller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/ui/button.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/puzzle_handoff/chests_database.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"
#include "puzzle/ui/ui_button_continue.h"
#include "puzzle/ui/ui_count_select_elements.h"
#include "puzzle/ui/ui_reward_bttn.h"

namespace InGame {
namespace {

using Chests::ChestsDatabase;
using MetaWorld::CurrencySystemAdapter;
using MetaWorld::PuzzleToMeta::PuzzleVerifierCore;
using MetaWorld::PuzzleToMeta::PuzzleVerifierState;
using Prototype::CurrencySystem::CurrencySettings;

// Chest 1: a 6-crystal tree, a free crop, a 5-crystal decoration, two empty slots and a free coin.
constexpr const char* kChests = R"({"chests": [{"id": 1,
    "award1id": {"id": 1, "itemType": "FruitTree", "level": 1, "price": 6},
    "award2id": {"id": 2, "itemType": "AgriculturalCrops", "level": 2, "price": 0},
    "award3id": {"id": 3, "itemType": "Decor", "level": 1, "price": 5},
    "award6id": {"id": 6, "itemType": "Coin", "level": 1, "price": 0}}]})";

// The reward page as the puzzle scene has it, without the scene: the cards, the counter and Continue.
class UIRewardControllerTest : public engine::test::WorldTest {
  protected:
    // Currency and level are set before the page exists, and the chest and delays before the first
    // step, so the page starts with its final settings. The level passed is the next one to play:
    // 2 means that level 1 has just been won.
    void Open(int crystals, int nextLevel, int chestId = 1) {
        CurrencySystemAdapter::PrepareCurrency();
        (void)CurrencySettings::SetCurrency("Crystals", crystals);
        engine::Preferences::SetInt("CurrentLevel", nextLevel);
        PuzzleVerifierCore::SetState(PuzzleVerifierState::RewardCurrency);
        engine::GameObject* object = engine::GameObject::Create("Page");
        page = object->AddComponent<UIRewardController>();
        page->settingsChests = Chests::SettingsChests::FromJson(nlohmann::json::parse(kChests));
        page->chestID = chestId;
        // With no delays and a flip time of 0, the steps at the end are enough to deal and turn
        // the cards.
        page->showDelay = 0.0f;
        page->flipDelay = 0.0f;
        // Pointers to the page's own references, so that the loop fills the six fields themselves
        // and not copies of them.
        engine::Ref<UIRewardBttn>* slots[] = {&page->reward_1, &page->reward_2, &page->reward_3,
                                              &page->reward_4, &page->reward_5, &page->reward_6};
        for (engine::Ref<UIRewardBttn>* slot : slots) {
            engine::GameObject* card = engine::GameObject::Create("Card", object);
            auto* button = card->AddComponent<UIRewardBttn>();
            engine::GameObject* body = engine::GameObject::Create("Body", card);
            button->_body = body;
            button->_button = body->AddComponent<engine::Button>();
            button->flipTime = 0.0f;
            *slot = button;
        }
        object->AddComponent<UICountSelectElements>();
        engine::GameObject* proceed = engine::GameObject::Create("Continue", object);
        // Sits on the page object and not on the object it shows and hides, which is the one
        // continueShown watches.
        auto* continueButton = object->AddComponent<UIButtonContinue>();
        continueButton->_button = proceed;
        continueButton->rewards = page;
        continueShown = [proceed] { return proceed->activeSelf(); };
        Step(30);  // dealt and turned
    }
    // Cards are numbered from 1 as in the chest's awards, while the list starts at 0.
    UIRewardBttn& Card(int number) { return *page->Cards()[static_cast<std::size_t>(number - 1)].Get(); }
    std::vector<int> Picked() const {
        std::vector<int> ids;
        for (const Chests::RewardInfo& reward : page->Items()) {
            ids.push_back(reward.id);
        }
        return ids;
    }

    UIRewardController* page = nullptr;
    std::function<bool()> continueShown;
};

// Affordability goes by what is left after the picks: 10 crystals minus the 6 of the tree leave 4,
// too few for the decoration at 5. Unpicking the tree frees the 6 again.
TEST_F(UIRewardControllerTest, PricedCardsArePickableWhileTheCrystalsCoverThemAll) {
    Open(10, 5);
    EXPECT_EQ(UICountSelectElements::maxValue(), 4);  // two empty slots
    EXPECT_FALSE(Card(4).gameObject().activeSelf());
    EXPECT_TRUE(Card(1).CanAfford());
    EXPECT_TRUE(Card(3).CanAfford());
    Card(1).Select();  // 6 of 10
    EXPECT_EQ(UIRewardController::countCrystals(), 6);
    EXPECT_FALSE(Card(3).CanAfford());
    EXPECT_FALSE(Card(3)._button->interactable());
    Card(3).Select();  // refused
    EXPECT_FALSE(Card(3).isSelect);
    EXPECT_TRUE(Card(2).CanAfford());  // free cards stay pickable
    Card(1).Select();                  // unpicked
    EXPECT_TRUE(Card(3)._button->interactable());
    EXPECT_EQ(UIRewardController::countCrystals(), 0);
}

TEST_F(UIRewardControllerTest, ContinuePaysOnceAndSendsThePickedCardsWithTheResidueAsOneChest) {
    Open(10, 5);
    CurrencySystemAdapter::CurrencyEarnInGame(MetaWorld::Currency::Coins, 500);  // far over the store
    // Read before Continue, because the chest is expected to carry exactly this amount.
    const int residue = CurrencySystemAdapter::GetLastEarnedResidue(MetaWorld::Currency::Coins);
    ASSERT_GT(residue, 0);
    Card(1).Select();
    Card(2).Select();
    Card(6).Select();
    Card(2).Select();  // picked off again
    EXPECT_EQ(Picked(), (std::vector<int>{1, 6}));
    EXPECT_TRUE(page->Continue());
    EXPECT_FALSE(page->Continue());  // a second press pays nothing more
    // 10 minus the tree's 6. A second payment would have left less or been refused for want of
    // crystals.
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), 4);
    EXPECT_EQ(PuzzleVerifierCore::GetLevelState(), PuzzleVerifierState::Complete);
    const std::vector<std::string> chests = ChestsDatabase::GetListChests();
    ASSERT_EQ(chests.size(), 1u);
    // The list of chests holds preference keys, and the content is stored under them, its entries
    // joined by semicolons. The crop that was picked off again must not appear.
    EXPECT_EQ(engine::Preferences::GetString(chests[0]),
              "FruitTree(None,1);Coin(None,1);CoinResidue(None,1," + std::to_string(residue) + ")");
}

TEST_F(UIRewardControllerTest, ContinueThatCannotPayChangesNothing) {
    Open(10, 5);
    Card(1).Select();
    (void)CurrencySettings::SetCurrency("Crystals", 3);  // spent elsewhere meanwhile
    EXPECT_FALSE(page->Continue());
    // A refused payment is all or nothing: no crystals go, no chest is written and the state
    // stays, so the player can change the picks and try again.
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), 3);
    EXPECT_TRUE(ChestsDatabase::GetListChests().empty());
    EXPECT_EQ(PuzzleVerifierCore::GetLevelState(), PuzzleVerifierState::RewardCurrency);
    Card(1).Select();  // unpicked: the free rest can go
    EXPECT_TRUE(page->Continue());
    EXPECT_TRUE(ChestsDatabase::GetListChests().empty());  // nothing picked, no residue
    EXPECT_EQ(PuzzleVerifierCore::GetLevelState(), PuzzleVerifierState::Complete);
}

TEST_F(UIRewardControllerTest, AfterTheFirstLevelsContinueWaitsForEveryCardThePlayerCanTake) {
    struct Case {
        int crystals;
        std::vector<int> picks;
        bool shown;
    };
    // The tree costs 6 and the decoration 5, so 20 crystals cover all four cards and all must be
    // taken. With 6 the tree is still within reach and holds Continue back; with 0 only the two
    // free cards count.
    const Case cases[] = {
        {20, {1, 2, 3}, false},    // the coin is left
        {20, {1, 2, 3, 6}, true},  // all four
        {0, {2, 6}, true},         // the priced ones cannot be paid: they do not hold the player
        {6, {2, 6}, false},        // the tree can still be paid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crystals);
        Open(c.crystals, 2);
        for (const int pick : c.picks) {
            Card(pick).Select();
        }
        EXPECT_EQ(continueShown(), c.shown);
        // Clears the page and its picks, so that the next case starts from a fresh world.
        Restart();
    }
    Open(0, 4);
    EXPECT_TRUE(continueShown());  // later levels: at once
    Restart();
    // A chest id of -1 deals no cards. With nothing to wait for, Continue shows even after the
    // first level.
    Open(0, 2, -1);
    EXPECT_TRUE(continueShown());  // a level without a chest
    EXPECT_EQ(UICountSelectElements::maxValue(), 0);
}

}  // namespace
}  // namespace InGame
