/*
 * Places objects in a tree of local position, rotation and scale, and converts points between
 * local and world space along the parent chain. Points, angles and scales are worked out at each
 * call, while the world matrix is cached until Moved marks it stale. A fresh matrix implies fresh
 * ancestors, since computing one brings the parent's up to date; Moved relies on this to stop at a
 * node already stale. SetParent, Detach and JoinAsNewChild keep the parent pointer and the
 * parent's child list in step.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// Turns from x towards y and leaves z as it is: (1, 0) by 90 degrees gives (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 Scale(Vector3 v, Vector3 s) {
    return {v.x * s.x, v.y * s.y, v.z * s.z};
}

// A zero scale has no inverse; the point then maps to 0 on that axis.
Vector3 Unscale(Vector3 v, Vector3 s) {
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset: with position (10, 0), 90 degrees and scale 2, the point
    // (1, 0) becomes (2, 0), (0, 2), then (10, 2).
    const Vector3 inParent = localPosition_ + Rotate(Scale(local, localScale_), localRotation_);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The ancestors are undone first, from the root down, then this node's offset, rotation and
    // scale.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    return Unscale(Rotate(inParent - localPosition_, -localRotation_), localScale_);
}

Affine2D Transform::localToWorldMatrix() const {
    if (worldStale_) {
        const Affine2D local = Affine2D::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        worldStale_ = false;
    }
    return world_;
}

void Transform::Moved() {
    // Further moves before the next matrix read stop here, so the serials count passages from
    // fresh to stale, not moves.
    if (worldStale_) {
        return;
    }
    worldStale_ = true;
    ++placementSerial_;
    if (World* world = World::CurrentOrNull()) {
        ++world->placementSerial_;
    }
    for (Transform* child : children_) {
        child->Moved();
    }
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Assign(localPosition_, parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
    Assign(localRotation_, parent_ != nullptr ? degrees - parent_->rotation() : degrees);
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Requires a transform without a parent: no old link is undone, no cycle is looked for and the
// world is not told.
void Transform::JoinAsNewChild(Transform& parent) {
    parent_ = &parent;
    if (parent.children_.empty()) {
        parent.children_.reserve(4);
    }
    parent.children_.push_back(this);
    ++changeCount_;  // its matrix is still to be worked out, as SetParent's Moved() would leave it
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return true;
    }
    // IsChildOf counts a transform as its own child, so this also refuses parenting to itself.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("Cannot put '" + owner_->name() + "' under '" + parent->gameObject().name() +
                   "': it would become its own ancestor");
        return false;
    }
    // Read before Detach, which clears parent_ and so changes what these return.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent_ != nullptr) {
        if (parent_->children_.empty()) {
            parent_->children_.reserve(4);  // one allocation for most parents rather than three
        }
        parent_->children_.push_back(this);
    }
    // The setters convert through parent_, so the new link must already be in place. Without the
    // flag the local values stay and the world placement follows the new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        localScale_ = parent_ != nullptr ? Unscale(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Needed even after the setters: localScale_ is written directly, and without the flag only
    // the parent has changed.
    Moved();
    ++changeCount_;
    World::Current().OnParentChanged(*owner_);
    return true;
}

void Transform::Detach() {
    if (parent_ != nullptr) {
        // Searched from the back: a hierarchy taken down goes last child first.
        std::vector<Transform*>& siblings = parent_->children_;
        const auto it = std::find(siblings.rbegin(), siblings.rend(), this);
        if (it != siblings.rend()) {
            siblings.erase(std::next(it).base());
        }
        parent_ = nullptr;
        ++changeCount_;
        Moved();
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

Transform* Transform::GetChild(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() == first) {
            if (slash == std::string_view::npos) {
                return child;
            }
            // A dead end does not stop the search: for "a/b" with two children named "a", the
            // second is tried when the first has no "b".
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

size_t Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    const auto from = std::find(siblings.begin(), siblings.end(), this);
    // The list holds at least this transform, so size() - 1 cannot wrap; too large an index means
    // last.
    const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    // From A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        return;
    }
    // Walks in hierarchy order (the interface's drawing order) know it changed.
    if (World* world = World::CurrentOrNull()) {
        ++world->hierarchyVersion_;
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}

}  // namespace engine
