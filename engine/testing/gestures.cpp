/*
 * Connects the gesture player to a test world, which must outlive it because the callback holds a
 * reference.
 */
#include "engine/testing/gestures.h"

#include "engine/testing/test_world.h"

namespace engine::test {

Gestures::Gestures(TestWorld& harness)
    : GesturePlayer(harness.input(), harness.frameTime(), [&harness](int frames) { harness.Step(frames); }) {}

}  // namespace engine::test
