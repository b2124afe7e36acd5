#pragma once

#include "puzzle/pieces/blockade_base_object.h"

namespace InGame {

// A sleep cloud over a car: the car neither moves nor matches until a match beside it (distance 1
// or less) or a hit of its car blows the cloud away; then the board is scanned for matches once
// more at the end of that tick.
class SleepCloudController final : public BlockadeBaseObject {
  public:
    SleepCloudController() { type = TCars::SleepCloud; }

    using BaseObject::Match;  // the hit without a callback stays the base's
    void Match(MatchCallback callback) override;
    void CheckMatch(const std::vector<MatchTile>& matchTiles) override;
    // The cloud goes, and the tick ends with a full match scan.
    void Check();

  protected:
    [[nodiscard]] bool HearsMatches() const override { return true; }
};

}  // namespace InGame
