#pragma once

namespace Zeth {

// What a tappable map object offers the map camera's touch dispatch. The implementer is a component
// on the object that carries the tag "Clickable" and a 2D collider; the camera holds it weakly and
// never calls one whose object is destroyed or going.
class IClickable {
  public:
    // An accepted touch began on the object.
    virtual void OnClick() = 0;
    // A touch ended as a tap on the object (the first tap of a pair).
    virtual void OnReleaseClick() = 0;
    // A touch ended as a tap on the object within the double-tap window of the previous tap.
    virtual void OnDoubleClick() = 0;
    // Every frame while the one-finger touch that began on the object lasts, its first frame included.
    virtual void OnSwipe() = 0;

  protected:
    ~IClickable() = default;
};

}  // namespace Zeth
