#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "foundation/ui/i_ui_window.h"

namespace GUIManager {

// Base of every window of the farm's screen: a canvas with its ray caster, hidden when created and
// shown or hidden by kind through the GameUIManager.
class UiWindowBase : public engine::Component, public IUiWindow {
  public:
    // Each window hides its canvas before ordinary components wake.
    static constexpr int kExecutionOrder = -100;

    // --- Showing
    void Show(std::function<void()> callback) override { SetVisible(true, std::move(callback)); }
    void Hide(std::function<void()> callback) override { SetVisible(false, std::move(callback)); }
    // The canvas is enabled.
    [[nodiscard]] bool IsVisible() const;
    // Takes or ignores pointer input (the tutorial locks windows with it).
    void RaycasterActive(bool active);

    // Scene data; taken from the window's own object when left empty.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> raycaster;

  protected:
    UiWindowBase() = default;
    void Awake() override;

    virtual void SetVisible(bool visible, std::function<void()> callback) = 0;

    void SetCanvasVisible(bool visible);
    // The canvas, then the window's object.
    void SetGameObjectActive(bool visible);
    void DisableAll();
    // Time scale 0 when pausing, else 1.
    static void SetGamePause(bool pause);
};

}  // namespace GUIManager
