/*
 * Runs an effect's clock, births and deaths. Play, Stop and Pause only switch state, apart from
 * the opening burst and the optional clearing; Update then passes the frame's time to Advance,
 * which ages particles, removes the dead and emits new ones cycle by cycle.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        f(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // Resuming keeps the cycle time, the fraction owed and the live particles, and gives no
        // second burst.
        if (s.paused_) {
            s.paused_ = false;
            s.playing_ = true;
            return;
        }
        if (s.playing_) {
            return;
        }
        s.playing_ = true;
        s.emitting_ = true;
        s.time_ = 0.0f;
        s.owed_ = 0.0f;
        s.Emit(s.burstCount_);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        s.emitting_ = false;
        s.time_ = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            s.particles_.clear();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.playing_) {
            s.playing_ = false;
            s.paused_ = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Emit(int count) {
    // Lowering the maximum below the live count makes this 0, so nothing is born until enough have
    // died.
    const int room = std::max(maxParticles_ - static_cast<int>(particles_.size()), 0);
    const int born = std::clamp(count, 0, room);
    if (born == 0) {
        return;
    }
    Vector2 origin;
    if (simulationSpace_ == ParticleSystemSimulationSpace::World) {
        const Vector3 at = transform().position();
        origin = {at.x, at.y};
    }
    for (int i = born; i > 0; --i) {
        particles_.push_back({0.0f, startLifetime_, births_++, origin});
    }
}

void ParticleSystem::Update() {
    // A stopped system still advances while particles live, so they can run out; a paused one
    // stands still.
    if (!paused_ && (playing_ || !particles_.empty())) {
        Advance(useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void ParticleSystem::Advance(float seconds) {
    // Ageing comes before emission, so the dead free their room first and newborns start at age 0.
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.life -= seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.life <= 0.0f; });
    if (!emitting_) {
        if (particles_.empty()) {
            playing_ = false;
        }
        return;
    }
    float left = seconds;
    while (left > 0.0f && emitting_) {
        // A step ends at the cycle's end: with a duration of 5, at time 4.9, a 0.3 s frame runs
        // 0.1 s, starts a new cycle with its burst, then runs 0.2 s.
        const float step = duration_ > 0.0f ? std::min(left, duration_ - time_) : left;
        owed_ += rateOverTime_ * step;
        const float whole = std::floor(owed_);
        Emit(static_cast<int>(whole));
        // The fraction carries over: 2.5 owed bears two and leaves 0.5. Births refused for lack of
        // room are dropped, not owed.
        owed_ -= whole;
        time_ += step;
        left -= step;
        // Without a positive duration the effect emits for one frame and ends even when looping,
        // as a cycle of no length would never use up the time left.
        if (duration_ <= 0.0f || time_ >= duration_) {
            if (loop_ && duration_ > 0.0f) {
                time_ = 0.0f;
                Emit(burstCount_);
            } else {
                emitting_ = false;
                time_ = std::max(duration_, 0.0f);
            }
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

}  // namespace engine
