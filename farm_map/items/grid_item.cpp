/*
 * Implements the map item component: binding it to its saved record and its kind's history record,
 * and driving its drawing order, tips, animations and destruction. Awake resolves the parts that
 * later methods use, and OnCreate then binds the record, after which ObjectState can refresh and
 * return it. The history record is shared through the save game's list, so updating one item also
 * reorders that list. Drawing order is derived from the hold position, which must therefore be
 * current before the order is set.
 */
#include "farm_map/items/grid_item.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/type_cast.h"
#include "engine/platform/guid.h"
#include "engine/platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/items/grid_item_vfx.h"
#include "farm_map/items/history_order.h"
#include "farm_map/save/save_system_adapter.h"

namespace MetaWorld {
namespace {

// The object or its first active descendant, depth first, named exactly "Root".
engine::GameObject* FindRoot(engine::GameObject& object) {
    // An inactive object ends its whole branch, so a "Root" beneath it is not found even if that
    // object's own flag is on.
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    if (object.name() == "Root") {
        return &object;
    }
    for (engine::Transform* child : object.transform().children()) {
        if (engine::GameObject* found = FindRoot(child->gameObject())) {
            return found;
        }
    }
    return nullptr;
}

// Returns the first record whose type, sort and level all match, or null. Null entries, entries of
// another class and records without objectData are skipped.
std::shared_ptr<SaveSystem::GridItemMetaData> FindHistory(const SaveSystem::GameData::MetaList& list,
                                                          const SaveSystem::ObjectData& kind) {
    // Every item's save scans the list: the entries are all of the one class but for a damaged
    // save's, and no reference is counted for those that do not match.
    for (const auto& entry : list) {
        SaveSystem::IObjectMetaData* any = entry.get();
        auto* record = engine::FastCast<SaveSystem::GridItemMetaData>(any);
        const SaveSystem::ObjectData* data = record == nullptr ? nullptr : record->objectData.get();
        if (data != nullptr && data->itemType == kind.itemType && data->itemSort == kind.itemSort &&
            data->level == kind.level) {
            // The result shares ownership with the list's entry and only points at the derived
            // type, so it keeps the record alive after the entry is erased from the list.
            return {entry, record};
        }
    }
    return nullptr;
}

}  // namespace

engine::Event<GridItem&>& GridItem::onSelfDestroy() {
    // A function-local static is built on the first call, so subscribers in other source files do
    // not depend on static initialization order.
    static engine::PerWorld<engine::Event<GridItem&>> event("OnSelfDestroy");
    return *event;
}

engine::Event<GridItem&>& GridItem::onTryTap() {
    static engine::PerWorld<engine::Event<GridItem&>> event("OnTryTap");
    return *event;
}

engine::Event<GridItem&>& GridItem::onTryDoubleTap() {
    static engine::PerWorld<engine::Event<GridItem&>> event("OnTryDoubleTap");
    return *event;
}

void GridItem::SetIdentity(ObjectType type, ObjectSort sort, int itemLevel) {
    itemType = type;
    itemSort = sort;
    level = itemLevel;
}

void GridItem::SetInfo(std::string name, std::string description) {
    itemName = std::move(name);
    itemDescription = std::move(description);
}

void GridItem::SetParts(GridItemVFX* vfx, Animations::AnimationController* animationController,
                        engine::SpriteRenderer* spriteBaseRenderer, engine::Renderer* meshRenderer,
                        engine::GameObject* root) {
    // Set even when some of the pointers are null: Awake then searches for none of them, and a
    // part passed as null stays null.
    partsGiven_ = true;
    gridItemVFX_ = vfx;
    animationController_ = animationController;
    spriteBaseRenderer_ = spriteBaseRenderer;
    meshRenderer_ = meshRenderer;
    root_ = root;
}

void GridItem::Awake() {
    if (!partsGiven_) {
        gridItemVFX_ = GetComponent<GridItemVFX>();
        animationController_ = GetComponentInChildren<Animations::AnimationController>(true);
        spriteBaseRenderer_ = GetComponentInChildren<engine::SpriteRenderer>(true);
        meshRenderer_ = GetComponentInChildren<engine::MeshRenderer>(true);
        root_ = FindRoot(gameObject());
    }
    // A missing root is only logged. RootPosition falls back to the item's own transform, and tips
    // keep the parent they already had.
    if (!root_) {
        engine::Log::Error("Map item '" + gameObject().name() + "' has no object named \"Root\"");
    }
}

void GridItem::OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                        const SpawnPrefs* spawnPrefs) {
    itemData_ = engine::FastPointerCast<SaveSystem::AreaItemData>(saveData);
    // Reached for null and for a record of another class. The fresh record takes its identity from
    // the template settings, while a record that did cast keeps its own values.
    if (itemData_ == nullptr) {
        itemData_ = std::make_shared<SaveSystem::AreaItemData>();
        itemData_->level = level;
        itemData_->itemType = itemType;
        itemData_->itemSort = itemSort;
    }
    // Only an empty id is filled, so a restored item keeps the id it was saved under.
    if (itemData_->Guid().empty()) {
        itemData_->SetGuid(engine::Guid::NewGuid().ToString());
    }
    const SaveSystem::ObjectData kind = GetObjectData();
    // The list is walked once: the record found here is the one the update below would find.
    std::shared_ptr<SaveSystem::GridItemMetaData> listed =
        FindHistory(SaveSystem::SaveSystemAdapter::Data().ObjectMetaData(), kind);
    // The list's record replaces whatever history the loaded record carried, so items of one kind
    // share a single object. With no match, a new record is made and joins the list in
    // AdoptListed.
    itemData_->metaData = listed;
    if (itemData_->metaData == nullptr) {
        itemData_->metaData = std::make_shared<SaveSystem::GridItemMetaData>();
        itemData_->metaData->objectData = std::make_shared<SaveSystem::ObjectData>(kind);
    }
    itemData_->metaData->wasInHistory = true;
    // A restored item (isNew false, no prefs) and a new one with prefs both take the spawn branch;
    // only a new item without prefs takes the start branch.
    if (spawnPrefs != nullptr || !isNew) {
        PlaySpawnAnimation();
    } else {
        PlayStartAnimation();
    }
    // The order is set only inside SaveState, so outside a full save this test fails and the list
    // is changed directly.
    if (historyOrder_ != nullptr && historyOrder_->Moved(kind, itemData_->metaData.get())) {
        return;
    }
    AdoptListed(std::move(listed));
}

