/*
 * Keeps an amount in the item record's extra data and shows it in a text at creation. OnCreate and
 * OnTapRelease both reach it through GetAdditionalData, which fills in missing data on the way.
 */
#include "farm_map/items/residue.h"

#include <string>

#include "engine/core/per_world.h"
#include "engine/ui/text.h"

namespace MetaWorld {

engine::Event<Residue&>& Residue::onUse() {
    static engine::PerWorld<engine::Event<Residue&>> event("OnUse");
    return *event;
}

void Residue::SetCountText(engine::Text* text) {
    countText = text;
}

void Residue::OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                       const SpawnPrefs* spawnPrefs) {
    // The base goes first because GetAdditionalData needs the record, which is null before it.
    GridItem::OnCreate(std::move(saveData), isNew, spawnPrefs);
    const std::shared_ptr<ResidueAdditionalData> data = GetAdditionalData();
    if (engine::Text* text = countText.Get(); text != nullptr && data != nullptr) {
        text->SetText(std::to_string(data->amountOfResidue));
    }
}

std::shared_ptr<ResidueAdditionalData> Residue::GetAdditionalData() {
    const std::shared_ptr<SaveSystem::AreaItemData>& record = ItemData();
    if (record == nullptr) {
        return nullptr;
    }
    if (record->additionalData == nullptr) {
        record->additionalData = std::make_shared<ResidueAdditionalData>();
    }
    // Extra data of another kind gives null, and a tap then removes the item without raising
    // OnUse.
    return std::dynamic_pointer_cast<ResidueAdditionalData>(record->additionalData);
}

void Residue::OnTapRelease() {
    if (used) {
        return;
    }
    // Set before any event, so a second release during the handlers cannot pay again.
    used = true;
    const std::shared_ptr<ResidueAdditionalData> data = GetAdditionalData();
    if (data == nullptr || data->amountOfResidue <= 0) {
        SelfDestroy();
        return;
    }
    GridItem::OnTapRelease();
    OnUseMeInvocator();
}

void Residue::OnUseMeInvocator() {
    onUse().Raise(*this);
    SelfDestroy();
}

}  // namespace MetaWorld
