#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A named event at a time within a skeletal animation, with the values the animator gave it.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;  // s from the animation's start
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;              // s
    std::vector<SkeletonEvent> events;  // by time
};

// What the skeletal runtime knows of a skeleton: its animations with their durations and events,
// its skins by name, and the cross-fade times between animations. Poses are not modelled: the
// game only asks for timing. Read from data/animations/skeletons/<name>.json (the format is in
// engine/animation/README.md).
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
    std::vector<SkeletonAnimationData> animations_;
    std::vector<std::string> skins_;
    std::string defaultSkin_;
    float defaultMix_ = 0.0f;
    std::map<std::pair<std::string, std::string>, float> mixes_;
};

}  // namespace engine
