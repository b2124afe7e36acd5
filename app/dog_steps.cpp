/*
 * Prints dogs, dog houses and currency balances as text lines, and taps a dog house's wake-up
 * button. Dogs are first copied into plain records and sorted, so their order does not depend on
 * the manager's list, while houses keep the order their manager gives. The house listing and the
 * tap step share the same two button helpers and so agree on whether a button is showing. Managers
 * are fetched at each call, and a missing one makes the dog and house commands fail.
 */
#include "app/dog_steps.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/script_runner.h"
#include "engine/core/game_object.h"
#include "farm_actors/dog_houses/cooldown_manager.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/dog_houses/dogs_house_manager.h"
#include "farm_actors/dog_houses/ui_bar_cooldown.h"
#include "farm_actors/dog_houses/wake_up_button_controller.h"
#include "farm_actors/dogs/base_dog.h"
#include "farm_actors/dogs/dog_controller.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/services/map_facade.h"

namespace app {
namespace {

using MetaWorld::BaseDog;
using MetaWorld::DogsManager;

// One dog's values, copied out for sorting. `state` points at a string literal from StateOf, so it
// stays valid without being owned.
struct DogLine {
    engine::Vector2Int at;
    std::string sort;
    int level;
    const char* state;

    // Row before column: a dog at (5, 1) sorts ahead of one at (2, 3). std::tie holds references,
    // which spares copying the string in each comparison, so the key must not outlive its line.
    [[nodiscard]] auto Key() const { return std::tie(at.y, at.x, sort, level); }
};

// The order of the tests decides overlaps: a dog in a house is `sleeping` whatever else holds, and
// one asleep outside is `tired` even if it is also busy.
const char* StateOf(const BaseDog& dog) {
    if (dog.IsInHouse()) {
        return "sleeping";
    }
    if (dog.IsSleeping()) {
        return "tired";
    }
    return dog.IsBusy() ? "busy" : "free";
}

// The cell a world point lies on (the nearest cell of the map when off them).
engine::Vector2Int CellAt(engine::Vector3 point) {
    const MetaWorld::Services::IMapFacade* map = MetaWorld::Services::MapFacade::Installed();
    const MetaWorld::MetaWorldTile* cell =
        map != nullptr ? map->FindAreaByWorldPosition({point.x, point.y}, true) : nullptr;
    if (cell != nullptr) {
        return cell->PositionOnTilemap();
    }
    // Without a map or a cell, one world unit is taken as one cell and y changes sign: the point
    // (2.6, -1.2) gives the cell (3, 1).
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(-point.y))};
}

bool PrintDogs(std::ostream& out, std::string& error) {
    const DogsManager* dogs = DogsManager::Instance();
    if (dogs == nullptr) {
        error = "the running scenes have no dogs manager";
        return false;
    }
    std::vector<DogLine> lines;
    for (const BaseDog* dog : dogs->SpawnDogs()) {
        const MetaWorld::DogController* controller = dog->Controller();
        // Sort and level come from the controller's record, so a dog without one cannot be listed;
        // the test also protects the dereference below.
        if (controller == nullptr || controller->Data() == nullptr || dog->IsDestroying()) {
            continue;
        }
        const auto& record = *controller->Data();
        // The cell is worked out from the transform, so a walking dog is listed where it is now.
        lines.push_back({CellAt(dog->transform().position()), MetaWorld::ToString(record.itemSort),
                         record.level, StateOf(*dog)});
    }
    std::sort(lines.begin(), lines.end(),
              [](const DogLine& a, const DogLine& b) { return a.Key() < b.Key(); });
    for (const DogLine& line : lines) {
        out << "dog " << line.sort << ' ' << line.level << ' ' << line.at.x << ' ' << line.at.y << ' '
            << line.state << '\n';
    }
    return true;
}

// Null can mean that the house has no button component or that the button has no panel; callers
// must test before using it.
const engine::GameObject* WakeUpButtonOf(const MetaWorld::DogsHouseController& house) {
    const auto* button = house.GetComponentInChildren<MetaWorld::WakeUpButtonController>(true);
    return button != nullptr ? button->Panel() : nullptr;
}

bool WakeUpButtonShown(const MetaWorld::DogsHouseController& house) {
    const engine::GameObject* panel = WakeUpButtonOf(house);
    return panel != nullptr && panel->activeInHierarchy();
}

