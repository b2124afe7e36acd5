#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "farm_map/puzzle_handoff/settings_chests.h"

namespace InGame {

class UIRewardBttn;

// The last page of a won level: the level's chest dealt as up to six reward cards, face down one after
// another, then turned. The player picks cards, priced ones in crystals, and Continue sends the picked
// rewards (and the coins or crystals that did not fit the farm's stores) to the farm as one chest
// record, spends the crystals, marks the reward complete and goes back to the farm: all in one write
// of the preferences, so that a game killed at any point has either done all of it or none.
class UIRewardController final : public engine::Component {
  public:
    // --- The page
    // Reads the running level's chest and deals its cards; nothing for a level without a chest.
    void Init();
    // The same for the chest of that id (-1: none).
    void Init(int chestId);
    void ShowItems();
    void Flip();
    void CheckSelected(const Chests::RewardInfo& reward, bool isSelected);
    // Whether an unpicked card could still be picked with the wallet's crystals.
    [[nodiscard]] bool CanPickMore() const;
    // The Continue button. Once: false, with nothing changed, when the picked cards cannot be paid or
    // the chest cannot be stored (the page stays); a later press after a success does nothing.
    bool Continue();

    [[nodiscard]] const std::vector<Chests::RewardInfo>& Items() const { return _items; }
    [[nodiscard]] std::vector<engine::Ref<UIRewardBttn>> Cards() const;
    // The crystal price of the picked cards.
    [[nodiscard]] static int& countCrystals();

    // --- Events
    // After the last card was turned face up.
    [[nodiscard]] static engine::EventView<> OnEndedFlipCards() { return onEndedFlipCards().View(); }

    // --- Scene parts
    std::optional<Chests::SettingsChests> settingsChests;  // read from data/ at Init when not set
    std::optional<int> chestID;                            // the running level's when not set
    engine::Ref<UIRewardBttn> reward_1, reward_2, reward_3, reward_4, reward_5, reward_6;
    float showDelay = 0.15f;  // s, real time, between two cards dealt
    float flipDelay = 0.1f;   // s, real time, between two cards turned

  private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static engine::Event<>& onEndedFlipCards();
    engine::Routine Deal();

    std::vector<Chests::RewardInfo> _items;
    bool continued_ = false;
    engine::RoutineHandle _showAequence{};
    engine::Subscription selectListening_;
};

}  // namespace InGame
