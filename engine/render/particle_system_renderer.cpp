#include "engine/render/particle_system_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/detail/quad.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// The golden angle: successive births never line up, whatever their number.
constexpr float kSpreadRadians = std::numbers::pi_v<float> * (4.0f - 2.0f * std::numbers::phi_v<float>);

}  // namespace

void ParticleSystemRenderer::Awake() {
    system_ = GetComponent<ParticleSystem>();
}

ParticleSystem* ParticleSystemRenderer::System() const {
    if (!system_) {
        system_ = GetComponent<ParticleSystem>();
    }
    return system_.Get();
}

Rect ParticleSystemRenderer::BoundsFor(const Affine2D& toWorld) const {
    const ParticleSystem* system = System();
    if (system == nullptr) {
        return detail::PlaceQuad(toWorld, Rect()).bounds;
    }
    // As far as a particle can fly in its life, and half its size beyond.
    const float reach = std::abs(system->startSpeed()) * std::max(system->startLifetime(), 0.0f) +
                        std::abs(system->startSize()) / 2.0f;
    return detail::PlaceQuad(toWorld, {-reach, -reach, 2.0f * reach, 2.0f * reach}).bounds;
}

void ParticleSystemRenderer::AppendDraws(DrawList& list, const Affine2D& toWorld) const {
    const ParticleSystem* system = System();
    if (!sprite_ || system == nullptr || list.camera() == nullptr) {
        return;
    }
    const float size = system->startSize();
    const float lifetime = system->startLifetime();
    for (const ParticleSystem::Particle& particle : system->particles()) {
        const float angle = kSpreadRadians * static_cast<float>(particle.born);
        const float distance = system->startSpeed() * particle.age;
        const Vector2 at{std::cos(angle) * distance, std::sin(angle) * distance};
        DrawCommand command;
        command.kind = DrawKind::Sprite;
        command.name = sprite_.name;
        command.color = system->startColor();
        command.color.a *= lifetime > 0.0f ? std::clamp(particle.life / lifetime, 0.0f, 1.0f) : 1.0f;
        const float depth = detail::PlaceOnScreen(
            detail::PlaceQuad(toWorld, {at.x - size / 2.0f, at.y - size / 2.0f, size, size}), *list.camera(),
            command);
        list.Add(std::move(command), depth);
    }
}

}  // namespace engine
