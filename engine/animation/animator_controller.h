#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An event at a time within a clip: the animator calls the receivers bound to `functionName`.
struct AnimationEvent {
    float time = 0.0f;  // s from the clip's start
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

// A clip as the animator knows it: its length, whether it loops, and its events.
struct AnimationClipData {
    std::string name;
    float length = 0.0f;  // s
    bool loop = false;
    std::vector<AnimationEvent> events;  // by time
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A test of one parameter: If / IfNot for bools and triggers, Greater / Less for numbers, Equals /
// NotEqual for ints.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;
    bool hasExitTime = false;
    float exitTime = 1.0f;                      // share of the source's clip (1: its end)
    float duration = 0.0f;                      // s of cross-fade; 0 switches at once
    float offset = 0.0f;                        // share of the destination's clip to start at
    std::vector<AnimatorCondition> conditions;  // all must hold
};

struct AnimatorState {
    std::string name;
    int clip = -1;                                // index into the clips; -1: an empty state
    float speed = 1.0f;                           // times the animator's speed
    std::vector<AnimatorTransition> transitions;  // tried in order
};

// The content of an animator: clips, parameters and a one-layer state machine. Read from
// data/animations/controllers/<name>.json (the format is in engine/animation/README.md).
class AnimatorController {
  public:
    // The controller of that asset, mended where its data is bad (each mend logged as a warning
    // naming the asset). Empty, with the reason in `error`, when the asset is missing or is not
    // a controller at all.
    [[nodiscard]] static std::optional<AnimatorController> FromJson(const nlohmann::json& json,
                                                                    std::string_view assetName,
                                                                    std::string* error = nullptr);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<AnimationClipData>& clips() const { return clips_; }
    [[nodiscard]] const std::vector<AnimatorState>& states() const { return states_; }
    [[nodiscard]] const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    [[nodiscard]] const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    [[nodiscard]] int defaultState() const { return defaultState_; }  // -1 without states

    // Index of the first of that name, or -1.
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindParameter(std::string_view name) const;
    // The first clip of that name, or null.
    [[nodiscard]] const AnimationClipData* FindClip(std::string_view name) const;
    // The state's clip, or null for an empty state.
    [[nodiscard]] const AnimationClipData* ClipOf(int state) const;

  private:
    std::string name_;
    std::vector<AnimationClipData> clips_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> anyState_;
    int defaultState_ = -1;
};

}  // namespace engine
