/*
 * Builds skeleton data from parsed JSON and answers lookups by name. FromJson refuses only a root
 * that is not an object; below that, bad entries are dropped or mended with a warning and the rest
 * is kept. Skins, animations and mixes are read in turn, and the later steps use the earlier
 * results: the default skin is picked from the accepted skins, and a mix is checked against the
 * accepted animations. The lookups are linear searches, except Mix, which uses a map keyed by the
 * ordered pair of names.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/detail/content_reader.h"
#include "engine/serial/json_text.h"

namespace engine {

using detail::ContentReader;
using nlohmann::json;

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
            // The order matters: get<std::string>() throws on anything but a string, so the type
            // test has to short-circuit the other two. HasSkin sees the skins accepted so far, so
            // the first of two equal names stays.
            if (!skin.is_string() || skin.get<std::string>().empty() ||
                data.HasSkin(skin.get<std::string>())) {
                reader.Warn("",
                            "the skin " + JsonExcerpt(skin) + " is not a name, or is listed twice; dropped");
                continue;
            }
            data.skins_.push_back(skin.get<std::string>());
        }
    }
    // "default" wins wherever it stands in the list; otherwise the order in the file decides.
    if (data.HasSkin("default")) {
        data.defaultSkin_ = "default";
    } else if (!data.skins_.empty()) {
        data.defaultSkin_ = data.skins_.front();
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
            // Read before the events, whose times are held against it. A duration of the wrong
            // type becomes 0 with one warning, and 0 then passes AtLeast without a second.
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
                    // In an animation of 2 s, an event at 2.5 moves to 2 and one at -1 moves to 0.
                    // The clamp needs a duration of at least 0, which AtLeast has ensured.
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
            // Playback expects events by time. Sorting follows the clamping, which can change
            // times, and is stable so that events sharing a time keep their order in the file.
            std::stable_sort(animation.events.begin(), animation.events.end(),
                             [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
            data.animations_.push_back(std::move(animation));
        }
    }

    data.defaultMix_ = reader.AtLeast(reader.Number(root, "defaultMix", 0.0f, ""), 0.0f, "defaultMix", "");
    if (const json* mixes = reader.Array(root, "mixes", "")) {
        for (const json& m : *mixes) {
            const std::string from = m.is_object() ? reader.Text(m, "from", "", "a mix") : "";
            const std::string to = m.is_object() ? reader.Text(m, "to", "", "a mix") : "";
            // Needs the animations to be complete. Nameless animations were dropped above, so an
            // empty name finds nothing, and a mix that is not an object or lacks a name is dropped
            // here too.
            if (data.FindAnimation(from) == nullptr || data.FindAnimation(to) == nullptr) {
                reader.Warn("", "the mix from '" + from + "' to '" + to +
                                    "' names an animation that is not listed; dropped");
                continue;
            }
            const std::string where = "mix from '" + from + "' to '" + to + "'";
            // One direction only: a mix from A to B says nothing of B to A. A pair listed twice
            // keeps its last duration, and a pair without a duration gets 0, not the default mix.
            data.mixes_[{from, to}] =
                reader.AtLeast(reader.Number(m, "duration", 0.0f, where), 0.0f, "duration", where);
        }
    }
    return data;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimationData& animation : animations_) {
        if (animation.name == name) {
            // Points into `animations_`, so whoever keeps it must keep the data alive as well.
            return &animation;
        }
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

float SkeletonData::Mix(std::string_view from, std::string_view to) const {
    // The map's keys own their strings, so both views are copied into a temporary key for the
    // search.
    const auto it = mixes_.find(std::pair<std::string, std::string>(from, to));
    // Tests for presence, not for a value above 0, so a pair stored with 0 overrides a longer
    // default.
    return it != mixes_.end() ? it->second : defaultMix_;
}

}  // namespace engine
