#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "puzzle/board/int_vector2.h"

namespace InGame {

// Smog spreads: after every settled board on which no smog was cleared, one free board cell beside
// a smog (never a cell of the ring, where the cars enter) fills with smog. The smog and then its
// cell are drawn from the game's random ranges.
class SmogSpawnController final : public engine::Component {
  public:
    [[nodiscard]] static SmogSpawnController* Instance() { return instance().Get(); }
    // A smog was cleared since the last settled board: it does not spread this time.
    static void SetSmokeMatch() { isSmokeMatch() = true; }
    [[nodiscard]] static bool IsSmokeMatch() { return isSmokeMatch(); }

    void CompletedTick();

    std::string prefab = "Smog";                     // template of a smog piece
    std::vector<std::vector<IntVector2>> positions;  // scratch

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static engine::Ref<SmogSpawnController>& instance();
    static bool& isSmokeMatch();

    engine::Subscription onCompleted_;
};

}  // namespace InGame