bool PrintHouses(std::ostream& out, std::string& error) {
    const MetaWorld::DogsHouseManager* houses = MetaWorld::DogsHouseManager::Instance();
    const MetaWorld::CooldownManager* cooldown = MetaWorld::CooldownManager::Instance();
    const DogsManager* dogs = DogsManager::Instance();
    // All three are needed up front because the closing line combines the countdown with the count
    // of sleeping dogs; failing here avoids half a listing.
    if (houses == nullptr || cooldown == nullptr || dogs == nullptr) {
        error = "the running scenes have no dog houses";
        return false;
    }
    for (const MetaWorld::DogsHouseController* house : houses->DogsHouses()) {
        const engine::Vector2Int at = house->HoldPosition().gridPosition;
        out << "house " << house->Level() << ' ' << at.x << ' ' << at.y;
        const auto* bar = house->GetComponentInChildren<MetaWorld::UIBarCooldown>(true);
        // Both the bar's own flag and its object's activity must hold. `bar` and `wake-up` are
        // optional endings, so a house line can carry neither, either or both.
        if (bar != nullptr && bar->IsShown() && bar->gameObject().activeInHierarchy()) {
            out << " bar " << bar->CounterText();
        }
        if (WakeUpButtonShown(*house)) {
            out << " wake-up";
        }
        out << '\n';
    }
    // Clamping first keeps a countdown that has run past its end at 0, where -3.2 would otherwise
    // print -3. Rounding up means 12.1 prints 13, and 0 appears only once no time is left.
    out << "sleep " << MetaWorld::ToString(cooldown->State()) << ' '
        << static_cast<int>(std::ceil(std::max(cooldown->SecondsLeft(), 0.0f))) << ' '
        << dogs->CountDogsInHouses() << '\n';
    return true;
}

bool PrintCurrencies(std::ostream& out, std::string& /*error*/) {
    using MetaWorld::CurrencySystemAdapter;
    // The array fixes the order of the output, and all amounts are read before the first line is
    // written.
    const std::tuple<const char*, int> balances[] = {
        {CurrencySystemAdapter::TracksCurrency, CurrencySystemAdapter::TracksGet()},
        {CurrencySystemAdapter::CoinsCurrency, CurrencySystemAdapter::CoinsGet()},
        {CurrencySystemAdapter::SeedsCurrency, CurrencySystemAdapter::SeedsGet()},
        {CurrencySystemAdapter::WoodsCurrency, CurrencySystemAdapter::WoodsGet()},
        {CurrencySystemAdapter::CrystalsCurrency, CurrencySystemAdapter::CrystalsGet()},
        {CurrencySystemAdapter::StarsCurrency, CurrencySystemAdapter::StarsGet()},
    };
    for (const auto& [name, amount] : balances) {
        out << "currency " << name << ' ' << amount << '\n';
    }
    return true;
}

}  // namespace

void AddDogSteps(ScriptRunner& runner) {
    // The step captures by reference the runner that it is registered with, so it must not be
    // called after that runner is gone.
    runner.SetStep("tap-wake-up", [&runner](ScriptRunner::Args args, std::string& error) {
        if (!args.empty()) {
            error = "usage: tap-wake-up";
            return false;
        }
        const MetaWorld::DogsHouseManager* houses = MetaWorld::DogsHouseManager::Instance();
        // A missing manager is folded into a missing house, so both end in the same message.
        const MetaWorld::DogsHouseController* house = houses != nullptr ? houses->SearcDogsHouse() : nullptr;
        if (house == nullptr) {
            error = "the farm has no dog house";
            return false;
        }
        const engine::GameObject* panel = WakeUpButtonOf(*house);
        // This test also proves that the panel is not null, which the tap below relies on when it
        // dereferences it.
        if (!WakeUpButtonShown(*house)) {
            const engine::Vector2Int at = house->HoldPosition().gridPosition;
            error = "the wake-up button of the dog house at (" + std::to_string(at.x) + ", " +
                    std::to_string(at.y) + ") is hidden";
            return false;
        }
        // The panel's current position is the target, and `false` asks for a single tap. The
        // runner's result and reason pass straight through.
        return runner.TapWorld(panel->transform().position(), false, error);
    });
    runner.SetPrintTopic("dogs", PrintDogs);
    runner.SetPrintTopic("dog-houses", PrintHouses);
    runner.SetPrintTopic("currencies", PrintCurrencies);
}

}  // namespace app
