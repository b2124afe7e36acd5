#pragma once

namespace engine {

class InputSystem;

// A source of input events: the desktop backend's window, for instance. The input system polls it
// once a frame, at its input step, and the backend passes on what happened since the last poll
// through the system's feeding operations (TouchDown, MouseMove, KeyDown...).
class InputBackend {
  public:
    virtual ~InputBackend() = default;
    virtual void Poll(InputSystem& input) = 0;
};

}  // namespace engine
