/*
 * Works out rectangles on demand from the parent's rectangle, the anchors, the pivot and
 * sizeDelta. Only the transform's local position is stored, so a change that moves an anchor
 * reference point would also alter anchored positions. The setters therefore record those
 * positions, apply the change and write them back. Size queries climb through parentRect, which
 * remembers both a found rectangle and a missing one, and may add a rectangle to the parent
 * although it is const.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/ui_part.h"

namespace engine {
namespace {

// Every rectangle at and below `rt` with its anchored position, parents first.
void Collect(RectTransform& rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    // The position is derived from current anchors and sizes, so it has to be recorded before the
    // change is applied.
    out.emplace_back(&rt, rt.anchoredPosition());
    for (Transform* child : rt.transform().children()) {
        // The walk stops at a child without a rectangle, and nothing below that child is recorded.
        if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) {
            Collect(*childRect, out);
        }
    }
}

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform& RectTransform::Require(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) {
        return *rt;
    }
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    if (parent == nullptr) {
        return nullptr;
    }
    if (parent == cachedParent_) {
        auto* cached = static_cast<RectTransform*>(cachedParentRect_.Get());
        // A matching address alone could be a new transform in freed memory, so the cached
        // rectangle must also still sit on this parent.
        if (cached != nullptr && &cached->transform() == parent) {
            return cached;
        }
    }
    GameObject& object = parent->gameObject();
    // World canvases under plain objects ask this at every change of their layout.
    if (noRectParent_.valid() && object.objectId() == noRectParent_ &&
        object.componentsStamp() == noRectStamp_) {
        return nullptr;
    }
    if (auto* rt = object.GetComponent<RectTransform>()) {
        cachedParent_ = parent;
        cachedParentRect_ = rt;
        return rt;
    }
    // An interface component added to the parent just now: its rectangle is made here rather
    // than when it wakes, so that this child is laid out against it from the start.
    const auto parts = object.GetComponents<detail::UiPart>();
    // An empty list passes this test too, so a parent with no interface parts is remembered as
    // having no rectangle.
    if (std::none_of(parts.begin(), parts.end(),
                     [](const detail::UiPart* part) { return part->needsRect(); })) {
        noRectParent_ = object.objectId();
        noRectStamp_ = object.componentsStamp();
        return nullptr;
    }
    RectTransform& rt = Require(object);
    if (auto* canvas = object.GetComponent<Canvas>()) {
        canvas->FitToScreen();
    }
    cachedParent_ = parent;
    cachedParentRect_ = &rt;
    return &rt;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->rect() : Rect();
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // For a parent spanning x -200 to 200, anchors 0 and 0.5 with pivot 0.5 give a fraction of
    // 0.25, so the reference point is at x -100.
    const Vector2 fraction = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Mul(parent.size(), fraction);
}

Rect RectTransform::rect() const {
    // Under a parent 400 wide, anchors 0 to 1 and a sizeDelta of -20 give a width of 380; with
    // pivot 0.5 the rectangle starts at x -190.
    const Vector2 size = Mul(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-Mul(size, pivot_), size};
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 local = AnchorReference() + value;
    // Layout works in x and y only, so the depth is carried over unchanged.
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

template <class Change>
void RectTransform::ChangeKeepingPositions(Change change) {
    // With no children there is just one position to keep, which saves building the list.
    if (transform().children().empty()) {
        const Vector2 anchored = anchoredPosition();
        change();
        SetAnchoredPosition(anchored);
        return;
    }
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    Collect(*this, kept);
    change();
    for (auto& [rt, anchored] : kept) {
        // Each write uses the reference point as it is after the change. Rectangles do not depend
        // on local positions, so restoring one element does not disturb another.
        rt->SetAnchoredPosition(anchored);
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeKeepingPositions([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeKeepingPositions([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Both anchors change in one step, so the subtree is recorded and restored once.
    ChangeKeepingPositions([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    ChangeKeepingPositions([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (transform().children().empty()) {
        // A leaf keeps only its own anchored position, and its size moves no anchor reference:
        // the point is worked out once, without the list of a subtree.
        const Vector2 reference = AnchorReference();
        const Vector2 anchored = Vector2(transform().localPosition()) - reference;
        sizeDelta_ = value;
        const Vector2 local = reference + anchored;
        transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
        return;
    }
    ChangeKeepingPositions([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
    // With anchored position 10, sizeDelta 100 and pivot 0.5, offsetMin is -40 and offsetMax is
    // 60.
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

// Moving one corner keeps the opposite corner where it is.
void RectTransform::SetOffsetMin(Vector2 value) {
    // Moving offsetMin from -40 to -20 with anchored position 10, size 100 and pivot 0.5 gives an
    // offset of 20: the size drops to 80 and the position rises to 20, so offsetMax stays at 60.
    const Vector2 offset = value - offsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition() + Mul(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    // The sign is opposite to SetOffsetMin, because moving the upper-right corner outwards
    // enlarges the rectangle; the pivot then follows by its own fraction of the move.
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchoredPosition() + Mul(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // The anchors' share is taken off first: with a parent 400 wide and anchors 0 to 0.5, a
        // size of 150 needs a delta of -50.
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    // The corners are taken in the pivot's space, then passed through the transform so that its
    // rotation and scale apply.
    return {t.TransformPoint({r.xMin(), r.yMin(), 0.0f}), t.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            t.TransformPoint({r.xMax(), r.yMax(), 0.0f}), t.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

}  // namespace engine
