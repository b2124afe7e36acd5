#pragma once

#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}

namespace MetaWorld {
class AreaItemFocus;
struct MetaObjectItem;
}  // namespace MetaWorld

namespace scenes {

// The farm actors' parts of the map item templates and the animals' templates.
//
// A dog or a puppy: tagged "Clickable", a circle collider, its DogController (appearance animator
// "DogAppearance" on the root), a Dog with its walker; children "Shadow" (the sprite "dog_shadow",
// the first picture below the dog) and "Model" (the facing, the animation states on the animator
// "Dog") holding "Root" with the entry's sprite. Dogs draw on "Items" over the row they stand on.
void BuildAnimalTemplate(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry);

// The work bar over a tree or a trash (a UIBar): a hidden world-space panel above the item's
// footprint with a slider that fills while a dog works.
void AddWorkBar(engine::GameObject& root, engine::Vector2 centre, engine::Vector2 size);

// A tree's harvest (TreeController with the entry's tree settings) and its work bar.
void AddTreeParts(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry, engine::Vector2 centre,
                  engine::Vector2 size);

// A dog house's interface over its footprint, on a world-space canvas that takes touches: the sleep
// bar with its counter (UIBarCooldown), the sleep panel (UIBarZzz), the paid wake-up button
// (WakeUpButtonController, UIDogsWakeUp) and what shows it (UIPanels, following the house's focus).
void AddDogHouseViews(engine::GameObject& root, MetaWorld::AreaItemFocus* focus, engine::Vector2 centre,
                      engine::Vector2 size);

}  // namespace scenes
