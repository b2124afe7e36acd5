#include "puzzle/rules/game_over_result.h"

#include "puzzle/board/enum_names.h"

namespace InGame {
namespace {
constexpr EnumNameTable<GameOverResult, 3> kNames{
    {{GameOverResult::None, "None"}, {GameOverResult::Win, "Win"}, {GameOverResult::Lose, "Lose"}}};
}  // namespace

std::string ToString(GameOverResult value) {
    return NameOf(kNames, value);
}

}  // namespace InGame
