#pragma once

namespace engine {

class GameObject;
class Component;

// A part of the engine that plugs into the frame (input, tweens, physics, rendering, audio...).
// Register it with World::AddSystem; its hooks run at fixed points of every frame, in the order the
// systems were added. See engine/README.md for the frame order.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;

    // Before Update: feed input.
    virtual void BeforeUpdate() {}
    // After the routines waiting for a frame or for seconds, before LateUpdate: advance tweens.
    virtual void AfterRoutines() {}
    // After LateUpdate: draw.
    virtual void Render() {}
    // Last thing of the frame, after deferred destruction.
    virtual void EndOfFrame() {}

    // An object or component is about to go: its destroy hooks have run, Refs to it still read it.
    // Drop what is bound to it (tweens, colliders, renderers).
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    virtual void OnComponentDestroyed(Component& /*component*/) {}
};

}  // namespace engine
