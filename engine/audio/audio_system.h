#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine_system.h"

namespace engine {

// The world's audio: the backend that audio sources play through, advanced once a frame by the
// frame's real time (input step, before Update), so that sound keeps going at time scale 0.
class AudioSystem final : public EngineSystem {
  public:
    AudioSystem();

    // The current world's audio system, added to the world on first use.
    [[nodiscard]] static AudioSystem& Current();

    [[nodiscard]] AudioBackend& backend() { return *backend_; }
    // Replaces the backend (the desktop's device backend); voices of the old one end, so every
    // source reads as stopped.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Bumped by every SetBackend; sources compare it with the one their voice was started on.
    [[nodiscard]] std::uint32_t backendGeneration() const { return generation_; }

  private:
    void BeforeUpdate() override;

    std::unique_ptr<AudioBackend> backend_;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
