#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class EventSystem;
namespace detail {
struct UiFrame;
}

// The world's interface: it keeps the canvases and event systems, fits the screen-space canvases
// to the screen and runs the current event system at the input step (after the input system, so
// that a touch reaches the interface before any Update asks whether it is over it), and draws the
// canvases through the render system: overlays in its screen pass, after the world, and camera and
// world-space canvases among the sprites of their cameras' passes.
class UiSystem final : public EngineSystem, public DrawSource {
  public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The current world's interface system, added to the world on first use.
    [[nodiscard]] static UiSystem& Current();

    // --- Registries (destroyed canvases and event systems drop out; a canvas leaves as it goes, in
    // constant time)
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(EventSystem& eventSystem);
    // Live canvases in the order they registered. Valid until the end of the current call.
    [[nodiscard]] std::vector<Canvas*> canvases();
    // The first live event system that is enabled on an active object, or null.
    [[nodiscard]] EventSystem* currentEventSystem();

    // --- Text typed on a keyboard (the desktop backend or the harness); the selected input field
    // receives it at the next input step.
    void TypeText(std::string_view text) { typed_ += text; }

    // --- The tint of immediate-mode drawing (GUI::color)
    [[nodiscard]] Color guiColor() const { return guiColor_; }
    void SetGuiColor(Color color) { guiColor_ = color; }

  private:
    void BeforeUpdate() override;
    void AppendDraws(DrawList& list) override;

    // What the canvases draw this frame, collected at the first pass that asks.
    std::unique_ptr<detail::UiFrame> frame_;
    int frameNumber_ = -1;

    std::vector<Canvas*> canvases_;  // null: a place left by a canvas gone, closed at the next walk
    bool canvasHoles_ = false;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::string typed_;
    Color guiColor_ = Color::white();
};

}  // namespace engine
