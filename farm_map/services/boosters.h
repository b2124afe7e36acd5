#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/serial/enum_names.h"

namespace MetaWorld::Services {

// The puzzle's boosters. The puzzle reads its stock of each from the integer preference "Booster_"
// followed by the member's name.
enum class Boosters : std::int32_t { None = 0, TowTruck = 1, MonsterTruck = 2, Combine = 3, Four = 4 };

inline constexpr auto kBoostersNames = engine::MakeEnumNames<Boosters>({
    {Boosters::None, "None"},
    {Boosters::TowTruck, "TowTruck"},
    {Boosters::MonsterTruck, "MonsterTruck"},
    {Boosters::Combine, "Combine"},
    {Boosters::Four, "Four"},
});

// The member's name; "None" outside the enumeration.
[[nodiscard]] constexpr std::string_view ToString(Boosters booster) {
    return kBoostersNames.NameOr(booster, "None");
}

// The member of that name; none for a name that is no member.
[[nodiscard]] constexpr std::optional<Boosters> ParseBoosters(std::string_view name) {
    for (const Boosters booster :
         {Boosters::None, Boosters::TowTruck, Boosters::MonsterTruck, Boosters::Combine, Boosters::Four}) {
        if (ToString(booster) == name) {
            return booster;
        }
    }
    return std::nullopt;
}

}  // namespace MetaWorld::Services
