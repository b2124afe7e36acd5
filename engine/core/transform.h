#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/affine2d.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;
namespace detail {
class PhysicsWorld;
}

// Position, rotation about z (degrees, counter-clockwise) and scale of a game object, relative to
// its parent. World values compose the parents' transforms.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }

    // --- Placement
    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 world);
    [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 local) { Assign(localPosition_, local); }
    [[nodiscard]] float rotation() const;  // degrees about z, in the world
    void SetRotation(float degrees);
    [[nodiscard]] float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { Assign(localRotation_, degrees); }
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { Assign(localScale_, scale); }
    [[nodiscard]] Vector3 lossyScale() const;  // product of the scales up to the root
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    // The whole chain up to the root as one placement: TransformPoint for many points at once.
    // Kept until it or an ancestor is placed again.
    [[nodiscard]] Affine2D localToWorldMatrix() const;
    // Grows each time its world placement may have changed since localToWorldMatrix() was last
    // asked (its own placement, an ancestor's, its parent): what was worked out from the matrix
    // still holds while this stays.
    [[nodiscard]] std::uint32_t placementSerial() const { return placementSerial_; }

    // Grows with every change of parent, and with every change to the placement of a transform that
    // places a collider (the collider's own or an ancestor's, as the physics queries last found
    // them), so that the queries' cache of world shapes knows when to refresh. A picture moving
    // under its object's collider (an item's animation) is no change here, and neither is setting
    // a value a transform already has: a camera rig that sets its camera every frame costs nothing.
    [[nodiscard]] static std::uint64_t changeCount() { return changeCount_; }

    // --- Hierarchy
    [[nodiscard]] Transform* parent() const { return parent_; }
    // Keeps the world placement when worldPositionStays. Refuses (false, logged) to make an object
    // its own ancestor. The child joins the parent's scene and takes its active state.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& root();
    [[nodiscard]] size_t childCount() const { return children_.size(); }
    [[nodiscard]] Transform* GetChild(size_t index) const;
    // Children in sibling order. Valid until the hierarchy next changes.
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    // A descendant by name, or a path of names separated by '/'; null when absent.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    [[nodiscard]] size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    friend class World;
    friend class detail::PhysicsWorld;
    void Detach();
    // Joins `parent` as its last child; for a transform just made, with no parent, children or
    // world matrix worked out yet.
    void JoinAsNewChild(Transform& parent);
    template <class T>
    void Assign(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            if (colliderMark_ == colliderMarks_) {
                ++changeCount_;
            }
            Moved();
        }
    }
    // Its world matrix and its descendants' are to be worked out again. A transform whose matrix is
    // stale has stale descendants too, so the walk stops there.
    void Moved();

    static inline std::uint64_t changeCount_ = 0;
    // Each rebuild of the physics queries' cache takes a new mark and puts it on every transform
    // that places a collider; only those transforms' placements count as changes until the next.
    static inline std::uint64_t colliderMarks_ = 1;
    std::uint64_t colliderMark_ = 0;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    float localRotation_ = 0.0f;
    Vector3 localScale_ = Vector3::one();
    mutable Affine2D world_;
    mutable bool worldStale_ = true;
    std::uint32_t placementSerial_ = 0;
};

}  // namespace engine
