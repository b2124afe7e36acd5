/*
 * Gives scripts a finger on the screen and text reports of what a player can press, hear and be
 * notified of. AddInterfaceSteps registers it all with the runner: the tap goes to the runner's
 * gestures, while each print topic reads the engine's present state and writes one line per item
 * to the stream it is given. The topics change nothing in the game and run no frames themselves.
 */
#include "app/interface_steps.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

#include "app/screen_buttons.h"
#include "app/script_runner.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/platform/date_text.h"
#include "engine/services/local_notifications.h"
#include "engine/services/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/audio/stream_group.h"
#include "foundation/audio/stream_group_management.h"

namespace app {
namespace {

bool PrintButtons(std::ostream& out, std::string&) {
    for (const ScreenButtons::Reachable& found : ScreenButtons::Find()) {
        // The label is looked up among the button's children. A button without a text still gets
        // its line, ending in an empty label.
        const auto* text = found.button->gameObject().GetComponentInChildren<engine::Text>();
        out << "button " << found.button->gameObject().name() << ' ' << std::lround(found.screen.x) << ' '
            << std::lround(found.screen.y) << ' ' << (text != nullptr ? text->text() : std::string()) << '\n';
    }
    return true;
}

bool PrintSounds(std::ostream& out, std::string&) {
    for (const Audio::StreamGroup group : Audio::kAllStreamGroups) {
        for (const engine::AudioSource* source :
             Audio::StreamGroupManagement::GetStreamContainer(group, false)) {
            // A source without a clip has no name to print, and the line below dereferences both
            // pointers.
            if (source == nullptr || source->clip() == nullptr) {
                continue;
            }
            // Fixed notation and precision stick to a stream, so the volume is formatted in one of
            // its own and the caller's stream keeps its settings. A volume of 0.5 prints as 0.50.
            std::ostringstream volume;
            volume << std::fixed << std::setprecision(2) << source->volume();
            out << "sound " << Audio::StreamGroupName(group) << ' ' << source->clip()->name() << ' '
                << (source->isPlaying() ? "playing" : "stopped") << ' ' << volume.str()
                << (source->loop() ? " loop" : "") << (source->mute() ? " muted" : "") << '\n';
        }
    }
    return true;
}

bool PrintNotifications(std::ostream& out, std::string& error) {
    // The cast is made on the address, so another kind of service gives null and an error message
    // instead of an exception.
    const auto* desktop = dynamic_cast<const engine::DesktopLocalNotifications*>(
        &engine::PlatformServices::Current().notifications());
    if (desktop == nullptr) {
        error = "the notifications are not the desktop's, which keeps what it is sent";
        return false;
    }
    for (const engine::DesktopLocalNotifications::Sent& sent : desktop->pending()) {
        out << "notification " << sent.notification.number << ' '
            << engine::DateText::Format(sent.notification.fireTime) << ' ' << sent.notification.title << '\n';
    }
    return true;
}

}  // namespace

void AddInterfaceSteps(ScriptRunner& runner) {
    runner.SetStep("tap-screen", [&runner](ScriptRunner::Args args, std::string& error) {
        float p[2];
        // p is read only after the parse succeeded; otherwise the step fails with the usage text
        // passed here.
        if (!ScriptRunner::ParseNumbers(args, p, "tap-screen X Y", error)) {
            return false;
        }
        runner.gestures().Tap({p[0], p[1]});
        return true;
    });
    runner.SetPrintTopic("buttons", PrintButtons);
    runner.SetPrintTopic("sounds", PrintSounds);
    runner.SetPrintTopic("notifications", PrintNotifications);
}

}  // namespace app
