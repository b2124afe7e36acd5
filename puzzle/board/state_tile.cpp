/*
 * Turns cell states and tile visibility into text through two constant tables; only visibility can
 * also be read back from its name.
 */
#include "puzzle/board/state_tile.h"

#include "engine/serial/enum_names.h"

namespace InGame {
namespace {

// Each StateTile member has one entry, and a member added to the enum needs its own here.
constexpr auto kStates = engine::MakeEnumNames<StateTile>({
    {StateTile::None, "None"},
    {StateTile::Used, "Used"},
    {StateTile::Free, "Free"},
    {StateTile::Block, "Block"},
    {StateTile::Blockade, "Blockade"},
    {StateTile::Rotate, "Rotate"},
    {StateTile::Hide, "Hide"},
});

constexpr auto kVisible =
    engine::MakeEnumNames<TileVisible>({{TileVisible::Show, "Show"}, {TileVisible::Hide, "Hide"}});

}  // namespace

std::string ToString(StateTile value) {
    return kStates.NameOrNumber(value);
}

std::string ToString(TileVisible value) {
    return kVisible.NameOrNumber(value);
}

std::optional<TileVisible> ParseTileVisible(std::string_view name) {
    return kVisible.Parse(name);
}

}  // namespace InGame
