#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

UiSystem::UiSystem() = default;

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Current() {
    World& world = World::Current();
    if (auto* system = world.GetSystem<UiSystem>()) {
        return *system;
    }
    return world.AddSystem<UiSystem>();
}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(&canvas)) == canvases_.end()) {
        canvases_.emplace_back(&canvas);
    }
}

void UiSystem::Register(EventSystem& eventSystem) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), Ref<EventSystem>(&eventSystem)) ==
        eventSystems_.end()) {
        eventSystems_.emplace_back(&eventSystem);
    }
}

std::vector<Canvas*> UiSystem::canvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> live;
    live.reserve(canvases_.size());
    for (const Ref<Canvas>& canvas : canvases_) {
        live.push_back(canvas.Get());
    }
    return live;
}

EventSystem* UiSystem::currentEventSystem() {
    std::erase_if(eventSystems_, [](const Ref<EventSystem>& e) { return !e; });
    for (const Ref<EventSystem>& eventSystem : eventSystems_) {
        if (eventSystem->isActiveAndEnabled() && !eventSystem->IsDestroying()) {
            return eventSystem.Get();
        }
    }
    return nullptr;
}

void UiSystem::BeforeUpdate() {
    for (Canvas* canvas : canvases()) {
        if (canvas->isRootCanvas()) {
            canvas->FitToScreen();
        }
    }
    std::string typed;
    typed.swap(typed_);
    if (EventSystem* eventSystem = currentEventSystem()) {
        eventSystem->Process(typed);
    }
}

}  // namespace engine
