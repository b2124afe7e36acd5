#pragma once

#include <cstdint>
#include <string_view>

namespace MetaWorld::Services {

// The puzzle's boosters. The puzzle reads its stock of each from the integer preference "Booster_"
// followed by the member's name.
enum class Boosters : std::int32_t { None = 0, TowTruck = 1, MonsterTruck = 2, Combine = 3, Four = 4 };

[[nodiscard]] constexpr std::string_view ToString(Boosters booster) {
    switch (booster) {
        case Boosters::None:
            return "None";
        case Boosters::TowTruck:
            return "TowTruck";
        case Boosters::MonsterTruck:
            return "MonsterTruck";
        case Boosters::Combine:
            return "Combine";
        case Boosters::Four:
            return "Four";
    }
    return "None";
}

}  // namespace MetaWorld::Services
