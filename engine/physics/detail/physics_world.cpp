/*
 * Finds which colliders may touch a point or rectangle, using a uniform grid over their world
 * bounds. Adding and removing only edit the list and raise a version; the next query calls
 * Refresh(), which closes holes and rebuilds the grid if a collider or transform has changed.
 * Candidates are indices into colliders_, in creation order, and are chosen by bounds alone, so
 * the exact shape is still to be tested. Both queries return the same buffer, which the next one
 * overwrites.
 */
#include "engine/physics/detail/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"

namespace engine::detail {
namespace {

// A collider spanning more cells than this is tried by every query instead.
constexpr int kMaxCellsPerCollider = 16;

// Bounds that fail this go into neither the grid nor the oversize list: they would spoil the
// extremes and have no valid cell number.
bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Add(Collider2D* collider) {
    collider->index_ = colliders_.size();
    colliders_.push_back(collider);
    ++version_;
}

void PhysicsWorld::Remove(Collider2D* collider) {
    // A hole, closed at the next query: a scene's colliders leave one by one when it unloads.
    const size_t index = collider->index_;
    // The slot must still hold this collider, so removing one twice does nothing.
    if (index >= colliders_.size() || colliders_[index] != collider) {
        return;
    }
    colliders_[index] = nullptr;
    hasHoles_ = true;
    ++version_;
}

void PhysicsWorld::Refresh() {
    if (hasHoles_) {
        // Erasing keeps creation order but shifts the indices stored in the grid. Remove() also
        // raised version_, so the rebuild below replaces them.
        std::erase(colliders_, nullptr);
        for (size_t i = 0; i < colliders_.size(); ++i) {
            colliders_[i]->index_ = i;
        }
        hasHoles_ = false;
    }
    if (builtVersion_ != version_ || builtTransforms_ != Transform::changeCount()) {
        Rebuild();
    }
}

int PhysicsWorld::CellX(float x) const {
    // Floor rather than a plain cast, which rounds towards zero: -0.5 must become cell -1, outside
    // the grid, and not cell 0.
    return static_cast<int>(std::floor((x - origin_.x) / cellSize_));
}

int PhysicsWorld::CellY(float y) const {
    return static_cast<int>(std::floor((y - origin_.y) / cellSize_));
}

void PhysicsWorld::Rebuild() {
    builtVersion_ = version_;
    builtTransforms_ = Transform::changeCount();
    oversize_.clear();
    cellItems_.clear();
    columns_ = rows_ = 0;

    float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    double extentSum = 0.0;
    size_t placed = 0;
    for (Collider2D* collider : colliders_) {
        collider->BuildWorldShape(collider->transform().localToWorldMatrix(), collider->shape_);
        const Rect& b = collider->shape_.bounds;
        if (!Finite(b)) {
            continue;
        }
        xMin = std::min(xMin, b.xMin());
        yMin = std::min(yMin, b.yMin());
        xMax = std::max(xMax, b.xMax());
        yMax = std::max(yMax, b.yMax());
        extentSum += std::max(b.width, b.height);
        ++placed;
    }
    if (placed == 0) {
        // With no columns or rows, queries skip the grid and do not use cellSize_.
        cellStart_.assign(1, 0);
        return;
    }

    // Cells about as large as a typical collider, and not many more cells than colliders.
    cellSize_ = std::max(static_cast<float>(extentSum / static_cast<double>(placed)), 1e-3f);
    const double maxCells = 4.0 * static_cast<double>(placed) + 64.0;
    // Few colliders spread far apart would need a huge, mostly empty grid. Three of them over 100
    // x 100 units may have 76 cells: size 2 needs 51 x 51, and doubling stops at 16 with 7 x 7.
    while ((std::floor((xMax - xMin) / cellSize_) + 1.0) * (std::floor((yMax - yMin) / cellSize_) + 1.0) >
           maxCells) {
        cellSize_ *= 2.0f;
    }
    origin_ = {xMin, yMin};
    columns_ = CellX(xMax) + 1;
    rows_ = CellY(yMax) + 1;
    // One entry more than there are cells, so that cell c's items run from cellStart_[c] up to
    // cellStart_[c + 1], even for the last cell.
    cellStart_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) + 1, 0);

