/*
 * Gives each sound role a random name from its own constant list in the header, so callers need
 * not spell out clip names. Each list holds a single name, so a role returns the same name on
 * every call; a name added to a list brings variation without a change to the callers.
 */
#include "foundation/audio/sounds_sfx.h"

#include "foundation/kit/y_extensions.h"

namespace Audio {

using Zeth::YExtensions;

std::string SoundsSfx::ButtonClick() {
    return YExtensions::RandomOne(ButtonClickClips);
}
std::string SoundsSfx::FlySeed() {
    return YExtensions::RandomOne(FlySeedClips);
}
std::string SoundsSfx::FlyCurrencySourceToUI() {
    return YExtensions::RandomOne(FlyCurrencySourceToUIClips);
}
std::string SoundsSfx::TaskReceive() {
    return YExtensions::RandomOne(TaskReceiveClips);
}
std::string SoundsSfx::TaskComplete() {
    return YExtensions::RandomOne(TaskCompleteClips);
}
std::string SoundsSfx::InGameComplete() {
    return YExtensions::RandomOne(InGameCompleteClips);
}
std::string SoundsSfx::InGameArrow() {
    return YExtensions::RandomOne(InGameArrowClips);
}
std::string SoundsSfx::InGameShowMap() {
    return YExtensions::RandomOne(InGameShowMapClips);
}
std::string SoundsSfx::UICardShow() {
    return YExtensions::RandomOne(UICardShowClips);
}
std::string SoundsSfx::InGameCarDirectionSwitch() {
    return YExtensions::RandomOne(InGameCarDirectionSwitchClips);
}

}  // namespace Audio
