#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

enum class ParticleSystemStopBehavior {
    StopEmitting,          // live particles run out their lives
    StopEmittingAndClear,  // live particles go at once
};

enum class ParticleSystemSimulationSpace {
    Local,  // particles move with the system's object
    World,  // each stays where it was born, so a moving system leaves a trail
};

// A particle effect, kept as its state: whether it plays and emits, its time within the current
// cycle and how many particles live. Each cycle lasts `duration` and starts with `burstCount`
// particles; while it emits, `rateOverTime` more are born each second, each living `startLifetime`,
// at most `maxParticles` at once. A looping effect starts a new cycle at the end of each; another
// one stops emitting, and stops playing once its last particle has gone. Game time, or unscaled
// time with useUnscaledTime. With playOnAwake it plays each time it is enabled; disabling it stops
// and clears it. A ParticleSystemRenderer on the same object draws its particles.
class ParticleSystem final : public Component {
  public:
    // --- Control; `withChildren` reaches the particle systems of the children too
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    // --- State
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isEmitting() const { return emitting_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    // Not playing, not paused, and no particle left.
    [[nodiscard]] bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    // A live particle. It flies straight out from the system's origin (in world space, the world point
    // where it was born), in a direction given by its birth number, at the start speed.
    struct Particle {
        float age = 0.0f;        // s since its birth
        float life = 0.0f;       // s it has left
        std::uint32_t born = 0;  // its birth number within the system
        Vector2 origin;          // world point of its birth; world space only
    };
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    [[nodiscard]] float time() const { return time_; }

    // --- Settings
    [[nodiscard]] float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    [[nodiscard]] float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    [[nodiscard]] float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }
    [[nodiscard]] int burstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count; }
    [[nodiscard]] int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count; }
    // What a ParticleSystemRenderer on the same object draws: each particle as the sprite, `startSize`
    // world units wide at birth, moving `startSpeed` world units a second, fading out as it ages.
    [[nodiscard]] float startSpeed() const { return startSpeed_; }
    void SetStartSpeed(float unitsPerSecond) { startSpeed_ = unitsPerSecond; }
    [[nodiscard]] float startSize() const { return startSize_; }
    void SetStartSize(float units) { startSize_ = units; }
    [[nodiscard]] Color startColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    [[nodiscard]] bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool value) { useUnscaledTime_ = value; }
    [[nodiscard]] ParticleSystemSimulationSpace simulationSpace() const { return simulationSpace_; }
    void SetSimulationSpace(ParticleSystemSimulationSpace space) { simulationSpace_ = space; }
    // The directions particles fly out in: `spread` degrees (360, all around, by default) centred on
    // `startDirection` degrees (counter-clockwise from the object's +x).
    [[nodiscard]] float startDirection() const { return startDirection_; }
    void SetStartDirection(float degrees) { startDirection_ = degrees; }
    [[nodiscard]] float spread() const { return spread_; }
    void SetSpread(float degrees) { spread_ = degrees; }

  private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void Emit(int count);
    void Advance(float seconds);

    float duration_ = 5.0f;       // s; default 5
    bool loop_ = true;            // default true
    bool playOnAwake_ = true;     // default true
    float startLifetime_ = 5.0f;  // s; default 5
    float rateOverTime_ = 10.0f;  // particles per second; default 10
    int burstCount_ = 0;          // particles at the start of each cycle; default 0
    int maxParticles_ = 1000;     // default 1000
    float startSpeed_ = 1.0f;     // world units per second; default 1
    float startSize_ = 0.2f;      // world units; default 0.2
    Color startColor_ = Color::white();
    bool useUnscaledTime_ = false;
    ParticleSystemSimulationSpace simulationSpace_ = ParticleSystemSimulationSpace::Local;
    float startDirection_ = 0.0f;  // degrees; default 0
    float spread_ = 360.0f;        // degrees; default 360

    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float owed_ = 0.0f;  // particles due but not yet born
    std::vector<Particle> particles_;
    std::uint32_t births_ = 0;
};

}  // namespace engine
