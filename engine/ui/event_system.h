#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class GameObject;

// Sends the pointer's presses, releases, clicks, drags and wheel to the interface, as a component
// that lives with its scene. One in a scene is enough; without one the interface takes no input and
// the pointer is never over it.
//
// At the input step of every frame (after the input system) it follows each finger, or, while no
// finger is down, the mouse when one is present or its left button is used. Frame by frame:
//
// | frame               | what is sent                                                      |
// |---------------------|-------------------------------------------------------------------|
// | down                | selection cleared unless the press lands on the selected object;  |
// |                     | OnPointerDown to the first handler from the hit object upwards;   |
// |                     | OnInitializePotentialDrag to the first drag handler                |
// | moved, held         | past the drag threshold: OnBeginDrag, then OnDrag every move; the  |
// |                     | pressed object, if it is not the dragged one, gets OnPointerUp and |
// |                     | loses its click                                                    |
// | up                  | OnPointerUp to the pressed object; OnPointerClick to it if the     |
// |                     | pointer is still over it and no drag took over; OnEndDrag          |
// | canceled (a finger) | as up, without the click                                           |
// | wheel (the mouse)   | OnScroll to the first scroll handler under the pointer             |
//
// A finger's data stays for the frame it ends in, so that the pointer-over test still answers for
// it, and goes in the next. The selected object receives typed text and key presses.
class EventSystem final : public Component {
  public:
    // The running world's event system, or null.
    [[nodiscard]] static EventSystem* current();

    // --- Selection
    [[nodiscard]] GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object (OnDeselect), then selects the new one (OnSelect); null clears it.
    void SetSelectedGameObject(GameObject* object);

    // --- The pointer over the interface
    // The mouse pointer is over an element that takes raycasts.
    [[nodiscard]] bool IsPointerOverGameObject() const;
    // That pointer (a finger id, or -1 for the mouse) is over one.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId) const;
    // Every element under the screen point, topmost first.
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The data of a pointer being followed, or null. Valid until the next input step.
    [[nodiscard]] const PointerEventData* GetPointerData(int pointerId) const;

    // --- Settings
    [[nodiscard]] int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  private:
    friend class UiSystem;

    void Awake() override;
    void OnDisable() override;

    // One frame of input; `typed` is the text typed since the last one.
    void Process(std::string_view typed);
    void ProcessPointers();
    void ProcessTouches();
    void ProcessMouse();
    void ProcessKeyboard(std::string_view typed);
    void Raycast(PointerEventData& data) const;
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void Drag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* pressed);
    // Ends presses and drags of every pointer (the event system is going or a pointer vanished).
    void CancelAll();

    Ref<GameObject> selected_;
    std::map<int, PointerEventData> pointers_;
    std::vector<int> endedPointers_;  // dropped at the next input step
    int dragThreshold_ = 10;          // pixels; default 10
    bool selecting_ = false;
    bool processing_ = false;  // inside Process
};

}  // namespace engine
