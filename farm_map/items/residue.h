#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/save/additional_data.h"

namespace engine {
class Text;
}

namespace MetaWorld {

// A map item carrying currency that did not fit under its cap. One tap collects it like a resource
// (OnTryTap, tap animation, OnUse, gone); one carrying nothing only goes, silently.
class Residue : public GridItem {
  public:
    // --- Template settings
    void SetCountText(engine::Text* text);

    // The base's, then the amount carried into the count text.
    void OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                  const SpawnPrefs* spawnPrefs) override;
    void OnTapRelease() override;
    // The record's residue data, made (amount 0, no currency) when the record has no extra data;
    // null when its extra data is of another kind or before OnCreate.
    [[nodiscard]] std::shared_ptr<ResidueAdditionalData> GetAdditionalData();

    [[nodiscard]] static engine::EventView<Residue&> OnUse() { return onUse().View(); }

  protected:
    // OnUse, then the item's end.
    virtual void OnUseMeInvocator();

    bool used = false;

  private:
    static engine::Event<Residue&>& onUse();

    engine::Ref<engine::Text> countText;
};

class CoinResidue final : public Residue {};
class WoodResidue final : public Residue {};
class CrystalResidue final : public Residue {};

}  // namespace MetaWorld
