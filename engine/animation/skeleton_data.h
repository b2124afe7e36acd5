#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/tween/ease.h"

namespace engine {

// A named event at a time within a skeletal animation, with the values the animator gave it.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;  // s from the animation's start
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// What a bone timeline moves, relative to the bone's setup pose (its transform when the skeleton
// first posed it): an offset added to its local position, degrees added to its rotation, factors of
// its local scale.
enum class BoneProperty { Translate, Rotate, Scale };

// One key of a bone timeline: the value at a time, and how the way to the next key is covered.
struct BoneKey {
    enum class Curve { Linear, Stepped, Eased };

    float time = 0.0f;  // s from the animation's start
    Vector2 value;      // translate: x, y offset; scale: x, y factors; rotate: degrees in x
    Curve curve = Curve::Linear;
    Ease ease = Ease::Linear;  // with Curve::Eased
};

// The keys of one property of one bone over an animation, by time.
struct BoneTimeline {
    int bone = 0;  // index into SkeletonData::bones()
    BoneProperty property = BoneProperty::Scale;
    std::vector<BoneKey> keys;  // at least one, by time

    // The value at `time`: the first key's before it, the last key's after the last.
    [[nodiscard]] Vector2 Sample(float time) const;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;              // s
    std::vector<SkeletonEvent> events;  // by time
    std::vector<BoneTimeline> timelines;
};

// What the skeletal runtime knows of a skeleton: its bones, its animations with their durations,
// events and bone timelines, its skins by name, and the cross-fade times between animations. A bone
// is a transform: "root" is the skeleton's own object, any other the descendant at that path. Read
// from data/animations/skeletons/<name>.json (the format is in engine/animation/README.md).
class SkeletonData {
  public:
    // The skeleton of that asset, mended where its data is bad (each mend logged as a warning
    // naming the asset). Empty, with the reason in `error`, when it is not a skeleton at all.
    [[nodiscard]] static std::optional<SkeletonData> FromJson(const nlohmann::json& json,
                                                              std::string_view assetName,
                                                              std::string* error = nullptr);

    // The data's own name, or empty.
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<SkeletonAnimationData>& animations() const { return animations_; }
    // The bones by name; "root" first when the data lists no bones.
    [[nodiscard]] const std::vector<std::string>& bones() const { return bones_; }
    // The index of the bone of that name, or -1.
    [[nodiscard]] int FindBone(std::string_view name) const;
    [[nodiscard]] const std::vector<std::string>& skins() const { return skins_; }
    // The skin a new skeleton wears: "default" when listed, else the first skin, else none.
    [[nodiscard]] const std::string& defaultSkin() const { return defaultSkin_; }
    [[nodiscard]] float defaultMix() const { return defaultMix_; }

    // The first animation of that name, or null.
    [[nodiscard]] const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    [[nodiscard]] bool HasSkin(std::string_view name) const;
    // The cross-fade time from one animation to another: the pair's own, else the default.
    [[nodiscard]] float Mix(std::string_view from, std::string_view to) const;

  private:
    std::string name_;
    std::vector<std::string> bones_;
    std::vector<SkeletonAnimationData> animations_;
    std::vector<std::string> skins_;
    std::string defaultSkin_;
    float defaultMix_ = 0.0f;
    std::map<std::pair<std::string, std::string>, float> mixes_;
};

}  // namespace engine
