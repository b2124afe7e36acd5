/*
 * Maps game results to text through a table; a result added to the enum needs its own pair there
 * to get a name.
 */
#include "puzzle/rules/game_over_result.h"

#include "engine/serial/enum_names.h"

namespace InGame {
namespace {
constexpr auto kNames = engine::MakeEnumNames<GameOverResult>(
    {{GameOverResult::None, "None"}, {GameOverResult::Win, "Win"}, {GameOverResult::Lose, "Lose"}});
}  // namespace

std::string ToString(GameOverResult value) {
    return kNames.NameOrNumber(value);
}

}  // namespace InGame