void GridItem::UpdateMetaData() {
    if (itemData_ == nullptr || itemData_->metaData == nullptr) {
        return;
    }
    // True means the move is noted and the list must not be touched here. False means any earlier
    // noted moves have already been applied, so the search below sees the list in its current
    // order.
    if (historyOrder_ != nullptr && historyOrder_->Moved(GetObjectData(), itemData_->metaData.get())) {
        return;
    }
    AdoptListed(FindHistory(SaveSystem::SaveSystemAdapter::Data().ObjectMetaData(), GetObjectData()));
}

// Moves the kind's record to the list's end, or appends the item's own when none was listed. With
// [A, B, C] and B listed, the result is [A, C, B]. Requires a bound itemData_ with metaData.
void GridItem::AdoptListed(std::shared_ptr<SaveSystem::GridItemMetaData> listed) {
    auto& list = SaveSystem::SaveSystemAdapter::Data().ObjectMetaData();
    // The game's list may have been loaded anew since the item bound its history: adopt the list's
    // record of the kind, so that the list never holds two, and keep what either record knew.
    if (listed != nullptr && listed != itemData_->metaData) {
        // Flags are combined with OR, so adopting never clears one: listed (false, true) and the
        // item's (true, false) give (true, true). Other items still holding the old record switch
        // over at their own next update.
        listed->wasInHistory = listed->wasInHistory || itemData_->metaData->wasInHistory;
        listed->isUnlockedInCatalog = listed->isUnlockedInCatalog || itemData_->metaData->isUnlockedInCatalog;
        itemData_->metaData = listed;
    }
    if (listed != nullptr) {
        // Entries are compared by address, not by kind. The parameter holds its own reference, so
        // erasing the entry cannot free the record before it is pushed back.
        std::erase_if(list, [&](const auto& entry) { return entry == listed; });
    }
    list.push_back(itemData_->metaData);
}

