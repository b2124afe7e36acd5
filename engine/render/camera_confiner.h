#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_2d.h"

namespace engine {

// Beside a VirtualCamera: keeps the camera's view (or, without confineScreenEdges, its centre)
// inside a bounding shape, a box, polygon or circle collider (enabled or not; it is only read). The
// camera moves the least distance that does it; when the view is larger than the shape allows, it
// is centred as well as the shape lets it. A concave polygon confines as its convex hull does.
//
// How far it moved the camera at the last rendering step is kept for the game to read.
class CameraConfiner final : public Component {
  public:
    [[nodiscard]] Collider2D* boundingShape() const { return boundingShape_.Get(); }
    void SetBoundingShape(Collider2D* shape) { boundingShape_ = shape; }
    [[nodiscard]] bool confineScreenEdges() const { return confineScreenEdges_; }
    void SetConfineScreenEdges(bool value) { confineScreenEdges_ = value; }

    // World units the camera was moved at the last rendering step; 0 without a shape.
    [[nodiscard]] float GetCameraDisplacementDistance() const { return displacement_; }
    [[nodiscard]] bool CameraWasDisplaced() const { return displacement_ > 0.0f; }

    // The nearest place for a camera at `position` whose view has the half size `halfView`; also
    // records the displacement.
    Vector3 Confine(Vector3 position, Vector2 halfView);

  private:
    Ref<Collider2D> boundingShape_;
    bool confineScreenEdges_ = true;
    float displacement_ = 0.0f;
    bool warnedConcave_ = false;
    std::vector<Vector2> hull_;
    std::vector<Vector2> region_;
};

}  // namespace engine
