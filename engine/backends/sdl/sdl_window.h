#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct SdlWindowOptions {
    std::string title = "Hayloft";
    // Pixels; 0: a portrait phone's shape, as tall as fits the display comfortably.
    int width = 0;
    int height = 0;
};

// The game's desktop window and its renderer (accelerated with vertical sync where the system has
// it, else SDL's software renderer). Resizable; its size in pixels is the game's screen.
class SdlWindow {
  public:
    // Null, with SDL's reason in `error`, when no window can be opened (no display, say).
    [[nodiscard]] static std::unique_ptr<SdlWindow> Create(const SdlWindowOptions& options,
                                                           std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

    // --- Frame pacing
    // Whether presenting a frame waits for the display's refresh. False, with SDL's reason in
    // `error`, when the renderer cannot change it (the software renderer never waits).
    [[nodiscard]] bool SetVSync(bool on, std::string* error = nullptr);
    // Frames a second of the display the window is on; 0 when the system does not say.
    [[nodiscard]] int refreshRate() const;

  private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace engine