    auto span = [this](const Rect& b, int& x0, int& y0, int& x1, int& y1) {
        x0 = std::clamp(CellX(b.xMin()), 0, columns_ - 1);
        y0 = std::clamp(CellY(b.yMin()), 0, rows_ - 1);
        x1 = std::clamp(CellX(b.xMax()), 0, columns_ - 1);
        y1 = std::clamp(CellY(b.yMax()), 0, rows_ - 1);
        // A block of 4 x 4 cells still fits; 5 x 4 makes the collider oversize.
        return (x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxCellsPerCollider;
    };
    // Two passes: count per cell, then fill, so that the cells share one array.
    for (Collider2D* collider : colliders_) {
        int x0, y0, x1, y1;
        if (Finite(collider->shape_.bounds) && span(collider->shape_.bounds, x0, y0, x1, y1)) {
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    // Counting one slot ahead lets the running sum below turn counts into starts:
                    // counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
                    ++cellStart_[static_cast<size_t>(y * columns_ + x) + 1];
                }
            }
        }
    }
    for (size_t i = 1; i < cellStart_.size(); ++i) {
        cellStart_[i] += cellStart_[i - 1];
    }
    cellItems_.resize(cellStart_.back());
    // The next free place in each cell; a copy, because cellStart_ must keep the starts.
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    // Going through the colliders by index leaves each cell's items ascending, as the merge in
    // CandidatesAt() requires.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        const Rect& b = colliders_[i]->shape_.bounds;
        if (!Finite(b)) {
            continue;
        }
        int x0, y0, x1, y1;
        if (!span(b, x0, y0, x1, y1)) {
            oversize_.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                cellItems_[fill[static_cast<size_t>(y * columns_ + x)]++] = static_cast<std::uint32_t>(i);
            }
        }
    }
}

const std::vector<std::uint32_t>& PhysicsWorld::CandidatesAt(Vector2 point) {
    Refresh();
    candidates_.clear();
    const int x = columns_ > 0 ? CellX(point.x) : -1;
    const int y = rows_ > 0 ? CellY(point.y) : -1;
    if (x >= 0 && x < columns_ && y >= 0 && y < rows_) {
        const size_t cell = static_cast<size_t>(y * columns_ + x);
        // Both lists are in creation order; merge them.
        const auto first = cellItems_.begin() + cellStart_[cell];
        const auto last = cellItems_.begin() + cellStart_[cell + 1];
        std::merge(first, last, oversize_.begin(), oversize_.end(), std::back_inserter(candidates_));
    } else {
        candidates_ = oversize_;
    }
    return candidates_;
}

const std::vector<std::uint32_t>& PhysicsWorld::CandidatesIn(const Rect& area) {
    Refresh();
    candidates_.clear();
    // A stamp equal to stamp_ marks a collider already taken by this query, so one lying in
    // several cells is listed once without clearing the array each time.
    if (stamps_.size() < colliders_.size()) {
        stamps_.resize(colliders_.size(), 0);
    }
    if (++stamp_ == 0) {  // wrapped: old stamps could look fresh
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    if (columns_ > 0 && rows_ > 0 && Finite(area)) {
        // An area wholly outside the grid leaves x0 above x1 or y0 above y1, and the loops do not
        // run.
        const int x0 = std::max(CellX(area.xMin()), 0);
        const int y0 = std::max(CellY(area.yMin()), 0);
        const int x1 = std::min(CellX(area.xMax()), columns_ - 1);
        const int y1 = std::min(CellY(area.yMax()), rows_ - 1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const size_t cell = static_cast<size_t>(y * columns_ + x);
                for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    const std::uint32_t item = cellItems_[k];
                    if (stamps_[item] != stamp_) {
                        stamps_[item] = stamp_;
                        candidates_.push_back(item);
                    }
                }
            }
        }
    }
    // Oversize colliders are in no cell, so they need no stamp check; sorting then restores
    // creation order, which the walk by cells broke.
    candidates_.insert(candidates_.end(), oversize_.begin(), oversize_.end());
    std::sort(candidates_.begin(), candidates_.end());
    return candidates_;
}

}  // namespace engine::detail
