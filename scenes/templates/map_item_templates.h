#pragma once

namespace engine {
class GameObject;
}

namespace MetaWorld {
class MetaGameObjects;
struct MetaObjectItem;
}  // namespace MetaWorld

namespace scenes {

// Registers the template of every catalogue entry under its `prefab` name (once per name), each
// built by the builder of its family from the entry.
void RegisterCatalogueTemplates(const MetaWorld::MetaGameObjects& catalogue);

// The families of templates.
//
// A map item: a GridItem root (kind, sort, level, name, description, merge extras from the entry; an
// entry with contents makes a container: trash draws one content per use, boxes and stars several,
// thistles and baskets open only by a merge, the other kinds release everything at a tap),
// tagged "Clickable", with a box collider over its footprint, destroy particles and its draggable
// (AreaItemDragNDrop of the entry's footprint); children "Root" (the sprite on the sorting layer
// "Items", moved by the skeleton "MapItem" through its AnimationController: show-up, tap bounce,
// idle), "ContactPoint" (the reference point at the main cell's centre and four corner points,
// bottom-left, bottom-right, top-right, top-left, each inside a cell of the footprint; one cell =
// 1 x 1 unit) and "AreaItemFocus" (the focus marker "item_focus" over the footprint, hidden).
void BuildMapItemTemplate(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry);
// A tree (FruitTree, OakTree) carries its harvest and a work bar, a trash its work bar, a dog house
// its interface (scenes/templates/farm_actor_templates.h). Animals (dogs and puppies) are built by
// BuildAnimalTemplate there.

// "DoubleTapTip": the tip bubble the map facade puts above an item: a hidden world-space canvas on
// the sorting layer "UI" half a unit above the item, holding the bubble "tip_bubble" (which pulses)
// and its label.
void BuildDoubleTapTipTemplate(engine::GameObject& root);
// "VisuallySelectStroke": the highlight outline "highlight_stroke" of an item, hidden.
void BuildVisuallySelectTemplate(engine::GameObject& root);

// "MergeVFXItem": one pooled particle effect of merges and destroyed items.
void BuildMergeVfxItemTemplate(engine::GameObject& root);
// "AreaLockVFX": one pooled effect where an opened lock group releases its item.
void BuildAreaLockVfxTemplate(engine::GameObject& root);
// "SeedEnergy": the seed energy flying to a lock: the sprite "seed_energy" above every item, hidden
// until it flies, eased in and out over one second of fixed time.
void BuildSeedEnergyTemplate(engine::GameObject& root);

// "Monet": one pooled flying icon of the pick-up effects, an image "fly_icon" in the top bar.
void BuildMonetTemplate(engine::GameObject& root);

}  // namespace scenes
