/*
 * Turns the JSON asset into checked tutorial records and picks the one for a level. Of loads the
 * asset and hands it to Parse, which walks the entries and has ParseStep check their steps in
 * order. A failed step passes its reason back through a string, and Parse adds the place in the
 * list to make an error line. No result is kept here between calls, so Of parses the whole list
 * again each time.
 */
#include "puzzle/tutorial/level_tutorial_file.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace Puzzle {
namespace {

using nlohmann::json;

constexpr const char* kAsset = "Puzzle/Tutorials";

// The match is exact, so "step" gives nothing and the caller reports it. A new kind needs a branch
// here and a decision in IsArrowStep.
std::optional<StepKind> ParseKind(const std::string& name) {
    if (name == "Step") {
        return StepKind::Step;
    }
    if (name == "LoopStep") {
        return StepKind::LoopStep;
    }
    if (name == "UIStep") {
        return StepKind::UIStep;
    }
    if (name == "NewStep") {
        return StepKind::NewStep;
    }
    return std::nullopt;
}

// Decides which extra field a step must carry: these kinds need "arrow", the others need
// "booster".
bool IsArrowStep(StepKind kind) {
    return kind == StepKind::Step || kind == StepKind::LoopStep;
}

// The step, or the reason it is unusable.
std::optional<TutorialStepData> ParseStep(const json& row, std::string& reason) {
    if (!row.is_object()) {
        reason = "is not an object";
        return std::nullopt;
    }
    TutorialStepData step;
    // The default is a json value, so value() returns whatever type is stored and the check below
    // can report it; a string default would make it throw on a number. A missing kind counts as
    // Step.
    const json kind = row.value("kind", json("Step"));
    const auto parsed = kind.is_string() ? ParseKind(kind.get<std::string>()) : std::nullopt;
    if (!parsed) {
        reason = "kind " + kind.dump() + " is none of Step, LoopStep, UIStep, NewStep";
        return std::nullopt;
    }
    step.kind = *parsed;
    // Each pair ties a key to the field it fills. An absent key leaves the struct's default, so
    // isNeedShowAnimation stays true unless the row says otherwise.
    for (const auto& [key, field] : {std::pair{"isWaitingTickComplete", &step.isWaitingTickComplete},
                                     std::pair{"isStartGame", &step.isStartGame},
                                     std::pair{"isNeedShowAnimation", &step.isNeedShowAnimation}}) {
        if (row.contains(key)) {
            if (!row[key].is_boolean()) {
                reason = std::string(key) + " is not true or false";
                return std::nullopt;
            }
            *field = row[key].get<bool>();
        }
    }
    if (row.contains("text")) {
        if (!row["text"].is_string()) {
            reason = "text is not a string";
            return std::nullopt;
        }
        step.text = row["text"].get<std::string>();
    }
    if (IsArrowStep(step.kind)) {
        // A missing cell becomes null and fails the array test. [2, 5] is accepted; [2.0, 5] is
        // refused because 2.0 is stored as a floating-point number.
        const json cell = row.value("arrow", json());
        if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() ||
            !cell[1].is_number_integer()) {
            reason = "an arrow step needs \"arrow\": [x, y]";
            return std::nullopt;
        }
        step.arrow = InGame::IntVector2{cell[0].get<int>(), cell[1].get<int>()};
    } else {
        const json name = row.value("booster", json());
        const auto booster =
            name.is_string() ? MetaWorld::Services::ParseBoosters(name.get<std::string>()) : std::nullopt;
        if (!booster || *booster == MetaWorld::Services::Boosters::None) {
            reason = "a booster step needs \"booster\": TowTruck, MonsterTruck, Combine or Four";
            return std::nullopt;
        }
        step.booster = *booster;
    }
    return step;
}

}  // namespace

std::vector<LevelTutorialData> LevelTutorialFile::Parse(const json& asset, std::vector<std::string>& errors) {
    std::vector<LevelTutorialData> tutorials;
    // An asset that is not an object, or that has no "tutorials", gives an empty list and
    // therefore no error line.
    const json list = asset.is_object() ? asset.value("tutorials", json::array()) : json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string where = std::string(kAsset) + ", tutorials[" + std::to_string(i) + "]";
        // The object test must come first, since value() throws on anything but an object.
        if (!entry.is_object() || !entry.value("level", json()).is_number_integer()) {
            errors.push_back(where + ": needs a whole \"level\"");
            continue;
        }
        LevelTutorialData tutorial;
        tutorial.level = entry["level"].get<int>();
        const json controller = entry.value("controller", json("TutorialController"));
        if (!controller.is_string() ||
            (controller != "TutorialController" && controller != "Level1TutorialController" &&
             controller != "Level2TutorialController")) {
            errors.push_back(
                where + ": controller " + controller.dump() +
                " is none of TutorialController, Level1TutorialController, Level2TutorialController");
            continue;
        }
        tutorial.controller = controller.get<std::string>();
        const json steps = entry.value("steps", json::array());
        // The first fault clears this flag and ends the step loop, which keeps it to one error
        // line per tutorial. If steps[1] of three is bad, steps[2] is not looked at.
        bool usable = steps.is_array() && !steps.empty();
        if (!usable) {
            errors.push_back(where + ": has no steps");
        }
        for (std::size_t s = 0; usable && s < steps.size(); ++s) {
            std::string reason;
            if (std::optional<TutorialStepData> step = ParseStep(steps[s], reason)) {
                tutorial.steps.push_back(std::move(*step));
            } else {
                errors.push_back(where + ".steps[" + std::to_string(s) + "]: " + reason);
                usable = false;
            }
        }
        // TutorialController closes the arrows at the start and raises its start event only when a
        // step with this flag completes.
        if (usable && std::none_of(tutorial.steps.begin(), tutorial.steps.end(),
                                   [](const TutorialStepData& step) { return step.isStartGame; })) {
            errors.push_back(where +
                             ": no step starts the game (isStartGame), so the arrows would stay closed");
            usable = false;
        }
        if (usable) {
            tutorials.push_back(std::move(tutorial));
        }
    }
    return tutorials;
}

std::optional<LevelTutorialData> LevelTutorialFile::Of(int level) {
    std::string reason;
    const std::optional<json> asset = engine::Resources::LoadJson(kAsset, &reason);
    if (!asset) {
        engine::Log::Warning(std::string(kAsset) + " cannot be read (" + reason +
                             "); the levels have no tutorial");
        return std::nullopt;
    }
    std::vector<std::string> errors;
    std::vector<LevelTutorialData> tutorials = Parse(*asset, errors);
    // These lines cover the whole list, so a faulty entry for another level is logged here too.
    for (const std::string& error : errors) {
        engine::Log::Warning(error + "; that tutorial is left out");
    }
    // The first usable entry for the level wins. If two entries name level 4 and the first was
    // refused, the second is used.
    for (LevelTutorialData& tutorial : tutorials) {
        if (tutorial.level == level) {
            return std::move(tutorial);
        }
    }
    return std::nullopt;
}

}  // namespace Puzzle
