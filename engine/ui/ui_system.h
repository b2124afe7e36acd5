#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;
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
    // Live canvases enabled on active objects, in the order they registered: the others draw and
    // take nothing. Valid until the end of the current call.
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
    friend class Canvas;

    // A registered canvas's OnEnable and OnDisable: the frame walks only the enabled ones (a farm
    // holds thousands of price labels switched off).
    void Show(Canvas& canvas);
    void Hide(Canvas& canvas);
    [[nodiscard]] std::vector<Canvas*>::iterator ShownPlace(const Canvas& canvas);
    void BeforeUpdate() override;
    void AppendDraws(DrawList& list) override;

    // What the interface's walk reads besides the canvases' and groups' settings.
    struct FrameStamp {
        std::uint64_t hierarchy = 0;   // World::hierarchyVersion()
        std::uint64_t activation = 0;  // World::activationSerial()
        std::uint64_t changes = 0;     // detail::UiChanges
        std::uint64_t layers = 0;      // SortingLayers::generation()
        const Camera* mainCamera = nullptr;
        bool operator==(const FrameStamp&) const = default;
    };
    [[nodiscard]] static FrameStamp TakeFrameStamp();

    // What the canvases draw, collected at the first pass that asks, and again once what it was
    // collected from changed.
    std::unique_ptr<detail::UiFrame> frame_;
    std::optional<FrameStamp> collected_;

    std::vector<Canvas*> canvases_;  // null: a place left by a canvas gone, closed at the next walk
    bool canvasHoles_ = false;
    std::vector<Canvas*> shown_;  // by registration order
    std::uint64_t lastCanvasSerial_ = 0;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::string typed_;
    Color guiColor_ = Color::white();
};

}  // namespace engine
