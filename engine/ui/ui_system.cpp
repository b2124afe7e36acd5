#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/ui_draw.h"
#include "engine/ui/detail/ui_walk.h"
#include "engine/ui/event_system.h"

namespace engine {

UiSystem::UiSystem() = default;

UiSystem::~UiSystem() {
    if (RenderSystem* render = RenderSystem::Current()) {
        render->RemoveDrawSource(this);
    }
}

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
    // The render system may come after this one; joining it here is cheap and once only.
    if (RenderSystem* render = RenderSystem::Current()) {
        render->AddDrawSource(this);
    }
    for (Canvas* canvas : canvases()) {
        canvas->FitToScreen();  // a root screen-space canvas only; the others return at once
    }
    std::string typed;
    typed.swap(typed_);
    if (EventSystem* eventSystem = currentEventSystem()) {
        eventSystem->Process(typed);
    }
}

}  // namespace engine

namespace engine {

void UiSystem::AppendDraws(DrawList& list) {
    if (!frame_ || frameNumber_ != Time::frameCount()) {
        const auto live = canvases();
        frame_ = std::make_unique<detail::UiFrame>(detail::CollectUi(live));
        frameNumber_ = Time::frameCount();
    }
    detail::AppendUiDraws(*frame_, list);
}

}  // namespace engine
