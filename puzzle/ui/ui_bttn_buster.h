#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/rules/booster_data.h"
#include "puzzle/ui/settings_booster.h"

namespace InGame {

// One button of the booster bar. Locked until its level unlocks it, disabled with a buy offer while
// the stock ("Booster_" + name) is 0, enabled otherwise. A tap loads the booster as the next shot
// (its piece becomes the current car) and shows the cancel; the shot that flies spends one of the
// stock; a cancel gives the displaced car back and spends nothing.
//
// Only the selected button counts a shot: selecting another booster, or cancelling, drops the
// earlier button's claim, so each shot costs one booster once.
class UIBttnBuster final : public engine::Component {
  public:
    // --- Signals shared by the bar's buttons
    // A booster was selected or its selection cancelled (the in-level tutorial hears it).
    [[nodiscard]] static engine::EventView<> OnClickBooster() { return onClickBooster().View(); }
    // Every button checks whether it is the selected one.
    [[nodiscard]] static engine::EventView<> OnCheckBooster() { return onCheckBooster().View(); }
    // The buy offer was tapped: the purchase panel opens for that button.
    [[nodiscard]] static engine::EventView<UIBttnBuster*> OnBuyBooster() { return onBuyBooster().View(); }
    // The selected button's ID; -1 none. It stays on the last selected button after its shot.
    [[nodiscard]] static int SelectedID();

    [[nodiscard]] bool IsUnlocked() const;
    void UpdateFieldCount();
    void Lock();
    void Disable();
    void Enable();
    // The tap on the booster.
    void Active();
    void Check();
    void Change(bool value);
    // The cancel object.
    void Cancel();
    void ChangeCount(int delta);
    // The buy object.
    void Buy();

    Boosters booster = Boosters::None;
    SettingsBooster settingsBooster;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> cancel;
    engine::Ref<engine::GameObject> locker;
    engine::Ref<engine::GameObject> counter;
    engine::Ref<engine::Button> bttn;
    engine::Ref<engine::GameObject> bttnBuy;  // may be absent
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color disabledColor{0.45f, 0.45f, 0.45f, 1.0f};
    int ID = 0;
    int count = 0;
    bool isActivated = false;  // loaded as the next shot
    bool isBlocked = false;    // a shot is flying

  private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeSprite();
    void OnSpawnCar();

    static engine::Event<>& onClickBooster();
    static engine::Event<>& onCheckBooster();
    static engine::Event<UIBttnBuster*>& onBuyBooster();
    static int& selectedID();

    engine::Subscription onChangeBooster_;
    engine::Subscription onCheck_;
    engine::Subscription onBlocked_;
    engine::Subscription onUnBlocked_;
    engine::Subscription onSpawnCar_;  // only while this button's booster is loaded
};

}  // namespace InGame
