/*
 * Holds the price, the paid points and the hidden item of one cell lock, and shows them through
 * optional scene parts. The parts and the item are handed in by setters; Awake then looks for a
 * missing cloud cover and hides the canvas. UpdateText turns the two point figures into text and
 * slider, while ShowStatus reveals the canvas for a limited time through a routine. GetSpawnData
 * builds a save record from the stored item, taking a separate path for containers, whose contents
 * come from a template plus the extra items.
 */
#include "farm_map/regions/virtual_area_progress.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/data/meta_game_objects.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/items/spawn_records.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/save/container_item_data.h"

namespace MetaWorld {

// Passing null for the clouds is allowed: Awake then searches the children for a cover, and Start
// draws a skin if there is still none.
void VirtualAreaProgress::SetParts(engine::SpriteRenderer* preview, engine::Canvas* display,
                                   engine::Text* text, engine::Slider* bar, CloudsView* clouds) {
    spriteRenderer_ = preview;
    canvas_ = display;
    pointsText_ = text;
    slider_ = bar;
    cloudsView_ = clouds;
}

void VirtualAreaProgress::SetAreaItem(const SaveSystem::ObjectData& identity,
                                      std::vector<SaveSystem::ObjectData> extra) {
    // Rebuilt from three fields, so anything else the passed object carries is not kept with the
    // lock.
    areaItem_ = SaveSystem::ObjectData(identity.itemType, identity.itemSort, identity.level);
    additionalItems_ = std::move(extra);
}

void VirtualAreaProgress::Awake() {
    if (!cloudsView_) {
        cloudsView_ = gameObject().GetComponentInChildren<CloudsView>(true);
    }
    HideCanvas();
}

void VirtualAreaProgress::Start() {
    // A lock built open has no cover, yet draws the skin its cover would have worn when it starts:
    // every later random draw of the farm comes out as it did.
    if (!cloudsView_) {
        (void)CloudsView::DrawSkin();
    }
}

void VirtualAreaProgress::UpdateText() {
    engine::Text* text = pointsText_.Get();
    if (text == nullptr) {
        return;
    }
    text->SetText(std::to_string(spentPoints) + "/" + std::to_string(pointsToUnlock));
    if (engine::Slider* bar = slider_.Get()) {
        // The product is formed in float before the division, so fractions survive: 3 of 5 points
        // on a slider with maximum 1 gives 0.6, where whole-number division would give 0.
        bar->SetValue(bar->maxValue() * static_cast<float>(spentPoints) / static_cast<float>(pointsToUnlock));
    }
}

void VirtualAreaProgress::ShowStatus() {
    (void)StartRoutine(OnShowStatus());
}

engine::Routine VirtualAreaProgress::OnShowStatus() {
    if (engine::Canvas* display = canvas_.Get()) {
        display->SetEnabled(true);
    }
    co_await engine::WaitSeconds(canvasVisibleTime);
    HideCanvas();
}

void VirtualAreaProgress::HideCanvas() {
    if (engine::Canvas* display = canvas_.Get()) {
        display->SetEnabled(false);
    }
}

void VirtualAreaProgress::SetRendererVisible(bool b) {
    if (engine::SpriteRenderer* preview = spriteRenderer_.Get()) {
        preview->SetEnabled(b);
    }
}

void VirtualAreaProgress::SetCloudsActive(bool active) {
    if (CloudsView* clouds = cloudsView_.Get()) {
        clouds->SetVisible(active);
    }
}

void VirtualAreaProgress::GrowCloudsSortingOrder(engine::Vector2Int gridPosition, bool growUp) {
    if (CloudsView* clouds = cloudsView_.Get()) {
        // For a cell of order 20 the cover gets 20 with growUp and 21 without.
        // WorldArea::UpdateCloudsSortingOrder picks the flag from the cell below.
        clouds->SetSortingOrder(WorldTilemapMeta::SortingOrderAt(gridPosition) + (growUp ? 0 : 1));
    }
}

void VirtualAreaProgress::SetPreviewSortingOrder(int order) {
    if (engine::SpriteRenderer* preview = spriteRenderer_.Get()) {
        preview->SetSortingOrder(order);
    }
}

void VirtualAreaProgress::UpdateRenderer() {
    if (engine::SpriteRenderer* preview = spriteRenderer_.Get()) {
        const MetaGameObjects* catalogue = ScriptableAdapter::MetaGameObjects();
        const std::optional<std::string> picture =
            areaItem_ && catalogue != nullptr ? catalogue->GetSpriteUI(*areaItem_) : std::nullopt;
        // The new sprite takes its size from the one it replaces, so a change of picture keeps the
        // preview's dimensions.
        preview->SetSprite(engine::Sprite(picture.value_or(""), preview->sprite().size));
    }
    UpdateText();
}

void VirtualAreaProgress::DebugTextColor(bool v) {
    if (engine::Text* text = pointsText_.Get()) {
        text->SetColor(v ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    }
}

std::shared_ptr<SaveSystem::AreaItemData> VirtualAreaProgress::GetSpawnData(
    engine::Vector2Int gridPosition) const {
    if (!areaItem_) {
        return nullptr;
    }
    const ObjectType type = areaItem_->itemType;
    // Anything that is not a container needs no template: its record is just the identity and the
    // position, and additionalItems_ plays no part.
    if (!MergeEnumUtility::IsContainerGroup(type)) {
        auto record = std::make_shared<SaveSystem::AreaItemData>();
        record->itemType = type;
        record->itemSort = areaItem_->itemSort;
        record->level = areaItem_->level;
        record->SetGridPosition(gridPosition);
        return record;
    }
    // The template's contents as they stand now.
    auto container =
        std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(SpawnRecords::GetSpawnData(*areaItem_));
    // The cast gives null both when no record came back and when the record is of another type, so
    // the two cases share this error.
    if (container == nullptr) {
        engine::Log::Error("Container didn't inherit IContainerData!");
        return nullptr;
    }
    container->SetGridPosition(gridPosition);
    std::vector<std::shared_ptr<SaveSystem::ObjectData>> extra;
    for (const SaveSystem::ObjectData& item : additionalItems_) {
        // Cloned so that the spawned record has its own extras; changing them later leaves the
        // lock's list as it was, and another call starts from the same items.
        extra.push_back(item.Clone());
    }
    // For other containers the extras follow the template's contents: two template items and one
    // extra make three, in that order. Trash keeps its items as they are and gets the extras
    // separately.
    if (MergeEnumUtility::IsInTrashGroup(type)) {
        container->additionalData = std::make_shared<TrashAdditionalData>(std::move(extra));
    } else {
        container->items.insert(container->items.end(), extra.begin(), extra.end());
    }
    return container;
}

}  // namespace MetaWorld
