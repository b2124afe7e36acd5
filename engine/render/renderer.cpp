/*
 * Registers each renderer for its whole life, counts changes to its draws and hands out its
 * materials. The render system compares the counts to decide what it can reuse. One list holds the
 * shared materials and, once materials() has run, the renderer's own copies in their place.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/detail/renderer_registry.h"
#include "engine/render/render_system.h"

namespace engine {

Renderer::Renderer() {
    detail::RendererRegistry::Add(this);
}

Renderer::~Renderer() {
    detail::RendererRegistry::Remove(this);
}

void Renderer::DrawsChanged() {
    ++drawVersion_;
    // With no current system only the renderer's own version grows, which is enough for its kept
    // bounds and draws to be remade later.
    if (RenderSystem* render = RenderSystem::Current()) {
        ++render->drawChanges_;
    }
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials_ = std::move(materials);
    // The new list counts as shared, so the next materials() call copies it afresh.
    ownMaterials_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!ownMaterials_) {
        for (auto& shared : sharedMaterials_) {
            // Empty slots stay empty, so indices do not shift.
            if (shared) {
                auto own = std::make_shared<Material>(*shared);
                own->SetName(shared->name() + " (Instance)");
                shared = std::move(own);
            }
        }
        ownMaterials_ = true;
    }
    return sharedMaterials_;
}

Material* Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front().get();
}

Rect Renderer::bounds() const {
    return BoundsFor(transform().localToWorldMatrix());
}

}  // namespace engine