std::shared_ptr<SaveSystem::ISaveData> GridItem::ObjectState() {
    if (itemData_ == nullptr) {
        return nullptr;
    }
    UpdateMetaData();
    // The cell is copied into the record here, not when the item moves, so the record's position
    // is brought up to date by calling this method. The caller gets the live record, not a copy.
    itemData_->SetGridPosition(holdPosition_.gridPosition);
    return itemData_;
}

// The order travels through a member because ObjectState is virtual and takes no arguments;
// overrides that reach UpdateMetaData still use it.
std::shared_ptr<SaveSystem::ISaveData> GridItem::SaveState(HistoryOrder& order) {
    historyOrder_ = &order;
    struct Done {
        GridItem& item;
        // Clears the borrowed pointer on return and on an exception alike, so it cannot outlive
        // the caller's HistoryOrder.
        ~Done() { item.historyOrder_ = nullptr; }
    } done{*this};
    return ObjectState();
}

SaveSystem::ObjectData GridItem::GetObjectData() const {
    return SaveSystem::ObjectData(itemType, itemSort, level);
}

bool GridItem::Equals(const SaveSystem::ObjectData* objectData) const {
    return objectData != nullptr && objectData->itemType == itemType && objectData->itemSort == itemSort &&
           objectData->level == level;
}

std::shared_ptr<SaveSystem::IAdditionalData> GridItem::GetAdditionalData() const {
    return itemData_ == nullptr ? nullptr : itemData_->additionalData;
}

void GridItem::OnOccupyMapArea(MetaWorldTile& metaWorldTile) {
    occupiedTile_ = &metaWorldTile;
    // The order is computed from holdPosition_, not from the tile passed in, so SetHoldPosition
    // must come first.
    CancelSelectedSortingOrder();
}

MetaWorldTile* GridItem::OccupiedMetaWorldTile() const {
    return occupiedTile_.Get();
}

engine::Transform* GridItem::RootTransform() const {
    engine::GameObject* root = root_.Get();
    return root == nullptr ? nullptr : &root->transform();
}

void GridItem::SetRootTransform(engine::Transform* root) {
    root_ = root == nullptr ? nullptr : &root->gameObject();
}

engine::Vector2 GridItem::RootPosition() const {
    const engine::Transform* root = RootTransform();
    const engine::Vector3 position = (root != nullptr ? *root : transform()).position();
    return {position.x, position.y};
}

engine::SpriteRenderer* GridItem::SpriteBaseRenderer() const {
    if (engine::SpriteRenderer* renderer = spriteBaseRenderer_.Get()) {
        return renderer;
    }
    // The fallback result is not stored, so each call without a stored renderer repeats the
    // search.
    return GetComponentInChildren<engine::SpriteRenderer>(true);
}

void GridItem::SetSpriteBaseRenderer(engine::SpriteRenderer* renderer) {
    spriteBaseRenderer_ = renderer;
}

engine::Renderer* GridItem::SortingRenderer() const {
    if (engine::Renderer* mesh = meshRenderer_.Get()) {
        return mesh;
    }
    return SpriteBaseRenderer();
}

