#include "engine/render/camera_confiner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise convex hull (monotone chain). True when the input already was convex.
bool ConvexHull(std::vector<Vector2> points, std::vector<Vector2>& hull) {
    const size_t original = points.size();
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    hull.clear();
    if (points.size() < 3) {
        hull = points;
        return true;
    }
    hull.resize(2 * points.size());
    size_t k = 0;
    for (const Vector2 p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    for (size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull.size() == original;
}

// The part of a convex counter-clockwise polygon where the centre of a view of half size `half`
// keeps the whole view inside: every edge moved inwards by the view's reach across it.
void Erode(const std::vector<Vector2>& hull, Vector2 half, std::vector<Vector2>& region) {
    region = hull;
    std::vector<Vector2> next;
    const size_t n = hull.size();
    for (size_t i = 0; i < n && !region.empty(); ++i) {
        const Vector2 a = hull[i];
        const Vector2 edge = hull[(i + 1) % n] - a;
        const Vector2 inward = Vector2{-edge.y, edge.x}.normalized();
        const float reach = half.x * std::fabs(inward.x) + half.y * std::fabs(inward.y);
        const float limit = Vector2::Dot(inward, a) + reach;
        auto side = [&](Vector2 p) { return Vector2::Dot(inward, p) - limit; };
        next.clear();
        for (size_t k = 0; k < region.size(); ++k) {
            const Vector2 p = region[k];
            const Vector2 q = region[(k + 1) % region.size()];
            const float sp = side(p);
            const float sq = side(q);
            if (sp >= 0) {
                next.push_back(p);
            }
            if ((sp >= 0) != (sq >= 0)) {
                next.push_back(p + (q - p) * (sp / (sp - sq)));
            }
        }
        region.swap(next);
    }
}

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length2 = ab.sqrMagnitude();
    const float t = length2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// The nearest point of a convex counter-clockwise region (possibly a segment or a point).
Vector2 Nearest(const std::vector<Vector2>& region, Vector2 p) {
    // A region of no area (a segment or a point) has no inside to be in.
    float area = 0.0f;
    for (size_t i = 0; i < region.size(); ++i) {
        area += Cross(Vector2::zero(), region[i], region[(i + 1) % region.size()]);
    }
    bool inside = region.size() >= 3 && area > 1e-8f;
    for (size_t i = 0; i < region.size() && inside; ++i) {
        inside = Cross(region[i], region[(i + 1) % region.size()], p) >= 0;
    }
    if (inside) {
        return p;
    }
    Vector2 best = region.front();
    float bestDistance = INFINITY;
    for (size_t i = 0; i < region.size(); ++i) {
        const Vector2 c = ClosestOnSegment(p, region[i], region[(i + 1) % region.size()]);
        const float d = (c - p).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

}  // namespace

Vector3 CameraConfiner::Confine(Vector3 position, Vector2 halfView) {
    displacement_ = 0.0f;
    const Collider2D* shape = boundingShape_.Get();
    if (shape == nullptr) {
        return position;
    }
    const detail::WorldShape& world = shape->worldShape();
    std::vector<Vector2> outline;
    if (world.kind == detail::WorldShape::Kind::Circle) {
        constexpr int kSides = 32;
        for (int i = 0; i < kSides; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / kSides;
            outline.push_back(world.center + Vector2(static_cast<float>(std::cos(angle)),
                                                     static_cast<float>(std::sin(angle))) *
                                                 world.radius);
        }
    } else {
        outline = world.points;
    }
    if (!ConvexHull(outline, hull_) && !warnedConcave_) {
        warnedConcave_ = true;
        Log::Warning("The camera confiner of '" + gameObject().name() +
                     "' has a concave shape: the camera is kept inside its convex hull");
    }
    if (hull_.empty()) {
        return position;
    }
    Vector2 half = confineScreenEdges_ ? halfView : Vector2::zero();
    Erode(hull_, half, region_);
    if (region_.empty()) {
        // The view is larger than the shape: shrink it on the axis that does not fit (each as little
        // as it needs), then both together if they still do not fit together; the camera is then
        // centred across what is too narrow and confined along the rest.
        auto largestFitting = [this](Vector2 full) {
            float lo = 0.0f;
            float hi = 1.0f;
            for (int i = 0; i < 20; ++i) {
                const float mid = (lo + hi) * 0.5f;
                Erode(hull_, full * mid, region_);
                (region_.empty() ? hi : lo) = mid;
            }
            return lo;
        };
        const float sx = largestFitting({half.x, 0.0f});
        const float sy = largestFitting({0.0f, half.y});
        half = {half.x * sx, half.y * sy};
        Erode(hull_, half, region_);
        if (region_.empty()) {
            half = half * largestFitting(half);
            Erode(hull_, half, region_);
        }
        if (region_.empty()) {
            region_ = hull_;
        }
    }
    const Vector2 from{position.x, position.y};
    const Vector2 to = Nearest(region_, from);
    displacement_ = Vector2::Distance(from, to);
    return {to.x, to.y, position.z};
}

}  // namespace engine
