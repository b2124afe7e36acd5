#pragma once

#include "puzzle/pieces/blocker_base_object.h"

namespace InGame {

// A cell of smog: it holds its cell, gives way to a match beside it and to the combine's and the
// monster truck's sweeps, and spreads by one free cell after each settled board on which none was
// cleared (SmogSpawnController).
class SmogController final : public BlockerBaseObject {
  public:
    SmogController() { type = TCars::Smog; }

    void Init() override;
    using BaseObject::Match;  // the hit without a callback stays the base's
    void Match(MatchCallback callback) override;
    // Its cell freed, out of the level's smog, destroyed.
    void Remove() override;

  protected:
    void OnDestroy() override;

  private:
    bool hit_ = false;
    bool removed_ = false;
};

}  // namespace InGame
