#pragma once

namespace app {

class ScriptRunner;

// The script steps of the interface and of what a player hears and is sent:
//
// | step                 | what it does                                                        |
// |----------------------|---------------------------------------------------------------------|
// | tap-screen X Y       | a finger taps the screen point (pixels, origin at the bottom left)  |
// | print buttons        | `button NAME X Y LABEL` for every button a player can see and press  |
// |                      | (a tap at its centre reaches it, not a panel over it):               |
// |                      | its object's name, its centre on the screen (whole pixels, for       |
// |                      | tap-screen) and its label; from the top of the screen down, then     |
// |                      | from the left                                                        |
// | print sounds         | `sound GROUP CLIP playing|paused VOLUME [loop] [muted]` for every    |
// |                      | audio source of the audio core that has a clip                       |
// | print notifications  | `notification BADGE FIRE_TIME TITLE` for every local notification    |
// |                      | the phone would now hold, in sending order                          |
void AddInterfaceSteps(ScriptRunner& runner);

}  // namespace app
