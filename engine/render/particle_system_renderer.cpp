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
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// The direction a particle flies out in: all around by the golden angle, or within the system's arc
// at the golden ratio's steps, which spread as evenly.
float DirectionOf(const ParticleSystem& system, std::uint32_t born) {
    const float centre = system.startDirection() * kRadiansPerDegree;
    if (system.spread() >= 360.0f) {
        return centre + kSpreadRadians * static_cast<float>(born);
    }
    const double step = static_cast<double>(born) * (std::numbers::phi - 1.0);
    const auto fraction = static_cast<float>(step - std::floor(step));
    return centre + (fraction - 0.5f) * std::max(system.spread(), 0.0f) * kRadiansPerDegree;
}

// Where a particle's own frame sits: the object's, or in world space its birth point under the
// object's present turn and scale.
Affine2D FrameOf(const ParticleSystem& system, const ParticleSystem::Particle& particle, Affine2D toWorld) {
    if (system.simulationSpace() == ParticleSystemSimulationSpace::World) {
        toWorld.tx = particle.origin.x;
        toWorld.ty = particle.origin.y;
    }
    return toWorld;
}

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
    // As far as a particle can fly in its life, and half its size beyond; in world space around each
    // birth point too.
    const float reach = std::abs(system->startSpeed()) * std::max(system->startLifetime(), 0.0f) +
                        std::abs(system->startSize()) / 2.0f;
    const Rect around{-reach, -reach, 2.0f * reach, 2.0f * reach};
    Rect bounds = detail::PlaceQuad(toWorld, around).bounds;
    if (system->simulationSpace() == ParticleSystemSimulationSpace::World) {
        for (const ParticleSystem::Particle& particle : system->particles()) {
            const Rect more = detail::PlaceQuad(FrameOf(*system, particle, toWorld), around).bounds;
            bounds =
                Rect::MinMaxRect(std::min(bounds.xMin(), more.xMin()), std::min(bounds.yMin(), more.yMin()),
                                 std::max(bounds.xMax(), more.xMax()), std::max(bounds.yMax(), more.yMax()));
        }
    }
    return bounds;
}

void ParticleSystemRenderer::AppendDraws(DrawList& list, const Affine2D& toWorld) const {
    const ParticleSystem* system = System();
    if (!sprite_ || system == nullptr || list.camera() == nullptr) {
        return;
    }
    const float size = system->startSize();
    const float lifetime = system->startLifetime();
    for (const ParticleSystem::Particle& particle : system->particles()) {
        const float angle = DirectionOf(*system, particle.born);
        const float distance = system->startSpeed() * particle.age;
        const Vector2 at{std::cos(angle) * distance, std::sin(angle) * distance};
        DrawCommand command;
        command.kind = DrawKind::Sprite;
        command.name = sprite_.name;
        command.color = system->startColor();
        command.color.a *= lifetime > 0.0f ? std::clamp(particle.life / lifetime, 0.0f, 1.0f) : 1.0f;
        const float depth =
            detail::PlaceOnScreen(detail::PlaceQuad(FrameOf(*system, particle, toWorld),
                                                    {at.x - size / 2.0f, at.y - size / 2.0f, size, size}),
                                  *list.camera(), command);
        list.Add(std::move(command), depth);
    }
}

}  // namespace engine
