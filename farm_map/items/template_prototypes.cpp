/*
 * Keeps one built object per template name for the current world, each a child of a single
 * inactive holder. A request is answered from the map while the stored object is alive; otherwise
 * the template is instantiated under the holder and its entry written again.
 */
#include "farm_map/items/template_prototypes.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/resources/name_hash.h"
#include "engine/resources/resources.h"

namespace MetaWorld {
namespace {

struct Prototypes {
    engine::Ref<engine::GameObject> holder;  // inactive: nothing under it wakes, shows or is hit
    std::unordered_map<std::string, engine::Ref<engine::GameObject>, engine::NameHash, std::equal_to<>> built;
};

Prototypes& State() {
    static engine::PerWorld<Prototypes> prototypes;
    return *prototypes;
}

}  // namespace

engine::GameObject* TemplatePrototypes::Get(std::string_view templateName) {
    Prototypes& state = State();
    if (const auto found = state.built.find(templateName); found != state.built.end()) {
        // An entry can outlive its object: an empty reference falls through to a new build, which
        // overwrites the entry.
        if (engine::GameObject* object = found->second.Get()) {
            return object;
        }
    }
    if (!engine::Resources::HasTemplate(templateName)) {
        return nullptr;
    }
    // The holder must be inactive before the first template is built under it, or that object
    // would wake.
    if (!state.holder) {
        engine::GameObject* holder = engine::GameObject::Create("Template Prototypes");
        holder->SetActive(false);
        state.holder = holder;
    }
    engine::GameObject* object = engine::Resources::Instantiate(templateName, state.holder.Get()).Get();
    state.built[std::string(templateName)] = object;
    return object;
}

}  // namespace MetaWorld
