#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {
class Collider2D;
}

namespace engine::detail {

// Every collider alive, in creation order, with a uniform grid over their world bounds. The grid is
// rebuilt at the first query after any transform or collider changed; between changes queries
// reuse it. A collider that spans many cells is kept aside and tried by every query.
class PhysicsWorld {
  public:
    [[nodiscard]] static PhysicsWorld& Get();

    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void ShapeChanged() { ++version_; }
    // Brings every collider's world shape and the grid up to date.
    void Refresh();

    // Every collider, once Refresh ran (before, removed ones leave null places).
    [[nodiscard]] const std::vector<Collider2D*>& colliders() const { return colliders_; }
    // Indexes of the colliders whose bounds may hold the point, in creation order; valid until the
    // next query.
    [[nodiscard]] const std::vector<std::uint32_t>& CandidatesAt(Vector2 point);
    // The same for colliders whose bounds may meet the rectangle.
    [[nodiscard]] const std::vector<std::uint32_t>& CandidatesIn(const Rect& area);

  private:
    void Rebuild();
    [[nodiscard]] int CellX(float x) const;
    [[nodiscard]] int CellY(float y) const;

    std::vector<Collider2D*> colliders_;
    bool hasHoles_ = false;  // null places left by removals
    std::uint64_t version_ = 1;
    std::uint64_t builtVersion_ = 0;
    std::uint64_t builtTransforms_ = 0;

    // The grid: cell (x, y) holds cellItems_[cellStart_[y * columns_ + x] ...].
    float cellSize_ = 1.0f;
    Vector2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellItems_;
    std::vector<std::uint32_t> oversize_;
    std::vector<std::uint32_t> candidates_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine::detail
