#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/detail/content_reader.h"
#include "engine/serial/json_text.h"

namespace engine {

using detail::ContentReader;
using nlohmann::json;

namespace {

constexpr const char* kRootBone = "root";

// The keys of one property of a bone, by time; empty (warned) when there are none usable.
std::vector<BoneKey> ReadKeys(const ContentReader& reader, const json& keys, BoneProperty property,
                              float duration, const std::string& where) {
    std::vector<BoneKey> read;
    if (!keys.is_array()) {
        reader.Warn(where, "the keys are not an array; dropped");
        return read;
    }
    const float neutral = property == BoneProperty::Scale ? 1.0f : 0.0f;
    for (const json& k : keys) {
        if (!k.is_object()) {
            reader.Warn(where, "a key is not an object; dropped");
            continue;
        }
        BoneKey key;
        key.time = reader.Number(k, "time", 0.0f, where);
        if (key.time < 0.0f || key.time > duration) {
            reader.Warn(where, "a key's time is outside the animation; moved into it");
            key.time = std::clamp(key.time, 0.0f, duration);
        }
        if (property == BoneProperty::Rotate) {
            key.value = {reader.Number(k, "angle", 0.0f, where), 0.0f};
        } else {
            key.value = {reader.Number(k, "x", neutral, where), reader.Number(k, "y", neutral, where)};
        }
        const std::string curve = reader.Text(k, "curve", "linear", where);
        if (curve == "stepped") {
            key.curve = BoneKey::Curve::Stepped;
        } else if (curve != "linear") {
            if (const std::optional<Ease> ease = EaseFromName(curve)) {
                key.curve = BoneKey::Curve::Eased;
                key.ease = *ease;
            } else {
                reader.Warn(where,
                            "the curve '" + curve + "' is not linear, stepped or an ease; linear used");
            }
        }
        read.push_back(key);
    }
    std::stable_sort(read.begin(), read.end(),
                     [](const BoneKey& a, const BoneKey& b) { return a.time < b.time; });
    if (read.empty()) {
        reader.Warn(where, "no keys; dropped");
    }
    return read;
}

// The timelines of an animation's "bones" object: {"<bone>": {"translate": [...], "rotate": [...],
// "scale": [...]}}.
std::vector<BoneTimeline> ReadTimelines(const ContentReader& reader, const json& bones,
                                        const SkeletonData& data, float duration, const std::string& where) {
    std::vector<BoneTimeline> timelines;
    if (!bones.is_object()) {
        reader.Warn(where, "its bones are not an object; no bone moves");
        return timelines;
    }
    for (const auto& [bone, properties] : bones.items()) {
        const int index = data.FindBone(bone);
        if (index < 0 || !properties.is_object()) {
            reader.Warn(where, "the bone '" + bone + "' is not listed, or has no timelines; dropped");
            continue;
        }
        for (const auto& [name, keys] : properties.items()) {
            BoneTimeline timeline;
            timeline.bone = index;
            if (name == "translate") {
                timeline.property = BoneProperty::Translate;
            } else if (name == "rotate") {
                timeline.property = BoneProperty::Rotate;
            } else if (name == "scale") {
                timeline.property = BoneProperty::Scale;
            } else {
                reader.Warn(where, "the bone '" + bone + "' has a timeline '" + name +
                                       "' that is not translate, rotate or scale; dropped");
                continue;
            }
            timeline.keys =
                ReadKeys(reader, keys, timeline.property, duration, where + ", bone '" + bone + "' " + name);
            if (!timeline.keys.empty()) {
                timelines.push_back(std::move(timeline));
            }
        }
    }
    return timelines;
}

}  // namespace

Vector2 BoneTimeline::Sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const BoneKey& next = keys[i];
        if (time >= next.time) {
            continue;
        }
        const BoneKey& key = keys[i - 1];
        const float span = next.time - key.time;
        float t = span > 0.0f ? (time - key.time) / span : 1.0f;
        switch (key.curve) {
            case BoneKey::Curve::Stepped:
                return key.value;
            case BoneKey::Curve::Eased:
                t = EaseValue(key.ease, t);
                break;
            case BoneKey::Curve::Linear:
                break;
        }
        return key.value + (next.value - key.value) * t;
    }
    return keys.back().value;
}

