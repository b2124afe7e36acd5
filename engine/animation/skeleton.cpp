/*
 * Turns a pose, held as offsets from each bone's setup, into local transform values. Bind must run
 * first, since it fills in the objects and setups that Write needs. A frame then goes BeginPose,
 * changes through pose() with a MarkPosed for each property, and EndPose. Two bit masks per bone,
 * `posed` and `written`, decide which properties reach the transform.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

constexpr std::uint8_t Bit(BoneProperty property) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(property));
}

}  // namespace

// `data_` is declared before the other members and so is initialised first; they must read from
// it, as `data` has been moved from.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), skin_(data_->defaultSkin()), bones_(data_->bones().size()) {}

bool Skeleton::SetSkin(std::string_view name) {
    if (!data_->HasSkin(name)) {
        return false;
    }
    skin_ = std::string(name);
    return true;
}

void Skeleton::Bind(GameObject& owner) {
    if (bound_) {
        return;
    }
    // Set before the search, so a bone whose object is not found now is not looked for again
    // later.
    bound_ = true;
    const std::vector<std::string>& names = data_->bones();
    for (size_t i = 0; i < names.size(); ++i) {
        Transform* transform = names[i] == "root" ? &owner.transform() : owner.transform().Find(names[i]);
        if (transform == nullptr) {
            continue;
        }
        Bone& bone = bones_[i];
        bone.object = &transform->gameObject();
        bone.setup = {transform->localPosition(), transform->localRotation(), transform->localScale()};
    }
}

GameObject* Skeleton::BoneObject(int bone) const {
    return bone >= 0 && static_cast<size_t>(bone) < bones_.size()
               ? bones_[static_cast<size_t>(bone)].object.Get()
               : nullptr;
}

void Skeleton::SetToSetupPose() {
    for (Bone& bone : bones_) {
        bone.pose = Pose{};
        Write(bone, bone.written);
        // With the mask cleared, the next EndPose does not write these setup values a second time.
        bone.written = 0;
    }
}

void Skeleton::BeginPose() {
    for (Bone& bone : bones_) {
        bone.pose = Pose{};
        bone.posed = 0;
    }
}

void Skeleton::MarkPosed(int bone, BoneProperty property) {
    // `bone` must be a valid index here and in IsPosed; only BoneObject accepts any int.
    bones_[static_cast<size_t>(bone)].posed |= Bit(property);
}

bool Skeleton::IsPosed(int bone, BoneProperty property) const {
    return (bones_[static_cast<size_t>(bone)].posed & Bit(property)) != 0;
}

void Skeleton::EndPose() {
    for (Bone& bone : bones_) {
        // What the last pose moved and this one does not goes back to its setup.
        Write(bone, static_cast<std::uint8_t>(bone.posed | bone.written));
        bone.written = bone.posed;
    }
}

void Skeleton::Write(Bone& bone, std::uint8_t properties) const {
    GameObject* object = bone.object.Get();
    if (object == nullptr || properties == 0) {
        return;
    }
    Transform& transform = object->transform();
    if ((properties & Bit(BoneProperty::Translate)) != 0) {
        // Built from the setup, not the current position, so offsets never pile up over frames:
        // setup (10, 5, 2) with offset (3, -1) gives (13, 4, 2). z stays at its setup value.
        const Vector3 p = bone.setup.position;
        transform.SetLocalPosition({p.x + bone.pose.translate.x, p.y + bone.pose.translate.y, p.z});
    }
    if ((properties & Bit(BoneProperty::Rotate)) != 0) {
        transform.SetLocalRotation(bone.setup.rotation + bone.pose.rotate);
    }
    if ((properties & Bit(BoneProperty::Scale)) != 0) {
        const Vector3 s = bone.setup.scale;
        transform.SetLocalScale({s.x * bone.pose.scale.x, s.y * bone.pose.scale.y, s.z});
    }
}

}  // namespace engine
