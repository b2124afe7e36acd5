#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/tween/detail/tween_core.h"
#include "engine/tween/tween.h"

namespace engine::detail {

// A point moving at an even speed along a path from where it stands through waypoints.
class PathPlugin final : public TweenPlugin {
  public:
    PathPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               std::function<bool()> alive, std::vector<Vector3> waypoints, PathType type);

    void Startup(bool relative) override;
    void Apply(float eased, int round) override;
    [[nodiscard]] float Distance() const override { return length_; }
    [[nodiscard]] bool TargetAlive() const override { return !alive_ || alive_(); }
    // A path always runs from where the target stands.
    bool FromCurrent(bool /*relative*/) override { return false; }
    void SetWaypointCallback(std::function<void(int)> callback) { onWaypoint_ = std::move(callback); }

  private:
    [[nodiscard]] Vector3 PointAt(float distance) const;

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::function<bool()> alive_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    std::function<void(int)> onWaypoint_;

    std::vector<Vector3> samples_;         // the path as a polyline, from the start
    std::vector<float> sampleDistance_;    // distance along the path at each sample
    std::vector<float> waypointDistance_;  // at the start (0) and at each waypoint
    float length_ = 0.0f;
    Vector3 shiftPerRound_;  // Incremental loops: last point minus first
    int reached_ = -1;       // waypoints reached so far, the start counting as 0
};

}  // namespace engine::detail
