#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// One skeleton made from skeleton data: the skin it wears and its bones, each bound to a transform
// ("root" to the skeleton's own object, the others to its descendants by path). The animation state
// poses the bones and the skeleton writes the pose to the transforms, relative to each bone's setup
// pose: the transform's local placement when the skeleton was first posed.
//
// Only the properties an animation moves are written. One that no animation moves any more goes
// back to its setup value once, and is left alone after that, so that other code may move it.
class Skeleton {
  public:
    // A bone's pose relative to its setup: an offset, degrees and scale factors.
    struct Pose {
        Vector2 translate{0.0f, 0.0f};
        float rotate = 0.0f;
        Vector2 scale{1.0f, 1.0f};
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& data() const { return *data_; }
    // The skin worn; empty when the data has none.
    [[nodiscard]] const std::string& skinName() const { return skin_; }
    // False, and the skin unchanged, when the data has no skin of that name.
    [[nodiscard]] bool SetSkin(std::string_view name);

    // --- Bones
    // Binds the bones to the transforms under `owner` and takes their setup poses; a bone whose
    // object is missing stays unbound (it poses nothing). Binding again does nothing.
    void Bind(GameObject& owner);
    [[nodiscard]] bool bound() const { return bound_; }
    // The object a bone drives, or null when it is unbound or gone.
    [[nodiscard]] GameObject* BoneObject(int bone) const;
    // Every bone that an animation moved back to its setup pose.
    void SetToSetupPose();
    // Slots and attachments are not modelled: nothing to reset.
    void SetSlotsToSetupPose() {}

    // --- Posing (the animation state's side)
    // Starts a pose with every bone at its setup.
    void BeginPose();
    // The pose of a bone and the properties that the current pose sets on it.
    [[nodiscard]] Pose& pose(int bone) { return bones_[static_cast<size_t>(bone)].pose; }
    void MarkPosed(int bone, BoneProperty property);
    [[nodiscard]] bool IsPosed(int bone, BoneProperty property) const;
    // Writes the pose: the properties posed now, and the setup value of those posed last time only.
    void EndPose();

  private:
    struct Setup {
        Vector3 position;
        float rotation = 0.0f;
        Vector3 scale{1.0f, 1.0f, 1.0f};
    };
    struct Bone {
        Ref<GameObject> object;
        Setup setup;
        Pose pose;
        std::uint8_t posed = 0;    // properties set by the pose being made, one bit each
        std::uint8_t written = 0;  // properties the last written pose set
    };

    void Write(Bone& bone, std::uint8_t properties) const;

    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    std::vector<Bone> bones_;
    bool bound_ = false;
};

}  // namespace engine
