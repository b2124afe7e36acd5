/*
 * Keeps an ordered list of layer names for each world and turns a name into its place and back.
 * SetLayers builds the list and the lookups read it through Get(), so they share the running
 * world's state. Lookups rely on the default layer being listed.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

struct State {
    std::vector<std::string> layers{SortingLayers::kDefault};
    std::set<std::string, std::less<>> warned;
    std::uint64_t generation = 0;
};

State& Get() {
    static PerWorld<State> state;  // the running world's, as the game set them
    return *state;
}

}  // namespace

void SortingLayers::SetLayers(std::vector<std::string> backToFront) {
    std::vector<std::string> unique;
    for (auto& name : backToFront) {
        if (std::find(unique.begin(), unique.end(), name) == unique.end()) {
            unique.push_back(std::move(name));
        }
    }
    // IndexOf falls back on this entry, so no list is stored without it: {Back, Front, Back}
    // becomes {Default, Back, Front}.
    if (std::find(unique.begin(), unique.end(), kDefault) == unique.end()) {
        unique.insert(unique.begin(), kDefault);
    }
    Get().layers = std::move(unique);
    // Names met under the old list are forgotten, so one that is still unknown is warned about
    // again.
    Get().warned.clear();
    ++Get().generation;
}

std::uint64_t SortingLayers::generation() {
    return Get().generation;
}

const std::vector<std::string>& SortingLayers::layers() {
    return Get().layers;
}

bool SortingLayers::Contains(std::string_view name) {
    const auto& layers = Get().layers;
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

int SortingLayers::IndexOf(std::string_view name) {
    State& state = Get();
    const auto found = std::find(state.layers.begin(), state.layers.end(), name);
    if (found != state.layers.end()) {
        return static_cast<int>(found - state.layers.begin());
    }
    if (state.warned.insert(std::string(name)).second) {
        Log::Warning("Unknown sorting layer '" + std::string(name) + "': drawn on Default");
    }
    return static_cast<int>(std::find(state.layers.begin(), state.layers.end(), kDefault) -
                            state.layers.begin());
}

const std::string& SortingLayers::NameOf(int index) {
    const auto& layers = Get().layers;
    if (index < 0 || static_cast<size_t>(index) >= layers.size()) {
        // Static because a reference to it is returned and has to outlive the call.
        static const std::string defaultName = kDefault;
        return defaultName;
    }
    return layers[static_cast<size_t>(index)];
}

}  // namespace engine
