#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "farm_map/cells/i_tile_data.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/items/additional_spawn_data.h"
#include "farm_map/items/double_tap_tip.h"
#include "farm_map/items/grid_item_vfx.h"
#include "farm_map/items/i_grid_item.h"
#include "farm_map/items/i_meta_object_info.h"
#include "farm_map/merge/i_mergeable.h"
#include "farm_map/save/area_item_data.h"
#include "farm_map/save/spawn_prefs.h"
#include "foundation/kit/animation_controller.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MetaWorld {

class HistoryOrder;

// The root component of every map item's template: its identity (kind, sort, level), its saved
// record and the kind's history record, its cell, its taps, its drawing order and its end.
//
// The map facade instantiates the template, then calls OnCreate once with the record. Subclasses
// (containers, resources, ...) override the virtual operations.
class GridItem : public IGridItem,
                 public TilemapExtension::ITileData,
                 public MergeSystem::IMergeable,
                 public IMetaObjectInfo {
  public:
    static constexpr int SortingOrderOnDrag = 12;  // added to the resting order while held

    // --- Template settings (set by the template builder before the item wakes)
    void SetIdentity(ObjectType type, ObjectSort sort, int itemLevel);
    void SetInfo(std::string name, std::string description);
    void SetInactiveSprite(std::string sprite) { inactiveSprite = std::move(sprite); }
    void SetAdditionalSpawnData(std::optional<AdditionalSpawnData> data) {
        additionalSpawnData = std::move(data);
    }
    // The parts the item would look for when it wakes, given by a template that made them (the
    // same ones the search finds): a restore of thousands of items then searches none of them.
    void SetParts(GridItemVFX* vfx, Animations::AnimationController* animationController,
                  engine::SpriteRenderer* spriteBaseRenderer, engine::Renderer* meshRenderer,
                  engine::GameObject* root);

    // --- Record
    // Binds the record (a new one when `saveData` is not an item record), gives it an id when it has
    // none, shares the kind's history record with the save game and plays the show-up animation:
    // ShowUp_1 for a restored item or one with a spawn description, ShowUp_0 for a new item without.
    virtual void OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                          const SpawnPrefs* spawnPrefs);
    // Refreshes the kind's history and the record's cell; returns the record (null before OnCreate).
    virtual std::shared_ptr<SaveSystem::ISaveData> ObjectState();
    // ObjectState within a save of every item: the history's move is noted in `order`.
    std::shared_ptr<SaveSystem::ISaveData> SaveState(HistoryOrder& order);
    [[nodiscard]] const std::shared_ptr<SaveSystem::AreaItemData>& ItemData() const { return itemData_; }
    // A new record of the item's kind, sort and level (no id).
    [[nodiscard]] virtual SaveSystem::ObjectData GetObjectData() const;
    // Same kind, sort and level; false for null.
    [[nodiscard]] bool Equals(const SaveSystem::ObjectData* objectData) const;
    [[nodiscard]] std::shared_ptr<SaveSystem::IAdditionalData> GetAdditionalData() const;
    [[nodiscard]] const std::optional<AdditionalSpawnData>& AdditionalData() const {
        return additionalSpawnData;
    }

    // --- Identity
    [[nodiscard]] int Level() const override { return level; }
    [[nodiscard]] ObjectType ItemType() const override { return itemType; }
    [[nodiscard]] ObjectSort ItemSort() const override { return itemSort; }
    [[nodiscard]] const std::string& ItemInactiveSprite() const { return inactiveSprite; }
    [[nodiscard]] bool IsStatic() const override { return false; }
    [[nodiscard]] bool Draggable() const override { return true; }
    [[nodiscard]] std::string FormattedName() const override { return itemName; }
    [[nodiscard]] std::string Description() const override { return itemDescription; }

    // --- Place
    [[nodiscard]] GridHoldPosition HoldPosition() const override { return holdPosition_; }
    void SetHoldPosition(GridHoldPosition position) override { holdPosition_ = position; }
    // Called by the placement engine once the item stands on its main cell.
    void OnOccupyMapArea(MetaWorldTile& metaWorldTile) override;
    [[nodiscard]] MetaWorldTile* OccupiedMetaWorldTile() const;
    // The descendant named "Root" (null when the template has none, which is logged).
    [[nodiscard]] engine::Transform* RootTransform() const;
    void SetRootTransform(engine::Transform* root);
    // x and y of the "Root" descendant, or of the item itself without one.
    [[nodiscard]] engine::Vector2 RootPosition() const;

    // --- Drawing order (mesh renderer when there is one, else the sprite renderer)
    void SetSortingOrder(int order) override;
    [[nodiscard]] int GetSortingOrder() const override;
    // While held: the resting order of its cell + SortingOrderOnDrag.
    void SetSelectedSortingOrder();
    void CancelSelectedSortingOrder();
    void UpdateSortingOrder() override;
    [[nodiscard]] engine::SpriteRenderer* SpriteBaseRenderer() const;
    void SetSpriteBaseRenderer(engine::SpriteRenderer* renderer);
    [[nodiscard]] engine::Transform* RendererTransform() const;
    // Puts an outline under the item's "Root", drawn one order below it.
    void HighlightStrokeTip(engine::SpriteRenderer& spriteRenderer);
    [[nodiscard]] engine::SpriteRenderer* HighlightStroke() const { return highlightStroke_.Get(); }
    // Puts a tip bubble under the item's "Root", at its origin.
    void SetDoubleTapTip(DoubleTapTip& tip);
    [[nodiscard]] DoubleTapTip* GetDoubleTapTip() const { return doubleTapTip_.Get(); }

    // --- Taps (from the item's draggable)
    virtual void OnTap() {}
    // Raises OnTryTap, then plays the tap animation.
    virtual void OnTapRelease();
    // Raises OnTryDoubleTap.
    virtual void OnDoubleTap();
    virtual void OnFocusChanged(bool /*hasFocus*/) {}

    // --- End
    // Destroy particles, then OnItemDestroy, then OnSelfDestroy, then the object goes at the end of
    // the frame (handlers can still read the item). A second call while it goes does nothing.
    void SelfDestroy() override;

    [[nodiscard]] engine::Sprite TileSprite() const override;

    // --- Events
    // Raised by SelfDestroy, before OnSelfDestroy; the item is still whole.
    [[nodiscard]] engine::EventView<> OnItemDestroy() { return onItemDestroy_.View(); }
    // Any item's SelfDestroy, after its OnItemDestroy; the item lives until the end of the frame.
    [[nodiscard]] static engine::EventView<GridItem&> OnSelfDestroy() { return onSelfDestroy().View(); }
    // A tap released on an item, before its tap animation.
    [[nodiscard]] static engine::EventView<GridItem&> OnTryTap() { return onTryTap().View(); }
    // A double tap on an item.
    [[nodiscard]] static engine::EventView<GridItem&> OnTryDoubleTap() { return onTryDoubleTap().View(); }

  protected:
    // Kept in a history record shared with every item of the kind and with the save game, which holds
    // exactly one record per kind, the one touched last at its end.
    void UpdateMetaData();
    // The rest of UpdateMetaData once the list's record of the kind is known (null: none).
    void AdoptListed(std::shared_ptr<SaveSystem::GridItemMetaData> listed);

    virtual void PlayParticlesOnDestroy();
    // Bounce, ShowUp_1 (put back or spawned) and ShowUp_0 (new without a spawn description) on the
    // item's skeletal-animation driver; an item without one stays still.
    virtual void PlayTapAnimation();
    virtual void PlaySpawnAnimation();
    virtual void PlayStartAnimation();

    void Awake() override;

  private:
    static engine::Event<GridItem&>& onSelfDestroy();
    static engine::Event<GridItem&>& onTryTap();
    static engine::Event<GridItem&>& onTryDoubleTap();
    [[nodiscard]] engine::Renderer* SortingRenderer() const;
    [[nodiscard]] int RestingSortingOrder() const;

    // Template settings.
    std::string itemName;
    std::string itemDescription;  // may hold "{val}"
    ObjectType itemType = ObjectType::None;
    ObjectSort itemSort = ObjectSort::None;
    int level = 0;
    std::string inactiveSprite;  // sprite name; empty: none
    std::optional<AdditionalSpawnData> additionalSpawnData;

    // Found when the item wakes, unless the template gave them.
    bool partsGiven_ = false;
    engine::Ref<GridItemVFX> gridItemVFX_;
    engine::Ref<Animations::AnimationController> animationController_;
    engine::Ref<engine::SpriteRenderer> spriteBaseRenderer_;
    engine::Ref<engine::Renderer> meshRenderer_;
    engine::Ref<engine::GameObject> root_;

    // Run time.
    std::shared_ptr<SaveSystem::AreaItemData> itemData_;
    HistoryOrder* historyOrder_ = nullptr;  // during SaveState only
    engine::Ref<MetaWorldTile> occupiedTile_;
    engine::Ref<engine::SpriteRenderer> highlightStroke_;
    engine::Ref<DoubleTapTip> doubleTapTip_;
    GridHoldPosition holdPosition_;
    engine::Event<> onItemDestroy_{"OnItemDestroy"};
};

}  // namespace MetaWorld
