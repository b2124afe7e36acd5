/*
 * Turns a window kind into text through a constant table that pairs each enumerator with its name.
 */
#include "foundation/ui/window_type.h"

#include "engine/serial/enum_names.h"

namespace GUIManager {
namespace {

// Rows are matched by enumerator, and the text repeats its spelling; a kind added to WindowType
// needs its row here to print by name.
constexpr auto kNames = engine::MakeEnumNames<WindowType>({
    {WindowType::Start, "Start"},
    {WindowType::Intro, "Intro"},
    {WindowType::Pause, "Pause"},
    {WindowType::Gameplay, "Gameplay"},
    {WindowType::Win, "Win"},
    {WindowType::Loss, "Loss"},
    {WindowType::MiniGameplay, "MiniGameplay"},
    {WindowType::Currency, "Currency"},
    {WindowType::Fps, "Fps"},
    {WindowType::Load, "Load"},
    {WindowType::ShopWindow, "ShopWindow"},
    {WindowType::PlayerHelper, "PlayerHelper"},
    {WindowType::QuickAction, "QuickAction"},
    {WindowType::PlayerTasks, "PlayerTasks"},
    {WindowType::Settings, "Settings"},
    {WindowType::TopBar, "TopBar"},
    {WindowType::ParcelDelivery, "ParcelDelivery"},
});

}  // namespace

// WindowType::Settings gives "Settings", while a cast 17, which has no row, gives "17".
std::string ToString(WindowType type) {
    return kNames.NameOrNumber(type);
}

}  // namespace GUIManager
