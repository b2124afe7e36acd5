/*
 * Moves a target along a path by distance, so that unevenly spaced waypoints do not change its
 * speed. Startup turns the start and waypoints into a polyline with a running distance at each
 * sample; Apply turns the eased share into a distance, which PointAt looks up. Apply and Distance
 * depend on those tables, so Startup must run first. Apply also remembers the last waypoint
 * reached, to report changes.
 */
#include "engine/tween/detail/path_plugin.h"

#include <algorithm>
#include <utility>

namespace engine::detail {
namespace {

// Samples per segment of a smooth path; enough for an even speed at the sizes of the game's paths.
constexpr int kCurveSamples = 16;

// The uniform Catmull-Rom point between p1 and p2 at s in 0..1.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float s) {
    // The curve passes through p1 at s = 0 and p2 at s = 1; p0 and p3 only shape its direction
    // there.
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}

}  // namespace

PathPlugin::PathPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       std::function<bool()> alive, std::vector<Vector3> waypoints, PathType type)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      alive_(std::move(alive)),
      waypoints_(std::move(waypoints)),
      type_(type) {}

void PathPlugin::Startup(bool relative) {
    const Vector3 start = getter_();
    std::vector<Vector3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(start);
    for (const Vector3& w : waypoints_) {
        // Relative waypoints are each offset from the start, not from the one before: from x = 1,
        // offsets 2 and 3 give x = 3 and 4.
        points.push_back(relative ? start + w : w);
    }
    shiftPerRound_ = points.back() - points.front();

    samples_.clear();
    waypointDistance_.assign(1, 0.0f);
    samples_.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (type_ == PathType::Linear) {
            samples_.push_back(points[i + 1]);
        } else {
            // The ends repeat their point, so the curve leaves and arrives along its first and last segments.
            const Vector3 p0 = i == 0 ? points[i] : points[i - 1];
            const Vector3 p3 = i + 2 < points.size() ? points[i + 2] : points[i + 1];
            // Begins at 1 because the point at s = 0 is already there as the previous segment's
            // end.
            for (int k = 1; k <= kCurveSamples; ++k) {
                samples_.push_back(CatmullRom(p0, points[i], points[i + 1], p3,
                                              static_cast<float>(k) / static_cast<float>(kCurveSamples)));
            }
        }
        waypointDistance_.push_back(0.0f);  // filled below
    }
    sampleDistance_.assign(samples_.size(), 0.0f);
    for (size_t i = 1; i < samples_.size(); ++i) {
        sampleDistance_[i] = sampleDistance_[i - 1] + Vector3::Distance(samples_[i - 1], samples_[i]);
    }
    const size_t perSegment = type_ == PathType::Linear ? 1 : kCurveSamples;
    for (size_t w = 1; w < waypointDistance_.size(); ++w) {
        // Waypoint 2 is sample 32 on a smooth path and sample 2 on a linear one.
        waypointDistance_[w] = sampleDistance_[w * perSegment];
    }
    length_ = sampleDistance_.back();
    // Below the start's index 0, so the first Apply reports the start too.
    reached_ = -1;
}

Vector3 PathPlugin::PointAt(float distance) const {
    if (samples_.size() == 1 || distance <= 0.0f) {
        return samples_.front();
    }
    if (distance >= length_) {
        return samples_.back();
    }
    // Finds the first sample beyond the distance. With samples at 0, 2 and 5, distance 3 gives i =
    // 2 and a third of the way from 2 to 5. The returns above keep i within the table.
    const auto next = std::upper_bound(sampleDistance_.begin(), sampleDistance_.end(), distance);
    const size_t i = static_cast<size_t>(next - sampleDistance_.begin());
    const float span = sampleDistance_[i] - sampleDistance_[i - 1];
    const float s = span > 0.0f ? (distance - sampleDistance_[i - 1]) / span : 1.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * s;
}

void PathPlugin::Apply(float eased, int round) {
    // An ease that overshoots is held at the path's ends.
    const float distance = std::clamp(eased, 0.0f, 1.0f) * length_;
    setter_(PointAt(distance) + shiftPerRound_ * static_cast<float>(round));

    const auto upTo = std::upper_bound(waypointDistance_.begin() + 1, waypointDistance_.end(), distance);
    const int reached = static_cast<int>(upTo - (waypointDistance_.begin() + 1));
    if (reached == reached_) {
        return;
    }
    // Going forward reports each waypoint passed, so a jump from 0 to 2 reports 1 and 2; going
    // back reports only the one now reached.
    const int from = reached > reached_ ? reached_ + 1 : reached;
    reached_ = reached;
    // The owner is tested before each call because the previous callback may have killed the
    // tween.
    for (int index = from; index <= reached && onWaypoint_ && OwnerAlive(); ++index) {
        onWaypoint_(index);
    }
}

}  // namespace engine::detail
