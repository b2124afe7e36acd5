#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Zeth::Probability {

// One weighted entry of a table (scene data).
struct ProbabilityItem {
    int probability = 0;                           // weight, percent by habit; 0 or less: never drawn
    engine::Ref<engine::Component> itemBehaviour;  // the payload callers read
    engine::Ref<engine::GameObject> itemObject;    // kept for the scene data; the game reads it not
};

// A list of weighted entries from which callers draw one (parcel rewards, the neighbour exchange).
class ProbabilityTable final : public engine::Component {
  public:
    [[nodiscard]] const std::vector<ProbabilityItem>& ProbabilityItems() const { return probabilityItems_; }
    void SetProbabilityItems(std::vector<ProbabilityItem> items) { probabilityItems_ = std::move(items); }

    // An entry drawn in proportion to its weight on the world's random ranges; the first entry when
    // no weight is above 0; null for an empty table. Valid until the list changes.
    [[nodiscard]] const ProbabilityItem* GetRandom() const;

  private:
    std::vector<ProbabilityItem> probabilityItems_;  // scene data; empty by default
};

}  // namespace Zeth::Probability
