#include "puzzle/board/state_tile.h"

#include "puzzle/board/enum_names.h"

namespace InGame {
namespace {

constexpr EnumNameTable<StateTile, 7> kStates{{
    {StateTile::None, "None"},
    {StateTile::Used, "Used"},
    {StateTile::Free, "Free"},
    {StateTile::Block, "Block"},
    {StateTile::Blockade, "Blockade"},
    {StateTile::Rotate, "Rotate"},
    {StateTile::Hide, "Hide"},
}};

constexpr EnumNameTable<TileVisible, 2> kVisible{{{TileVisible::Show, "Show"}, {TileVisible::Hide, "Hide"}}};

}  // namespace

std::string ToString(StateTile value) {
    return NameOf(kStates, value);
}

std::string ToString(TileVisible value) {
    return NameOf(kVisible, value);
}

std::optional<TileVisible> ParseTileVisible(std::string_view name) {
    return MemberNamed(kVisible, name);
}

}  // namespace InGame
