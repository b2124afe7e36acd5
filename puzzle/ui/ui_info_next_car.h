#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/board/t_cars.h"
#include "puzzle/rules/new_cars.h"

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
    void Switch(NewCars cars);
    void Visible(bool current, bool next);
    // The swap button.
    void SwitchCars();

    // The icon of a car: its picture driving down; a booster's is its button's picture.
    [[nodiscard]] static std::string IconOf(TCars car);

    TCars currentCar = TCars::None;
    TCars nextCar = TCars::None;
    engine::Ref<engine::Image> icoCurrentCar;  // hidden until the first pair
    engine::Ref<engine::Image> icoNextCar;
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::GameObject> infinity;

  private:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] static bool UnlimitedMoves();

    engine::Subscription onUpdate_;
    engine::Subscription onVisible_;
    engine::Subscription onLevelMoves_;
    engine::Subscription onShotMoves_;
};

}  // namespace InGame
