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
    for (Canvas* canvas : canvases_) {
        if (canvas != nullptr) {
            canvas->uiSystem_ = nullptr;
        }
    }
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
    if (canvas.uiSystem_ == this) {
        return;
    }
    canvas.uiSystem_ = this;
    canvas.uiIndex_ = canvases_.size();
    canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    if (canvas.uiSystem_ != this) {
        return;
    }
    if (canvas.uiIndex_ < canvases_.size() && canvases_[canvas.uiIndex_] == &canvas) {
        canvases_[canvas.uiIndex_] = nullptr;
        canvasHoles_ = true;
    }
    canvas.uiSystem_ = nullptr;
}

void UiSystem::Register(EventSystem& eventSystem) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), Ref<EventSystem>(&eventSystem)) ==
        eventSystems_.end()) {
        eventSystems_.emplace_back(&eventSystem);
    }
}

std::vector<Canvas*> UiSystem::canvases() {
    if (canvasHoles_) {
        std::erase(canvases_, nullptr);
        for (size_t i = 0; i < canvases_.size(); ++i) {
            canvases_[i]->uiIndex_ = i;
        }
        canvasHoles_ = false;
    }
    return canvases_;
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
