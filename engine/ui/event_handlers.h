#pragma once

#include <string_view>

#include "engine/input/key_code.h"

namespace engine {

struct PointerEventData;

// What an interface component can receive from the event system: a component takes an event by
// deriving from its handler. The event system looks for a handler from the object under the
// pointer upwards and calls the handlers of the first object that has one, if they are enabled on
// an active object.

class PointerDownHandler {
  public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

  protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
  public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

  protected:
    ~PointerUpHandler() = default;
};

// Up over the object that took the press, without a drag taking it over in between.
class PointerClickHandler {
  public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

  protected:
    ~PointerClickHandler() = default;
};

// At the press, on the object that would be dragged: may turn the drag threshold off.
class InitializePotentialDragHandler {
  public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

  protected:
    ~InitializePotentialDragHandler() = default;
};

class BeginDragHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;

  protected:
    ~BeginDragHandler() = default;
};

// Every frame the pointer moves while dragging. An object is dragged only if it has this one.
class DragHandler {
  public:
    virtual void OnDrag(PointerEventData& data) = 0;

  protected:
    ~DragHandler() = default;
};

class EndDragHandler {
  public:
    virtual void OnEndDrag(PointerEventData& data) = 0;

  protected:
    ~EndDragHandler() = default;
};

// The mouse wheel over the object.
class ScrollHandler {
  public:
    virtual void OnScroll(PointerEventData& data) = 0;

  protected:
    ~ScrollHandler() = default;
};

// Becoming and ceasing to be the event system's selected object.
class SelectHandler {
  public:
    virtual void OnSelect() = 0;

  protected:
    ~SelectHandler() = default;
};

class DeselectHandler {
  public:
    virtual void OnDeselect() = 0;

  protected:
    ~DeselectHandler() = default;
};

// Keyboard input while the object is selected: typed text first, then the keys pressed this frame.
class KeyboardHandler {
  public:
    virtual void OnTextInput(std::string_view text) = 0;
    virtual void OnKeyDown(KeyCode key) = 0;

  protected:
    ~KeyboardHandler() = default;
};

}  // namespace engine
