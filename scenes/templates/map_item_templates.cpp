#include "scenes/templates/map_item_templates.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "farm_map/data/meta_game_objects.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/grid_item_vfx.h"
#include "farm_map/items/merge_vfx_item.h"
#include "farm_map/merge/merge_enum_utility.h"

namespace scenes {
namespace {

using Map2DragNDrop::DragSize;

constexpr float kCell = 1.0f;           // world units per cell
constexpr float kItemScale = 0.9f;      // an item's picture leaves a margin in its cells
constexpr float kEffectSeconds = 0.6f;  // s, game time

// The cells a footprint covers beyond its main cell, towards growing x (right) and falling y (up).
struct Extent {
    int right = 0;
    int up = 0;
};

Extent ExtentOf(DragSize size) {
    switch (size) {
        case DragSize::TwoHorizontal:
            return {1, 0};
        case DragSize::TwoVertical:
            return {0, 1};
        case DragSize::ThreeHorizontal:
        case DragSize::ThreeVertical:
        case DragSize::Four:
            return {1, 1};
        default:
            return {0, 0};
    }
}

void AddSprite(engine::GameObject& root, const std::string& sprite, engine::Vector2 size,
               engine::Vector2 centre) {
    engine::GameObject* picture = engine::GameObject::Create("Root", &root);
    picture->transform().SetLocalPosition({centre.x, centre.y, 0.0f});
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprite(sprite, size));
    renderer->SetSortingLayerName("Items");
}

}  // namespace

void BuildMapItemTemplate(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry) {
    root.SetTag("Clickable");
    auto* item = root.AddComponent<MetaWorld::GridItem>();
    item->SetIdentity(entry.itemData.itemType, entry.itemData.itemSort, entry.itemData.level);
    item->SetInfo(entry.itemName, entry.itemDescription);
    item->SetAdditionalSpawnData(entry.additionalSpawnData);
    root.AddComponent<MetaWorld::GridItemVFX>()->SetPlayParticleOnDestroy(true);

    // The main cell's centre is the item's position; the footprint grows right and up from it.
    const Extent extent = ExtentOf(entry.footprint);
    const float left = -0.5f * kCell;
    const float bottom = -0.5f * kCell;
    const float right = (0.5f + static_cast<float>(extent.right)) * kCell;
    const float top = (0.5f + static_cast<float>(extent.up)) * kCell;
    const engine::Vector2 centre{(left + right) / 2.0f, (bottom + top) / 2.0f};
    const engine::Vector2 size{right - left, top - bottom};

    auto* collider = root.AddComponent<engine::BoxCollider2D>();
    collider->SetSize(size);
    collider->SetOffset(centre);
    AddSprite(root, entry.sprite, {size.x * kItemScale, size.y * kItemScale}, centre);

    engine::GameObject* contact = engine::GameObject::Create("ContactPoint", &root);
    const engine::Vector2 corners[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (size_t i = 0; i < std::size(corners); ++i) {
        engine::GameObject* corner = engine::GameObject::Create("Corner" + std::to_string(i), contact);
        corner->transform().SetLocalPosition({corners[i].x, corners[i].y, 0.0f});
    }
    (void)engine::GameObject::Create("AreaItemFocus", &root);
}

void BuildAnimalTemplate(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry) {
    root.SetTag("Clickable");
    root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f * kCell);
    AddSprite(root, entry.sprite, {0.8f * kCell, 0.8f * kCell}, {});
}

void BuildMergeVfxItemTemplate(engine::GameObject& root) {
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    particles->SetLoop(false);
    particles->SetDuration(kEffectSeconds);
    particles->SetBurstCount(12);
    particles->SetStartLifetime(kEffectSeconds);
    root.AddComponent<MetaWorld::MergeSystem::MergeVFXItem>();
}

void RegisterCatalogueTemplates(const MetaWorld::MetaGameObjects& catalogue) {
    std::set<std::string, std::less<>> registered;
    for (const MetaWorld::MetaObjectItem& entry : catalogue.objects) {
        if (entry.prefab.empty() || registered.contains(entry.prefab) ||
            engine::Resources::HasTemplate(entry.prefab)) {
            continue;
        }
        registered.insert(entry.prefab);
        const bool animal = MetaWorld::MergeEnumUtility::IsAnimal(entry.itemData.itemType);
        engine::Resources::RegisterTemplate(entry.prefab, [entry, animal](engine::GameObject& root) {
            if (animal) {
                BuildAnimalTemplate(root, entry);
            } else {
                BuildMapItemTemplate(root, entry);
            }
        });
    }
}

}  // namespace scenes
