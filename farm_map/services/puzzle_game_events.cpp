/*
 * Turns a panel value into its name through a compile-time table, falling back to a question mark.
 */
#include "farm_map/services/puzzle_game_events.h"

#include "engine/serial/enum_names.h"

namespace MetaWorld::Services {
namespace {

constexpr auto kNames = engine::MakeEnumNames<PanelsNames>({
    {PanelsNames::None, "None"},
    {PanelsNames::Win, "Win"},
    {PanelsNames::Lose, "Lose"},
    {PanelsNames::Settings, "Settings"},
    {PanelsNames::Boosters, "Boosters"},
    {PanelsNames::Tasks, "Tasks"},
    {PanelsNames::PreviewTask, "PreviewTask"},
});

}  // namespace

// The names are string literals, which is why data() can serve as a C string.
const char* ToString(PanelsNames value) {
    return kNames.NameOr(value, "?").data();
}

}  // namespace MetaWorld::Services
