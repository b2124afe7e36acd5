/*
 * Keeps the registry of canvases and event systems, runs the input step and feeds the canvases'
 * draws to the render system. Each canvas carries its own bookkeeping: a pointer to this system,
 * its slot in canvases_, a serial and a shown flag. Register must come before Show, and Hide or
 * Unregister undo them. Every frame BeforeUpdate fits the canvases and passes on typed text, while
 * AppendDraws reuses the collected frame until its stamp changes.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/ui_draw.h"
#include "engine/ui/detail/ui_walk.h"
#include "engine/ui/event_system.h"

namespace engine {

UiSystem::UiSystem() = default;

// Canvases and the render system may outlive this object, so their pointers to it are cleared.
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
    // The serial never changes while the canvas stays registered, whereas uiIndex_ does when holes
    // are closed; shown_ is therefore sorted by serial.
    canvas.uiSerial_ = ++lastCanvasSerial_;
    canvases_.push_back(&canvas);
}

// A binary search by serial, which finds a shown canvas or the place for a new one: among 2, 5 and
// 9, serial 7 goes before 9.
std::vector<Canvas*>::iterator UiSystem::ShownPlace(const Canvas& canvas) {
    return std::lower_bound(
        shown_.begin(), shown_.end(), canvas.uiSerial_,
        [](const Canvas* shown, std::uint64_t serial) { return shown->uiSerial_ < serial; });
}

void UiSystem::Show(Canvas& canvas) {
    if (canvas.uiSystem_ != this || canvas.uiShown_) {
        return;
    }
    canvas.uiShown_ = true;
    // The count goes into the frame stamp, so the next AppendDraws collects the canvases again.
    detail::UiChanges::Note();
    shown_.insert(ShownPlace(canvas), &canvas);
}

void UiSystem::Hide(Canvas& canvas) {
    if (canvas.uiSystem_ != this || !canvas.uiShown_) {
        return;
    }
    canvas.uiShown_ = false;
    detail::UiChanges::Note();
    const auto at = ShownPlace(canvas);
    if (at != shown_.end() && *at == &canvas) {
        shown_.erase(at);
    }
}

void UiSystem::Unregister(Canvas& canvas) {
    if (canvas.uiSystem_ != this) {
        return;
    }
    // This must run before uiSystem_ is cleared, or Hide would return at once and leave the
    // pointer in shown_.
    Hide(canvas);
    if (canvas.uiIndex_ < canvases_.size() && canvases_[canvas.uiIndex_] == &canvas) {
        // The slot is emptied rather than erased, which keeps the uiIndex_ of the other canvases
        // right.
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
            // Closing the hole in A, null, C moves C from slot 2 to 1, so its index is written
            // again.
            canvases_[i]->uiIndex_ = i;
        }
        canvasHoles_ = false;
    }
    // Returned as a copy, so a canvas shown or hidden during a caller's loop does not disturb it.
    return shown_;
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
    // Taking the text empties typed_ even when no event system is there to receive it, and text
    // typed during Process waits for the next step.
    typed.swap(typed_);
    if (EventSystem* eventSystem = currentEventSystem()) {
        eventSystem->Process(typed);
    }
}

}  // namespace engine

namespace engine {

UiSystem::FrameStamp UiSystem::TakeFrameStamp() {
    FrameStamp stamp;
    if (const World* world = World::CurrentOrNull()) {
        stamp.hierarchy = world->hierarchyVersion();
        stamp.activation = world->activationSerial();
    }
    stamp.changes = detail::UiChanges::count();
    stamp.layers = SortingLayers::generation();
    stamp.mainCamera = Camera::main();
    return stamp;
}

void UiSystem::AppendDraws(DrawList& list) {
    // Nothing the walk reads changed since the last: its canvases and elements hold (the draws are
    // made anew, from where the elements stand now).
    const FrameStamp stamp = TakeFrameStamp();
    // The stamp was taken before collecting, so a change made during the walk makes the next pass
    // collect again.
    if (!frame_ || !collected_ || *collected_ != stamp) {
        const auto live = canvases();
        frame_ = std::make_unique<detail::UiFrame>(detail::CollectUi(live));
        collected_ = stamp;
    }
    detail::AppendUiDraws(*frame_, list);
}

}  // namespace engine