// The outline follows one order below the item: with order 40 it gets 39, and while dragged at 52
// it gets 51.
void GridItem::SetSortingOrder(int order) {
    if (engine::Renderer* renderer = SortingRenderer()) {
        renderer->SetSortingOrder(order);
    }
    if (engine::SpriteRenderer* stroke = highlightStroke_.Get()) {
        stroke->SetSortingOrder(order - 1);
    }
}

int GridItem::GetSortingOrder() const {
    const engine::Renderer* renderer = SortingRenderer();
    // Zero also stands for having no renderer, so callers cannot tell that apart from a real order
    // of 0.
    return renderer == nullptr ? 0 : renderer->sortingOrder();
}

int GridItem::RestingSortingOrder() const {
    return WorldTilemapMeta::SortingOrderAt(holdPosition_.gridPosition);
}

void GridItem::SetSelectedSortingOrder() {
    // Starts from the resting order rather than the current one, so repeated calls do not add up:
    // a resting order of 40 gives 52 every time.
    SetSortingOrder(RestingSortingOrder() + SortingOrderOnDrag);
}

void GridItem::CancelSelectedSortingOrder() {
    SetSortingOrder(RestingSortingOrder());
}

void GridItem::UpdateSortingOrder() {
    SetSortingOrder(RestingSortingOrder());
}

engine::Transform* GridItem::RendererTransform() const {
    // Uses the sprite renderer even when a mesh renderer decides the drawing order.
    engine::SpriteRenderer* renderer = SpriteBaseRenderer();
    return renderer == nullptr ? nullptr : &renderer->transform();
}

void GridItem::HighlightStrokeTip(engine::SpriteRenderer& spriteRenderer) {
    highlightStroke_ = &spriteRenderer;
    if (engine::Transform* root = RootTransform()) {
        (void)spriteRenderer.transform().SetParent(root, false);
    }
    // Set after the parent change because a local position is relative to the parent. Without a
    // root, it is the origin of the existing parent.
    spriteRenderer.transform().SetLocalPosition(engine::Vector3::zero());
    spriteRenderer.SetSortingOrder(GetSortingOrder() - 1);
}

void GridItem::SetDoubleTapTip(DoubleTapTip& tip) {
    doubleTapTip_ = &tip;
    if (engine::Transform* root = RootTransform()) {
        (void)tip.transform().SetParent(root, false);
    }
    tip.transform().SetLocalPosition(engine::Vector3::zero());
}

void GridItem::OnTapRelease() {
    onTryTap().Raise(*this);
    PlayTapAnimation();
}

void GridItem::PlayTapAnimation() {
    if (Animations::AnimationController* animation = animationController_.Get()) {
        animation->SetAnimation(0, Animations::AnimationNames::Bounce);
    }
}

void GridItem::PlaySpawnAnimation() {
    if (Animations::AnimationController* animation = animationController_.Get()) {
        animation->SetAnimation(0, Animations::AnimationNames::ShowUp_1);
    }
}

void GridItem::PlayStartAnimation() {
    if (Animations::AnimationController* animation = animationController_.Get()) {
        animation->SetAnimation(0, Animations::AnimationNames::ShowUp_0);
    }
}

void GridItem::OnDoubleTap() {
    onTryDoubleTap().Raise(*this);
}

void GridItem::PlayParticlesOnDestroy() {
    if (GridItemVFX* vfx = gridItemVFX_.Get()) {
        vfx->Play();
    }
}

void GridItem::SelfDestroy() {
    if (gameObject().IsDestroying()) {
        return;
    }
    // Particles come first because their position is read from the item's transform.
    PlayParticlesOnDestroy();
    onItemDestroy_.Raise();
    onSelfDestroy().Raise(*this);
    engine::Destroy(&gameObject());
}

engine::Sprite GridItem::TileSprite() const {
    // Searches afresh instead of using the stored renderer, so SetSpriteBaseRenderer does not by
    // itself change this result.
    const engine::SpriteRenderer* renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    return renderer == nullptr ? engine::Sprite() : renderer->sprite();
}

}  // namespace MetaWorld
