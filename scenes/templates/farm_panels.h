#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace GUIManager {
class SettingsWindow;
}

namespace MetaWorld {
class WorldArea;
}

namespace scenes {

// The farm's panels of buttons, laid out on a 1080 x 1920 reference screen. Every button plays the
// click sound and carries its label as a child text.

// The settings window's content: the music and sounds volumes (sliders) and switches, a graphics
// panel with the frame-rate and vertical-sync choices (opened by its button, with its own sound
// each time it opens), and the close button, which hides the window.
void BuildSettingsContent(GUIManager::SettingsWindow& window);

// The testers' debug panel under `parent`, hidden: the fifteen buttons of the debug menu, the
// button that deletes the last touched item, one that creates a chest in the middle of the screen
// and one that reveals the first of `regions` with its locks paid. It plays its sound each time it
// opens. Returns the panel.
engine::GameObject& BuildDebugPanel(engine::GameObject& parent,
                                    const std::vector<MetaWorld::WorldArea*>& regions);

}  // namespace scenes
