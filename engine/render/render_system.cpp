#include "engine/render/render_system.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/detail/renderer_registry.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"

namespace engine {
namespace {

RenderSystem* g_current = nullptr;

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    if (g_current == nullptr) {
        g_current = this;
    }
}

RenderSystem::~RenderSystem() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

void RenderSystem::AddDrawSource(DrawSource* source) {
    if (source != nullptr && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
        sources_.push_back(source);
    }
}

void RenderSystem::RemoveDrawSource(DrawSource* source) {
    std::erase(sources_, source);
}

void RenderSystem::Render() {
    CameraBrain::UpdateAll();
    const std::vector<Camera*> cameras = Camera::allCameras();
    UpdateVisibility(cameras);

    FrameInfo frame;
    frame.width = Screen::width();
    frame.height = Screen::height();
    frame.clearColor = cameras.empty() ? Color::black() : cameras.front()->backgroundColor();
    backend_->BeginFrame(frame);
    for (const Camera* camera : cameras) {
        DrawPass(camera);
    }
    DrawPass(nullptr);
    backend_->EndFrame();
}

void RenderSystem::UpdateVisibility(const std::vector<Camera*>& cameras) {
    std::vector<Rect> views;
    views.reserve(cameras.size());
    for (const Camera* camera : cameras) {
        views.push_back(camera->WorldViewBounds());
    }
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    visible_.clear();
    for (Renderer* renderer : detail::RendererRegistry::All()) {
        bool visible = false;
        if (renderer->enabled() && renderer->gameObject().activeInHierarchy() && !renderer->IsDestroying()) {
            renderer->frameMatrix_ = renderer->transform().localToWorldMatrix();
            renderer->frameBounds_ = renderer->BoundsFor(renderer->frameMatrix_);
            const int layer = renderer->gameObject().layer();
            for (size_t i = 0; i < cameras.size() && !visible; ++i) {
                visible = cameras[i]->DrawsLayer(layer) && views[i].Overlaps(renderer->frameBounds_);
            }
        }
        if (visible) {
            visible_.push_back(renderer);
        }
        if (visible != renderer->visible_) {
            renderer->visible_ = visible;
            changes.emplace_back(renderer, visible);
        }
    }
    // Listeners may make or destroy renderers: they run once the list is no longer walked.
    for (auto& [renderer, visible] : changes) {
        if (Renderer* live = renderer.Get()) {
            if (visible) {
                live->becameVisible_.Raise();
            } else {
                live->becameInvisible_.Raise();
            }
        }
    }
}

void RenderSystem::DrawPass(const Camera* camera) {
    list_.Begin(camera);
    if (camera != nullptr) {
        const Rect view = camera->WorldViewBounds();
        for (Renderer* renderer : visible_) {
            // Visibility listeners may have switched it off since.
            if (!renderer->enabled() || !renderer->gameObject().activeInHierarchy() ||
                !camera->DrawsLayer(renderer->gameObject().layer()) ||
                !view.Overlaps(renderer->frameBounds_)) {
                continue;
            }
            list_.SetRenderer(renderer->gameObject().objectId(),
                              SortingLayers::IndexOf(renderer->sortingLayerName()), renderer->sortingOrder());
            renderer->AppendDraws(list_, renderer->frameMatrix_);
        }
    }
    for (DrawSource* source : sources_) {
        source->AppendDraws(list_);
    }
    for (const std::uint32_t index : list_.Sorted()) {
        backend_->Draw(list_.items_[index].command);
    }
}

}  // namespace engine