std::optional<SkeletonData> SkeletonData::FromJson(const json& root, std::string_view assetName,
                                                   std::string* error) {
    if (!root.is_object()) {
        if (error != nullptr) {
            *error = "a skeleton is a JSON object";
        }
        return std::nullopt;
    }
    const ContentReader reader("Skeleton", assetName);
    SkeletonData data;
    data.name_ = reader.Text(root, "name", "", "");

    if (const json* skins = reader.Array(root, "skins", "")) {
        for (const json& skin : *skins) {
            if (!skin.is_string() || skin.get<std::string>().empty() ||
                data.HasSkin(skin.get<std::string>())) {
                reader.Warn("",
                            "the skin " + JsonExcerpt(skin) + " is not a name, or is listed twice; dropped");
                continue;
            }
            data.skins_.push_back(skin.get<std::string>());
        }
    }
    if (data.HasSkin("default")) {
        data.defaultSkin_ = "default";
    } else if (!data.skins_.empty()) {
        data.defaultSkin_ = data.skins_.front();
    }

    if (const json* bones = reader.Array(root, "bones", "")) {
        for (const json& bone : *bones) {
            if (!bone.is_string() || bone.get<std::string>().empty() ||
                data.FindBone(bone.get<std::string>()) >= 0) {
                reader.Warn("", "the bone " + bone.dump() + " is not a name, or is listed twice; dropped");
                continue;
            }
            data.bones_.push_back(bone.get<std::string>());
        }
    }
    if (data.bones_.empty()) {
        data.bones_.emplace_back(kRootBone);
    }

    if (const json* animations = reader.Array(root, "animations", "")) {
        for (const json& item : *animations) {
            if (!item.is_object()) {
                reader.Warn("", "an animation is not an object; dropped");
                continue;
            }
            SkeletonAnimationData animation;
            animation.name = reader.Text(item, "name", "", "an animation");
            if (animation.name.empty()) {
                reader.Warn("", "an animation has no name; dropped");
                continue;
            }
            const std::string where = "animation '" + animation.name + "'";
            animation.duration =
                reader.AtLeast(reader.Number(item, "duration", 0.0f, where), 0.0f, "duration", where);
            if (const json* events = reader.Array(item, "events", where)) {
                for (const json& e : *events) {
                    SkeletonEvent event;
                    event.name = e.is_object() ? reader.Text(e, "name", "", where) : "";
                    if (event.name.empty()) {
                        reader.Warn(where, "an event has no name; dropped");
                        continue;
                    }
                    const std::string eventWhere = where + ", event '" + event.name + "'";
                    event.time = reader.Number(e, "time", 0.0f, eventWhere);
                    if (event.time < 0.0f || event.time > animation.duration) {
                        reader.Warn(eventWhere, "time is outside the animation; moved into it");
                        event.time = std::clamp(event.time, 0.0f, animation.duration);
                    }
                    event.intValue = reader.Integer(e, "int", 0, eventWhere);
                    event.floatValue = reader.Number(e, "float", 0.0f, eventWhere);
                    event.stringValue = reader.Text(e, "string", "", eventWhere);
                    animation.events.push_back(std::move(event));
                }
            }
            std::stable_sort(animation.events.begin(), animation.events.end(),
                             [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
            if (const auto bones = item.find("bones"); bones != item.end()) {
                animation.timelines = ReadTimelines(reader, *bones, data, animation.duration, where);
            }
            data.animations_.push_back(std::move(animation));
        }
    }

    data.defaultMix_ = reader.AtLeast(reader.Number(root, "defaultMix", 0.0f, ""), 0.0f, "defaultMix", "");
    if (const json* mixes = reader.Array(root, "mixes", "")) {
        for (const json& m : *mixes) {
            const std::string from = m.is_object() ? reader.Text(m, "from", "", "a mix") : "";
            const std::string to = m.is_object() ? reader.Text(m, "to", "", "a mix") : "";
            if (data.FindAnimation(from) == nullptr || data.FindAnimation(to) == nullptr) {
                reader.Warn("", "the mix from '" + from + "' to '" + to +
                                    "' names an animation that is not listed; dropped");
                continue;
            }
            const std::string where = "mix from '" + from + "' to '" + to + "'";
            data.mixes_[{from, to}] =
                reader.AtLeast(reader.Number(m, "duration", 0.0f, where), 0.0f, "duration", where);
        }
    }
    return data;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimationData& animation : animations_) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

float SkeletonData::Mix(std::string_view from, std::string_view to) const {
    const auto it = mixes_.find(std::pair<std::string, std::string>(from, to));
    return it != mixes_.end() ? it->second : defaultMix_;
}

}  // namespace engine
