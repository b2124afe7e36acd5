#pragma once

#include "engine/input/gesture_player.h"

namespace engine::test {

class TestWorld;

using Pointer = GesturePointer;

// The harness's gestures: engine/input/gesture_player.h played on a test world, stepping its frames
// with its frame time (the table of frames is there).
class Gestures : public GesturePlayer {
  public:
    explicit Gestures(TestWorld& harness);
};

}  // namespace engine::test
