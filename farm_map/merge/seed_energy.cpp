/*
 * Flies seed energy from one locked region to the next, paying each what it still needs until the
 * energy or the locks run out. Fly starts the Flight routine, which shows the object through
 * SetVisibility on each leg and hides it at the end; hiding also destroys it, so nothing can fly
 * it again. The flags counted_ and hidden_ keep this object's share in the count held by SeedCore
 * to at most one.
 */
#include "farm_map/merge/seed_energy.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "farm_map/merge/seed_core.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/regions/world_virtual_area.h"
#include "farm_map/services/map_facade.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/sounds_sfx.h"

namespace MetaWorld::SeedSystem {
namespace {

// The lock the energy pays next, from the map facade's regions; null when none is left.
WorldVirtualArea* NextLock(engine::Vector2 position) {
    const Services::IMapFacade* map = Services::MapFacade::Installed();
    WorldAreas* regions = map != nullptr ? map->Regions() : nullptr;
    return regions != nullptr ? regions->GetNextAreaLock(position) : nullptr;
}

}  // namespace

void SeedEnergy::Fly(int energy) {
    if (hidden_) {
        return;
    }
    _power = energy;
    PlayClip();
    // A second call in mid-flight replaces the energy left, and the new flight sets out from where
    // the object is now.
    if (IsRoutineRunning(flight_)) {
        StopRoutine(flight_);
    }
    flight_ = StartRoutine(Flight());
}

void SeedEnergy::SetVisibility(bool visible) {
    if (hidden_) {
        return;
    }
    // Flight asks for visibility on every leg, so only a change is counted; otherwise two legs
    // would count in twice and out once.
    if (visible != counted_) {
        counted_ = visible;
        SeedCore::SetFlyState(visible);
    }
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->SetEnabled(visible);
    }
    if (visible) {
        return;
    }
    hidden_ = true;
    // Every flight plays the same clip: it stops with the last flight, not with the first to end.
    if (!_soundClip.empty() && !SeedCore::IsSeedFlying() &&
        Audio::AudioController::IsSoundPlaying(_soundClip)) {
        Audio::AudioController::StopSound(_soundClip, Audio::StreamGroup::FX);
    }
    engine::Destroy(&gameObject());
}

// After a normal end counted_ is already false, so the flight is not counted out twice.
void SeedEnergy::OnDestroy() {
    // Gone with its scene mid-flight: it no longer flies.
    if (counted_) {
        counted_ = false;
        SeedCore::SetFlyState(false);
    }
}

void SeedEnergy::PlayClip() {
    _soundClip = Audio::SoundsSfx::FlySeed();
    Audio::AudioController::PlaySound(_soundClip, Audio::StreamGroup::FX, 1.0f);
}

engine::Routine SeedEnergy::Flight() {
    if (flySpeed <= 0.0f) {
        engine::Log::Warning("SeedEnergy flySpeed " + std::to_string(flySpeed) +
                             " is not positive; 1 is used");
        flySpeed = 1.0f;
    }
    while (true) {
        // Held as a Ref because the lock can go away while the routine waits; it is tested again
        // after each step.
        const engine::Ref<WorldVirtualArea> lock = NextLock(transform().position());
        if (!lock) {
            SetVisibility(false);
            co_return;
        }
        SetVisibility(true);
        const engine::Vector3 start = transform().position();
        const engine::Vector3 target = lock->WorldPosition();
        // A share of the leg per step, not a distance, so long and short legs take equally long:
        // flySpeed 2 with a step of 0.02 s gives 0.04, about 25 steps.
        const float speed = flySpeed * engine::Time::fixedDeltaTime();
        const auto place = [&](float t) {
            const engine::Vector3 at =
                start + (target - start) * std::clamp(flyCurve.Evaluate(t), 0.0f, 1.0f);
            transform().SetPosition({at.x, at.y, 0.0f});
        };
        float t = 0.0f;
        while (true) {
            place(t);
            co_await engine::WaitFixedStep{};
            t += speed;
            // Another flight may have opened the lock meanwhile: this one has arrived at once.
            if (!lock || lock->IsUnlocked()) {
                break;
            }
            if (t >= 1.0f) {
                place(1.0f);
                break;
            }
        }
        if (lock && !lock->IsUnlocked()) {
            // With 30 left and a lock needing 20, it pays 20 and goes on with 10; a lock needing
            // 50 takes all 30 and the flight ends.
            const int amount = std::min(lock->PointsToUnlock(), _power);
            _power -= amount;
            lock->SpentPoints(amount, true);
        }
        co_await engine::WaitFixedStep{};
        if (_power <= 0) {
            SetVisibility(false);
            co_return;
        }
        PlayClip();  // the next leg has its own clip
    }
}

}  // namespace MetaWorld::SeedSystem
