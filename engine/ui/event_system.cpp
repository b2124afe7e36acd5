/*
 * Turns the frame's input state into calls on interface handlers. Process runs the pointers first
 * and then the keyboard; for a pointer, the data kept in pointers_ is moved, Raycast finds what
 * lies beneath, and Press, Drag and Release work from that data, so the raycast has to come before
 * them. Press chooses the objects that later steps address, and Release clears them again.
 * Handlers may change the selection or disable this component in the middle of a frame, which the
 * selecting_ and processing_ flags guard against.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "engine/ui/detail/execute_events.h"
#include "engine/ui/detail/ui_walk.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kDoubleClickTime = 0.3f;  // s, unscaled: the longest gap within a double click

}  // namespace

EventSystem* EventSystem::current() {
    return UiSystem::Current().currentEventSystem();
}

void EventSystem::Awake() {
    UiSystem::Current().Register(*this);
}

void EventSystem::OnDisable() {
    // A handler that switches the event system off mid-frame: the pointers are let go once the
    // frame's events are through.
    if (processing_) {
        // CancelAll would empty pointers_ while Press, Drag or Release still holds a reference
        // into it. Process calls OnDisable again once the flag is down.
        return;
    }
    CancelAll();
    SetSelectedGameObject(nullptr);
}

// [SECTION] Selection

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // OnDeselect and OnSelect may call back in here; the nested request is logged and dropped,
    // even for the same object.
    if (selecting_) {
        Log::Error("Attempting to select '" + (object != nullptr ? object->name() : std::string("nothing")) +
                   "' while already selecting an object");
        return;
    }
    if (object == selected_.Get()) {
        return;
    }
    selecting_ = true;
    detail::Execute<DeselectHandler>(selected_.Get(), [](DeselectHandler& h) { h.OnDeselect(); });
    // Changed between the two calls, so OnDeselect still finds the old object selected and
    // OnSelect finds the new one.
    selected_ = object;
    detail::Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    // Compares the nearest select handler from the pressed object upwards, so a press on a child
    // of the selected object can keep the selection. Nothing new is selected here.
    if (detail::FindHandler<SelectHandler>(pressed) != selected_.Get()) {
        SetSelectedGameObject(nullptr);
    }
}

// [SECTION] Pointer queries

bool EventSystem::IsPointerOverGameObject() const {
    return IsPointerOverGameObject(PointerEventData::kMousePointerId);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data != nullptr && static_cast<bool>(data->pointerEnter);
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? &it->second : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    // The interface is collected anew for each call, so hits follow changes that handlers made
    // earlier in the frame.
    const auto canvases = UiSystem::Current().canvases();
    return detail::RaycastUi(detail::CollectUi(canvases), screenPoint);
}

void EventSystem::Raycast(PointerEventData& data) const {
    const auto hits = RaycastAll(data.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
}

// [SECTION] The frame

void EventSystem::Process(std::string_view typed) {
    processing_ = true;
    // Pointers go first, so a press that clears the selection also keeps this frame's text from
    // the object that lost it.
    ProcessPointers();
    ProcessKeyboard(typed);
    processing_ = false;
    if (!isActiveAndEnabled()) {
        OnDisable();
    }
}

void EventSystem::ProcessPointers() {
    // Must precede the test for fingers: an ended finger's entry would count as one and hold the
    // mouse back for another frame.
    for (int id : endedPointers_) {
        pointers_.erase(id);
    }
    endedPointers_.clear();
    // Entries are counted too, so a finger that vanished without a last touch still reaches the
    // cleanup in ProcessTouches.
    const bool fingers =
        Input::touchCount() > 0 || std::any_of(pointers_.begin(), pointers_.end(), [](const auto& p) {
            return p.first != PointerEventData::kMousePointerId;
        });
    if (fingers) {
        if (auto mouse = pointers_.find(PointerEventData::kMousePointerId); mouse != pointers_.end()) {
            if (mouse->second.pressed) {
                Release(mouse->second, true);
            }
            pointers_.erase(mouse);
        }
        ProcessTouches();
    } else if (Input::mousePresent() || Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) ||
               Input::GetMouseButtonUp(0)) {
        ProcessMouse();
    } else {
        pointers_.erase(PointerEventData::kMousePointerId);
    }
}

void EventSystem::ProcessTouches() {
    std::vector<int> present;
    for (const Touch& touch : Input::touches()) {
        present.push_back(touch.fingerId);
        auto [it, added] = pointers_.try_emplace(touch.fingerId);
        PointerEventData& data = it->second;
        if (added) {
            data.pointerId = touch.fingerId;
            data.position = touch.position;
        }
        data.delta = touch.position - data.position;
        data.position = touch.position;
        data.scrollDelta = Vector2::zero();
        Raycast(data);
        if (touch.phase == TouchPhase::Began) {
            Press(data);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(data, touch.phase == TouchPhase::Canceled);
            endedPointers_.push_back(touch.fingerId);
        } else {
            Drag(data);
        }
    }
    // A finger that vanished without ending.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // Fingers that ended this frame are in `present` and survive this loop; the mouse's entry
        // was removed before the call.
        if (std::find(present.begin(), present.end(), it->first) == present.end()) {
            if (it->second.pressed) {
                Release(it->second, true);
            }
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::ProcessMouse() {
    auto [it, added] = pointers_.try_emplace(PointerEventData::kMousePointerId);
    PointerEventData& data = it->second;
    const Vector2 position(Input::mousePosition());
    data.delta = added ? Vector2::zero() : position - data.position;
    data.position = position;
    data.scrollDelta = Input::mouseScrollDelta();
    Raycast(data);
    // Down and up are tested separately, so a button pressed and let go within one frame sends
    // both.
    if (Input::GetMouseButtonDown(0)) {
        Press(data);
    }
    if (Input::GetMouseButtonUp(0)) {
        Release(data, false);
    } else {
        Drag(data);
    }
    if (data.IsScrolling()) {
        detail::ExecuteHierarchy<ScrollHandler>(data.pointerEnter.Get(),
                                                [&](ScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::ProcessKeyboard(std::string_view typed) {
    GameObject* selected = selected_.Get();
    if (selected == nullptr) {
        return;
    }
    if (!typed.empty()) {
        detail::Execute<KeyboardHandler>(selected, [&](KeyboardHandler& h) { h.OnTextInput(typed); });
    }
    // The selection is read again for each key, since a handler may move it; the remaining keys
    // then go to the new object. Keys are sent in enum order, not in the order pressed.
    for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k) {
        const auto key = static_cast<KeyCode>(k);
        if (Input::GetKeyDown(key)) {
            detail::Execute<KeyboardHandler>(selected_.Get(), [&](KeyboardHandler& h) { h.OnKeyDown(key); });
        }
    }
}

// [SECTION] Presses and drags

void EventSystem::Press(PointerEventData& data) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // Before OnPointerDown, so a handler that selects its object there isn't undone.
    DeselectIfSelectionChanged(over);

    GameObject* pressed = detail::ExecuteHierarchy<PointerDownHandler>(
        over, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that takes clicks but no presses is remembered too, or Release would have nothing
    // to match its click against.
    if (pressed == nullptr) {
        pressed = detail::FindHandler<PointerClickHandler>(over);
    }
    const float now = Time::unscaledTime();
    // Counted from press to press: presses on one object at 1.0, 1.2 and 1.6 s give 1, 2 and 1, as
    // the last gap of 0.4 s is too long.
    data.clickCount =
        pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickTime
            ? data.clickCount + 1
            : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = detail::FindHandler<DragHandler>(over);
    detail::Execute<InitializePotentialDragHandler>(
        data.pointerDrag.Get(),
        [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.Get();
    if (!data.pressed || dragged == nullptr || !data.IsPointerMoving()) {
        return;
    }
    if (!data.dragging) {
        const float threshold = static_cast<float>(dragThreshold_);
        // Both sides are squared: with 10 pixels, a move of (6, 7) gives 85 and waits, while (6,
        // 8) gives 100 and starts the drag.
        if (data.useDragThreshold &&
            (data.pressPosition - data.position).sqrMagnitude() < threshold * threshold) {
            return;
        }
        detail::Execute<BeginDragHandler>(dragged, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // The drag takes the press over: the pressed object is let go and gets no click.
    if (GameObject* pressed = data.pointerPress.Get(); pressed != dragged) {
        detail::Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    detail::Execute<DragHandler>(data.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool canceled) {
    GameObject* pressed = data.pointerPress.Get();
    detail::Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickTarget =
        detail::FindHandler<PointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    // The click needs the nearest click handler under the pointer to be the pressed object itself;
    // a parent's handler doesn't count when a child took the press.
    if (!canceled && pressed != nullptr && pressed == clickTarget && data.eligibleForClick) {
        detail::Execute<PointerClickHandler>(pressed,
                                             [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        detail::Execute<EndDragHandler>(data.pointerDrag.Get(),
                                        [&](EndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Saved before the reset for the next click count; it is null after a drag took the press
    // over.
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
    data.pressed = false;
}

void EventSystem::CancelAll() {
    for (auto& [id, data] : pointers_) {
        if (data.pressed) {
            Release(data, true);
        }
    }
    pointers_.clear();
    endedPointers_.clear();
}

}  // namespace engine
