#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "farm_map/puzzle_handoff/settings_chests.h"

namespace InGame {

// One reward card of a won level's chest. Dealt face down (Show), turned (Flip; taps count once it
// has turned), then picked and unpicked by taps. A priced card can be picked while the wallet's
// crystals cover its price on top of the cards already picked.
class UIRewardBttn final : public engine::Component {
  public:
    static constexpr const char* SelectedClip = "selected_reward";
    static constexpr const char* UnselectedClip = "cancel_selected_reward";

    // --- Set-up and dealing
    // An award of None leaves the slot empty: the card goes and the count of cards lowers by one.
    void Init(const Chests::RewardInfo& reward);
    void Show();
    void Flip();
    void Unlock() { _isLocked = false; }

    // --- Picking
    // The card's tap: nothing while locked.
    void Select();
    void ChangeVisual();
    // Re-checks whether an unpicked card can be paid; `countSelected` is unused.
    void CheckInteractable(int countSelected);
    void ChangeInteractable();
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    [[nodiscard]] bool IsEmpty() const { return empty_; }
    // Whether the wallet covers this card on top of the picked ones.
    [[nodiscard]] bool CanAfford() const;
    [[nodiscard]] const Chests::RewardInfo& Reward() const { return _itemType; }

    // Cards picked on the page (reset when a card is created).
    [[nodiscard]] static int& countSelected();

    // --- Events
    // After a card was picked or unpicked: the card's reward and whether it is picked now.
    [[nodiscard]] static engine::EventView<const Chests::RewardInfo&, bool> OnSelected() {
        return onSelected().View();
    }
    // After the count of picked cards changed, or a card was set up: the count.
    [[nodiscard]] static engine::EventView<int> OnUpdateCountSelected() {
        return onUpdateCountSelected().View();
    }

    // --- Scene parts
    engine::Ref<engine::Text> _textName, _textDescription, _textPrice;
    engine::Ref<engine::Image> ico, iconCrystal;
    std::string isFreeSprite = "reward_card_free";
    std::string isNoFreeSprite = "reward_card_priced";
    std::string isCollectedSprite = "reward_card_collected";
    std::string backSprite = "reward_card_back";  // face down
    engine::Ref<engine::Text> textFree, textCollected, _textStage;
    engine::Ref<engine::Image> _image;           // the card's face
    engine::Ref<engine::GameObject> _body;       // the card's picture, hidden until dealt
    engine::Ref<engine::GameObject> _lockImage;  // shown while the card cannot be paid
    engine::Ref<engine::Button> _button;
    float flipTime = 0.25f;  // s, real time, until a turned card takes taps

    Chests::RewardInfo _itemType;
    engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool isSelect = false;
    int price = 0;

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static engine::Event<const Chests::RewardInfo&, bool>& onSelected();
    static engine::Event<int>& onUpdateCountSelected();
    void Face(const std::string& sprite);

    bool _isLocked = true;
    bool empty_ = false;
    bool flipped_ = false;
    engine::Subscription countListening_;
};

}  // namespace InGame
