#pragma once

#include <cstdint>
#include <string>

namespace InGame {

// The result stored by the last GameController::GameOver.
enum class GameOverResult : std::int32_t { None = 0, Win = 1, Lose = 2 };

[[nodiscard]] std::string ToString(GameOverResult value);

}  // namespace InGame
