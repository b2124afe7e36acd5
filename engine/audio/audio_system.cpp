/*
 * Owns the backend that sources play through, silent until SetBackend installs another, and
 * advances it before each update.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/silent_audio_backend.h"
#include "engine/core/world.h"
#include "engine/platform/assert.h"
#include "engine/time/time.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem& AudioSystem::Current() {
    World& world = World::Current();
    if (auto* system = world.GetSystem<AudioSystem>()) {
        return *system;
    }
    return world.AddSystem<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    HAYLOFT_ASSERT(backend != nullptr, "an audio system needs a backend");
    backend_ = std::move(backend);
    // Makes ids from the replaced backend stale, so sources holding them find no live voice.
    ++generation_;
}

void AudioSystem::BeforeUpdate() {
    backend_->Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
