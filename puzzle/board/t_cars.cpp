/*
 * Converts piece types to names and back through one constant table, and lists the types from that
 * same table. ToString and ParseTCars ask the table directly, while AllTCars serves an array
 * copied from it at compile time, so an entry added to the table reaches all three.
 */
#include "puzzle/board/t_cars.h"

#include <array>

#include "engine/serial/enum_names.h"

namespace InGame {
namespace {

constexpr auto kNames = engine::MakeEnumNames<TCars>({
    {TCars::None, "None"},
    {TCars::TractorBlue, "TractorBlue"},
    {TCars::TractorGreen, "TractorGreen"},
    {TCars::TractorRed, "TractorRed"},
    {TCars::TractorYellow, "TractorYellow"},
    {TCars::Cow, "Cow"},
    {TCars::Block, "Block"},
    {TCars::Tire, "Tire"},
    {TCars::Snow, "Snow"},
    {TCars::Blockade, "Blockade"},
    {TCars::Airplane, "Airplane"},
    {TCars::Truck, "Truck"},
    {TCars::TractorViolet, "TractorViolet"},
    {TCars::ArrowSwitchDirection, "ArrowSwitchDirection"},
    {TCars::TowTruck, "TowTruck"},
    {TCars::MonsterTruck, "MonsterTruck"},
    {TCars::Combine, "Combine"},
    {TCars::Trailer, "Trailer"},
    {TCars::Four, "Four"},
    {TCars::BrokenCar, "BrokenCar"},
    {TCars::Tarpaliun, "Tarpaliun"},
    {TCars::SleepCloud, "SleepCloud"},
    {TCars::Grass, "Grass"},
    {TCars::Smog, "Smog"},
    {TCars::Barrier, "Barrier"},
    {TCars::SignBlockade, "SignBlockade"},
});

// The array takes its length and order from kNames, so the ascending order promised by AllTCars
// rests on the entries.
constexpr auto kMembers = [] {
    std::array<TCars, kNames.size()> members{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        members[i] = kNames.entries()[i].value;
    }
    return members;
}();

}  // namespace

std::string ToString(TCars value) {
    return kNames.NameOrNumber(value);
}

std::optional<TCars> ParseTCars(std::string_view name) {
    return kNames.Parse(name);
}

// The span points at a constant that lives as long as the program, so callers may keep it.
std::span<const TCars> AllTCars() {
    return kMembers;
}

}  // namespace InGame
