#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/board/t_cars.h"
#include "puzzle/rules/new_cars.h"
#include "puzzle/ui/switcher_animator.h"

namespace InGame {

// The next-car panel and the moves counter: the car the next shot fires and the one after it, and
// the moves left. A shot lowers the moves; at 0 the game is marked as lost (a win found when the
// board settles overrides it). On the third attempt of a level the moves are unlimited.
class UIInfoNextCar final : public engine::Component {
  public:
    // Moves left in the running level.
    [[nodiscard]] static int CountMoves();

    void Init(int moves);
    void ChangeCountMoves(int delta);
    // Stores the pair and plays the swap; the icons change at the swap's "OnSwitch".
    void Switch(NewCars cars);
    // Shows the stored pair and marks the loaded piece's preview.
    void Change();
    void Visible(bool current, bool next);
    // The swap button.
    void SwitchCars();

    // A piece loaded (on) or fired (off): the booster previews follow it.
    [[nodiscard]] static engine::EventView<TCars, bool> OnSpawnEffect() { return onSpawnEffect().View(); }

    // The icon of a car: its picture driving down; a booster's is its button's picture.
    [[nodiscard]] static std::string IconOf(TCars car);

    TCars currentCar = TCars::None;
    TCars nextCar = TCars::None;
    engine::Ref<engine::Image> icoCurrentCar;  // hidden until the first pair
    engine::Ref<engine::Image> icoNextCar;
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::GameObject> infinity;
    NewCars _newCars;
    engine::Ref<SwitcherAnimator> _switcherAnimator;  // among the children when left empty
    engine::Ref<engine::GameObject> panel;

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] static bool UnlimitedMoves();
    static engine::Event<TCars, bool>& onSpawnEffect();

    engine::Subscription onUpdate_;
    engine::Subscription onVisible_;
    engine::Subscription onLevelMoves_;
    engine::Subscription onShotMoves_;
    engine::Subscription onProjectileSpawn_;
};

}  // namespace InGame
