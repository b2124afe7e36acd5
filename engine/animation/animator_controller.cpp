/*
 * Builds an animator controller from parsed JSON and answers lookups by name and by index. Loading
 * runs in a fixed order, clips, parameters, state names, then transitions and the default state,
 * because each later pass resolves names against what the earlier ones kept. An entry that can't
 * be used is dropped or mended with a warning and loading goes on; only a root that is not an
 * object makes it fail. Links from states to clips are held as indexes, while transitions and
 * conditions keep names that were checked here.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/detail/content_reader.h"
#include "engine/serial/enum_names.h"

namespace engine {

using detail::ContentReader;
using nlohmann::json;

namespace {

// The names the animation content uses.
constexpr auto kParameterTypeNames = MakeEnumNames<AnimatorParameterType>({
    {AnimatorParameterType::Float, "float"},
    {AnimatorParameterType::Int, "int"},
    {AnimatorParameterType::Bool, "bool"},
    {AnimatorParameterType::Trigger, "trigger"},
});

constexpr auto kConditionModeNames = MakeEnumNames<AnimatorConditionMode>({
    {AnimatorConditionMode::If, "If"},
    {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"},
    {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},
    {AnimatorConditionMode::NotEqual, "NotEqual"},
});

// Empty for a name the table lacks, which FromJson treats as a reason to drop the parameter.
std::optional<AnimatorParameterType> ParameterType(std::string_view text) {
    return kParameterTypeNames.Parse(text);
}

std::optional<AnimatorConditionMode> ConditionMode(std::string_view text) {
    return kConditionModeNames.Parse(text);
}

// Whether the mode can test a parameter of that type.
bool Fits(AnimatorConditionMode mode, AnimatorParameterType type) {
    // Exact comparison is for ints only: "Equals" on a float parameter does not fit, and FromJson
    // then drops the whole transition that asked for it.
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return false;
}

// Reads one clip with its events. A clip without a name is still returned; the caller checks for
// that and drops it.
AnimationClipData ReadClip(const json& item, const ContentReader& reader) {
    AnimationClipData clip;
    clip.name = reader.Text(item, "name", "", "a clip");
    const std::string where = "clip '" + clip.name + "'";
    // The floor of 0 has to be in place before the events are read: std::clamp below needs an
    // upper bound that is not less than its lower one.
    clip.length = reader.AtLeast(reader.Number(item, "length", 0.0f, where), 0.0f, "length", where);
    clip.loop = reader.Flag(item, "loop", false, where);
    if (const json* events = reader.Array(item, "events", where)) {
        for (const json& e : *events) {
            if (!e.is_object()) {
                reader.Warn(where, "an event is not an object; dropped");
                continue;
            }
            AnimationEvent event;
            event.functionName = reader.Text(e, "function", "", where);
            if (event.functionName.empty()) {
                reader.Warn(where, "an event names no function; dropped");
                continue;
            }
            const std::string eventWhere = where + ", event '" + event.functionName + "'";
            event.time = reader.Number(e, "time", 0.0f, eventWhere);
            // Both ends belong to the clip. With a length of 2, an event at 2 stays, one at 2.5
            // moves to 2 and one at -1 moves to 0.
            if (event.time < 0.0f || event.time > clip.length) {
                const float mended = std::clamp(event.time, 0.0f, clip.length);
                reader.Warn(eventWhere, "time is outside the clip; moved into it");
                event.time = mended;
            }
            event.floatParameter = reader.Number(e, "float", 0.0f, eventWhere);
            event.intParameter = reader.Integer(e, "int", 0, eventWhere);
            event.stringParameter = reader.Text(e, "string", "", eventWhere);
            clip.events.push_back(std::move(event));
        }
    }
    // Sorted after the times are mended, since a moved event may change place. The sort is stable
    // so that events sharing a time keep the order they have in the asset.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace

std::optional<AnimatorController> AnimatorController::FromJson(const json& root, std::string_view assetName,
                                                               std::string* error) {
    // The caller may pass no `error`, so it is tested before it is written; on success it is left
    // untouched.
    if (!root.is_object()) {
        if (error != nullptr) {
            *error = "an animator controller is a JSON object";
        }
        return std::nullopt;
    }
    const ContentReader reader("Animator controller", assetName);
    AnimatorController controller;
    controller.name_ = std::string(assetName);

    if (const json* clips = reader.Array(root, "clips", "")) {
        for (const json& item : *clips) {
            if (!item.is_object()) {
                reader.Warn("", "a clip is not an object; dropped");
                continue;
            }
            AnimationClipData clip = ReadClip(item, reader);
            if (clip.name.empty()) {
                reader.Warn("", "a clip has no name; dropped");
                continue;
            }
            // Clips that share a name are all kept, unlike parameters and states. Lookups by name
            // take the first, so a later one is reached only through clips().
            controller.clips_.push_back(std::move(clip));
        }
    }

    if (const json* parameters = reader.Array(root, "parameters", "")) {
        for (const json& item : *parameters) {
            if (!item.is_object()) {
                reader.Warn("", "a parameter is not an object; dropped");
                continue;
            }
            AnimatorParameter parameter;
            parameter.name = reader.Text(item, "name", "", "a parameter");
            const std::string where = "parameter '" + parameter.name + "'";
            const std::string typeText = reader.Text(item, "type", "", where);
            const auto type = ParameterType(typeText);
            // The lookup sees only the parameters kept so far, so the first valid one owns the
            // name: after a float "x", an int "x" is dropped. An entry dropped for its type does
            // not reserve its name.
            if (parameter.name.empty() || !type || controller.FindParameter(parameter.name) >= 0) {
                reader.Warn(where, "has no name, a type other than float, int, bool or trigger (\"" +
                                       typeText + "\"), or a name already taken; dropped");
                continue;
            }
            parameter.type = *type;
            switch (parameter.type) {
                case AnimatorParameterType::Float:
                    parameter.defaultFloat = reader.Number(item, "default", 0.0f, where);
                    break;
                case AnimatorParameterType::Int:
                    parameter.defaultInt = reader.Integer(item, "default", 0, where);
                    break;
                case AnimatorParameterType::Bool:
                    parameter.defaultBool = reader.Flag(item, "default", false, where);
                    break;
                // No default is read for a trigger, so its defaultBool stays false.
                case AnimatorParameterType::Trigger:
                    break;
            }
            controller.parameters_.push_back(std::move(parameter));
        }
    }

    // States first by name, so that transitions can point at states listed after them.
    std::vector<const json*> stateItems;  // the item of each state kept
    if (const json* states = reader.Array(root, "states", "")) {
        for (const json& item : *states) {
            if (!item.is_object()) {
                reader.Warn("", "a state is not an object; dropped");
                continue;
            }
            AnimatorState state;
            state.name = reader.Text(item, "name", "", "a state");
            if (state.name.empty() || controller.FindState(state.name) >= 0) {
                reader.Warn("state '" + state.name + "'", "has no name or a name already taken; dropped");
                continue;
            }
            // The two lists must grow together: the pass over transitions pairs stateItems[at]
            // with states_[at]. Because dropped items are in neither, these indexes can differ
            // from positions in the JSON array. The pointers refer into `root`, which outlives
            // this call.
            controller.states_.push_back(std::move(state));
            stateItems.push_back(&item);
        }
    }

    // Reads the transitions of one state, or those of the root that apply from any state. It looks
    // up states and parameters in `controller`, so it may run only once both lists are complete.
    auto readTransitions = [&](const json& owner, std::string_view where) {
        std::vector<AnimatorTransition> transitions;
        // `where` also picks the key, so the call for the root must pass exactly "any state". The
        // text for a state begins with "state '" and can't be mistaken for it.
        const char* key = where == "any state" ? "anyState" : "transitions";
        const json* list = reader.Array(owner, key, where);
        if (list == nullptr) {
            return transitions;
        }
        for (const json& item : *list) {
            if (!item.is_object()) {
                reader.Warn(where, "a transition is not an object; dropped");
                continue;
            }
            AnimatorTransition t;
            t.destination = reader.Text(item, "to", "", where);
            const std::string tWhere = std::string(where) + ", transition to '" + t.destination + "'";
            // A kept transition therefore always names a state in the list, whether listed before
            // or after its owner, or the owner itself.
            if (controller.FindState(t.destination) < 0) {
                reader.Warn(tWhere, "no such state; dropped");
                continue;
            }
            // The presence of the key decides, not its value: an "exitTime" of 0 is still an exit
            // time.
            t.hasExitTime = item.contains("exitTime");
            t.exitTime =
                reader.AtLeast(reader.Number(item, "exitTime", 1.0f, tWhere), 0.0f, "exitTime", tWhere);
            t.duration =
                reader.AtLeast(reader.Number(item, "duration", 0.0f, tWhere), 0.0f, "duration", tWhere);
            // Clamped without a warning: an offset of 1.4 becomes 1.
            t.offset = std::clamp(reader.Number(item, "offset", 0.0f, tWhere), 0.0f, 1.0f);
            bool usable = true;
            if (const json* conditions = reader.Array(item, "conditions", tWhere)) {
                for (const json& c : *conditions) {
                    AnimatorCondition condition;
                    // A condition that is not an object gets an empty parameter name. No kept
                    // parameter has one, so the test below rejects it.
                    condition.parameter = c.is_object() ? reader.Text(c, "parameter", "", tWhere) : "";
                    const std::string modeText = c.is_object() ? reader.Text(c, "mode", "If", tWhere) : "";
                    const auto mode = ConditionMode(modeText);
                    const int p = controller.FindParameter(condition.parameter);
                    // The order matters: the mode must be known before it is dereferenced, and the
                    // index must not be negative before it is used.
                    if (!mode || p < 0 || !Fits(*mode, controller.parameters_[static_cast<size_t>(p)].type)) {
                        reader.Warn(tWhere, "a condition on '" + condition.parameter + "' (" + modeText +
                                                ") names no parameter or cannot test it; transition dropped");
                        // One bad condition drops the whole transition. All conditions must hold,
                        // so leaving just that one out would let the transition fire more readily
                        // than its data says.
                        usable = false;
                        break;
                    }
                    condition.mode = *mode;
                    condition.threshold = reader.Number(c, "threshold", 0.0f, tWhere);
                    t.conditions.push_back(std::move(condition));
                }
            }
            // `usable` is tested first so that a transition already rejected for a condition does
            // not get a second warning.
            if (usable && !t.hasExitTime && t.conditions.empty()) {
                reader.Warn(
                    tWhere,
                    "has neither an exit time nor a condition, so it would fire every frame; dropped");
                usable = false;
            }
            if (usable) {
                transitions.push_back(std::move(t));
            }
        }
        return transitions;
    };

    for (size_t at = 0; at < stateItems.size(); ++at) {
        const json& item = *stateItems[at];
        AnimatorState& state = controller.states_[at];
        const std::string where = "state '" + state.name + "'";
        const std::string clipName = reader.Text(item, "clip", "", where);
        if (!clipName.empty()) {
            // The loop ends as soon as an index is set, so the first clip of that name wins. An
            // index, unlike a pointer, stays right when the controller is copied or moved.
            for (size_t c = 0; c < controller.clips_.size() && state.clip < 0; ++c) {
                if (controller.clips_[c].name == clipName) {
                    state.clip = static_cast<int>(c);
                }
            }
            // The state is kept with clip -1, so transitions that lead to it remain valid.
            if (state.clip < 0) {
                reader.Warn(where,
                            "plays the clip '" + clipName + "', which is not listed; the state is empty");
            }
        }
        state.speed = reader.Number(item, "speed", 1.0f, where);
        state.transitions = readTransitions(item, where);
    }
    controller.anyState_ = readTransitions(root, "any state");

    if (!controller.states_.empty()) {
        // This is the first state kept, not the first listed: if the first item had no name, the
        // second one becomes the default. Without states the index stays -1.
        controller.defaultState_ = 0;
        const std::string defaultName = reader.Text(root, "defaultState", "", "");
        if (!defaultName.empty()) {
            const int at = controller.FindState(defaultName);
            if (at < 0) {
                reader.Warn("",
                            "the default state '" + defaultName + "' is not listed; the first state is used");
            } else {
                controller.defaultState_ = at;
            }
        }
    }
    return controller;
}

// Also used while loading, when it sees only the states added so far; that is how duplicates are
// found. The match is exact, including case.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer refers into the controller's own list, so it must not be used after the controller
// is gone.
const AnimationClipData* AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClipData& clip : clips_) {
        if (clip.name == name) {
            return &clip;
        }
    }
    return nullptr;
}

// Takes any index, including the -1 that FindState gives for an unknown name. Null thus means
// either no such state or a state without a clip.
const AnimationClipData* AnimatorController::ClipOf(int state) const {
    if (state < 0 || static_cast<size_t>(state) >= states_.size()) {
        return nullptr;
    }
    const int clip = states_[static_cast<size_t>(state)].clip;
    // A clip index that is not negative was set by FromJson from a position in clips_, so it needs
    // no upper check.
    return clip >= 0 ? &clips_[static_cast<size_t>(clip)] : nullptr;
}

}  // namespace engine
