/*
 * Builds the objects of the farm map in code: the items of the catalogue, the double-tap tip, the
 * selection stroke, the spark effects, the seed energy and a flying icon.
 * RegisterCatalogueTemplates stores one builder per prefab name, holding a copy of its entry and a
 * layout worked out from the footprint. When a builder runs, animals go to BuildAnimalTemplate and
 * the rest to BuildMapItem, which adds the item's components and children and links them to each
 * other at the end. Positions are offsets from the centre of the item's main cell, in world units.
 */
#include "scenes/templates/map_item_templates.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "farm_actors/baskets/basket_controller.h"
#include "farm_actors/chests/chest_controller.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/trees/trees.h"
#include "farm_map/data/meta_game_objects.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/drag/contact_point.h"
#include "farm_map/grid/footprint.h"
#include "farm_map/items/area_item_focus.h"
#include "farm_map/items/container_grid_item.h"
#include "farm_map/items/container_probability_counts_grid_item.h"
#include "farm_map/items/container_probability_grid_item.h"
#include "farm_map/items/double_tap_tip.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/grid_item_vfx.h"
#include "farm_map/items/merge_vfx_item.h"
#include "farm_map/items/plain_containers.h"
#include "farm_map/items/plain_grid_items.h"
#include "farm_map/items/recycled_booster.h"
#include "farm_map/items/residue.h"
#include "farm_map/items/resource_grid_item.h"
#include "farm_map/items/trash.h"
#include "farm_map/items/warehouse.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/merge/seed_energy.h"
#include "farm_map/regions/area_lock_vfx.h"
#include "foundation/kit/animation_controller.h"
#include "foundation/kit/transform_pulsation_effect.h"
#include "scenes/templates/farm_actor_templates.h"

namespace scenes {
namespace {

using Map2DragNDrop::DragSize;

constexpr float kCell = 1.0f;               // world units per cell
constexpr float kItemScale = 0.9f;          // an item's picture leaves a margin in its cells
constexpr float kEffectSeconds = 0.6f;      // s, game time
constexpr int kEffectSortingOrder = 30000;  // above every item of the map, held ones too
constexpr const char* kFocusSprite = "item_focus";
constexpr const char* kItemSkeleton = "MapItem";  // data/animations/skeletons/MapItem.json

constexpr float kCornerInset = 0.35f;  // corner points lie this far from a cell's centre, inside it

// A footprint's cells as world offsets from the main cell's centre: grid y grows downwards, so the
// row above is world +y.
std::vector<engine::Vector2> CellOffsets(DragSize size) {
    std::vector<engine::Vector2> cells;
    cells.reserve(Map2DragNDrop::FootprintOffsets(size).size());
    for (const engine::Vector2Int offset : Map2DragNDrop::FootprintOffsets(size)) {
        // The sign of y flips here and nowhere else: a grid offset of (1, -1), one right and one
        // up, becomes (1, 1) in the world. The order of the cells is kept, because CornerPoints
        // settles ties by it.
        cells.push_back({static_cast<float>(offset.x) * kCell, static_cast<float>(-offset.y) * kCell});
    }
    return cells;
}

// The corner points, in the order bottom-left, bottom-right, top-right, top-left of the footprint's
// bounds: each inside the covered cell nearest to that corner (the main cell first among equals), so
// that every corner lies over a cell of the item.
std::array<engine::Vector2, 4> CornerPoints(const std::vector<engine::Vector2>& cells, engine::Vector2 low,
                                            engine::Vector2 high) {
    // This order is a contract: it is the order of the names Corner0 to Corner3 and of the
    // transforms handed to ContactPoint.
    const engine::Vector2 directions[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    std::array<engine::Vector2, 4> corners;
    size_t at = 0;
    for (const engine::Vector2 direction : directions) {
        // The signs of the direction choose the side of the bounds: (1, -1) takes high.x and
        // low.y, the bottom-right corner.
        const engine::Vector2 corner{direction.x < 0 ? low.x : high.x, direction.y < 0 ? low.y : high.y};
        engine::Vector2 best = cells.front();
        for (const engine::Vector2 cell : cells) {
            // The strict comparison keeps the earlier cell on a tie. Take an L of (0, 0), (1, 0)
            // and (0, 1), whose top-right corner is (1.5, 1.5): the last two cells are equally
            // near, so (1, 0) wins and the point becomes (1.35, 0.35). A point taken from the
            // bounds alone would lie over the empty cell.
            if (engine::Vector2::Distance(cell, corner) < engine::Vector2::Distance(best, corner)) {
                best = cell;
            }
        }
        // The inset applies on both axes, so a single cell at the origin gets its points at plus
        // and minus 0.35.
        corners[at++] = best + direction * (kCornerInset * kCell);
    }
    return corners;
}

// Where an item's parts lie, which depends on its footprint only: worked out once for a catalogue
// entry's template, not again for every item made of it.
struct ItemLayout {
    engine::Vector2 centre;  // of the footprint's bounds, from the main cell's centre
    engine::Vector2 size;    // of the footprint's bounds
    std::array<engine::Vector2, 4> corners;
};

ItemLayout LayoutOf(DragSize footprint) {
    // The main cell's centre is the item's position; the footprint grows right and up from it.
    const std::vector<engine::Vector2> cells = CellOffsets(footprint);
    // The footprint must have at least one cell, since front() on an empty list is undefined.
    // Starting from a real cell also avoids inventing extreme start values.
    engine::Vector2 low = cells.front();
    engine::Vector2 high = cells.front();
    for (const engine::Vector2 cell : cells) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    // low and high are cell centres, so the bounds reach half a cell further on each side. For a
    // block of two by two, low is (0, 0) and high is (1, 1), which gives the centre (0.5, 0.5) and
    // the size (2, 2).
    const engine::Vector2 half{0.5f * kCell, 0.5f * kCell};
    ItemLayout layout;
    layout.centre = (low + high) * 0.5f;
    layout.size = high - low + half * 2.0f;
    layout.corners = CornerPoints(cells, low - half, high + half);
    return layout;
}

// The names every item's parts carry, made once rather than from literals for every item.
struct PartNames {
    std::string clickable{"Clickable"};
    std::string items{"Items"};
    std::string picture{"Root"};
    std::string contactPoint{"ContactPoint"};
    std::array<std::string, 4> corners{"Corner0", "Corner1", "Corner2", "Corner3"};
    std::string focus{"AreaItemFocus"};
    std::string focusSprite{kFocusSprite};
};

const PartNames& Names() {
    // The names are built on the first call and live until the program ends, so references to them
    // can be kept while an object is being built.
    static const PartNames names;
    return names;
}

// The picture's show-up, tap and idle: the skeleton "MapItem" moves the picture as its root bone.
// A new item pops up (ShowUp_0), a spawned or restored one lands (ShowUp_1), a tapped one bounces;
// each then breathes once in its idle and rests, its skeleton costing nothing until the next (a
// full farm cannot pay for hundreds of skeletons moving every frame).
Animations::AnimationController* AddAnimation(engine::GameObject& picture) {
    using Animations::AnimationNames;
    auto* skeleton = picture.AddComponent<engine::SkeletonAnimation>();
    std::string error;
    // A failure is logged and not passed on: the item is still built and gets its controller, so a
    // broken skeleton file costs the animation and not the item.
    if (!skeleton->SetSkeletonData(kItemSkeleton, &error)) {
        engine::Log::Error("The map items' skeleton is unusable: " + error);
    }
    auto* controller = picture.AddComponent<Animations::AnimationController>();
    // Every item's tables are these: copied, not spelt out again for each item made.
    static const std::vector<Animations::AnimationsList> kRows = {{AnimationNames::Idle, 0, "Idle"},
                                                                  {AnimationNames::ShowUp_0, 0, "ShowUp_0"},
                                                                  {AnimationNames::ShowUp_1, 0, "ShowUp_1"},
                                                                  {AnimationNames::Bounce, 0, "Bounce"}};
    // Each pair names an animation and the one that follows when it completes. Idle begins no
    // pair, so every chain stops after it. A pair starting with Idle would keep the skeletons
    // moving.
    static const std::vector<Animations::CompleteAnimationsList> kRules = {
        {AnimationNames::ShowUp_0, AnimationNames::Idle},
        {AnimationNames::ShowUp_1, AnimationNames::Idle},
        {AnimationNames::Bounce, AnimationNames::Idle}};
    controller->animations = kRows;
    controller->completeAnimationsListAnimations = kRules;
    return controller;
}

// The picture is a child and not part of the root, so the animation can move it without moving the
// item, its collider or its contact points. `size` is in world units, and `centre` shifts the
// picture from the main cell to the middle of the footprint.
engine::GameObject& AddSprite(engine::GameObject& root, const std::string& sprite, engine::Vector2 size,
                              engine::Vector2 centre) {
    engine::GameObject* picture = engine::GameObject::Create(Names().picture, &root);
    picture->transform().SetLocalPosition({centre.x, centre.y, 0.0f});
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprite(sprite, size));
    renderer->SetSortingLayerName(Names().items);
    return *picture;
}

// The template's own container record: the entry's kind with copies of its contents.
std::shared_ptr<SaveSystem::ContainerItemData> ContainerRecord(const MetaWorld::MetaObjectItem& entry) {
    // Each call makes a new record with cloned contents, so taking something out of one item does
    // not change the catalogue's entry or another item.
    auto record = std::make_shared<SaveSystem::ContainerItemData>();
    record->itemType = entry.itemData.itemType;
    record->itemSort = entry.itemData.itemSort;
    record->level = entry.itemData.level;
    if (entry.container) {
        for (const auto& item : entry.container->items) {
            // Empty places in the entry are dropped, so the record can hold fewer items than the
            // entry lists.
            if (item != nullptr) {
                record->items.push_back(item->Clone());
            }
        }
    }
    return record;
}

// The map item component of a kind without contents.
MetaWorld::GridItem* AddPlainItem(engine::GameObject& root, MetaWorld::ObjectType type) {
    using MetaWorld::ObjectType;
    // This is chosen by the type alone. A new kind with a class of its own needs a case here, or
    // it silently becomes a plain GridItem.
    switch (type) {
        case ObjectType::Coin:
            return root.AddComponent<MetaWorld::Coin>();
        case ObjectType::Crystal:
            return root.AddComponent<MetaWorld::Crystal>();
        case ObjectType::Wood:
            return root.AddComponent<MetaWorld::Wood>();
        case ObjectType::Heart:
            return root.AddComponent<MetaWorld::Heart>();
        case ObjectType::Seed:
            return root.AddComponent<MetaWorld::Seed>();
        case ObjectType::CoinResidue:
            return root.AddComponent<MetaWorld::CoinResidue>();
        case ObjectType::WoodResidue:
            return root.AddComponent<MetaWorld::WoodResidue>();
        case ObjectType::CrystalResidue:
            return root.AddComponent<MetaWorld::CrystalResidue>();
        case ObjectType::RecycledBooster:
            return root.AddComponent<MetaWorld::RecycledBooster>();
        case ObjectType::CoinsWarehouse:
            return root.AddComponent<MetaWorld::CoinWarehouse>();
        case ObjectType::WoodsWarehouse:
            return root.AddComponent<MetaWorld::WoodWarehouse>();
        case ObjectType::AgriculturalCrops:
            return root.AddComponent<MetaWorld::AgriculturalCrop>();
        case ObjectType::WoodenBoxWithParachute:
            return root.AddComponent<MetaWorld::WoodenBoxWithParachute>();
        case ObjectType::FruitTree:
            return root.AddComponent<MetaWorld::Trees::FruitTree>();
        case ObjectType::OakTree:
            return root.AddComponent<MetaWorld::Trees::OakTree>();
        case ObjectType::DogsHouse:
            return root.AddComponent<MetaWorld::DogsHouseController>();
        // Container kinds arrive here too when their entry has no contents: a Chest without them
        // is a plain GridItem and not a ChestController.
        default:
            return root.AddComponent<MetaWorld::GridItem>();
    }
}

// The map item component of the entry's kind: an entry with contents makes a container of its kind.
MetaWorld::GridItem* AddGridItem(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry) {
    using MetaWorld::ObjectType;
    const ObjectType type = entry.itemData.itemType;
    // The contents are tested before the type, so a Coin entry with contents would become a
    // ContainerGridItem and not a Coin.
    if (!entry.container) {
        MetaWorld::GridItem* item = AddPlainItem(root, type);
        if (type == ObjectType::RecycledBooster) {
            // The cast holds because AddPlainItem makes a RecycledBooster for exactly this type.
            // Change the two together.
            static_cast<MetaWorld::RecycledBooster*>(item)->SetSettings(entry.recycledBooster);
        }
        return item;
    }
    const MetaWorld::ContainerContents& contents = *entry.container;
    MetaWorld::ContainerGridItem* container = nullptr;
    if (type == ObjectType::Box || type == ObjectType::Star) {
        // Box and Star take the same three settings, so both are filled through their common base
        // and then kept as a plain container for the shared step at the end.
        MetaWorld::ContainerProbabilityCountsGridItem* counts = nullptr;
        if (type == ObjectType::Box) {
            counts = root.AddComponent<MetaWorld::Box>();
        } else {
            counts = root.AddComponent<MetaWorld::Star>();
        }
        counts->SetCountTaps(contents.countTaps);
        counts->SetProbability(contents.probability);
        counts->SetProbabilityCounts(contents.probabilityCounts);
        container = counts;
    } else if (type == ObjectType::Trash) {
        auto* trash = root.AddComponent<MetaWorld::Trash>();
        // Trash has a tap count and a probability but takes no probability counts, which is why it
        // does not share the branch above.
        trash->SetCountTaps(contents.countTaps);
        trash->SetProbability(contents.probability);
        container = trash;
    } else if (type == ObjectType::Thistle) {
        container = root.AddComponent<MetaWorld::Thistle>();
    } else if (type == ObjectType::Chest) {
        container = root.AddComponent<MetaWorld::ChestController>();
    } else if (type == ObjectType::Basket) {
        container = root.AddComponent<MetaWorld::BasketController>();
    } else if (type == ObjectType::StarBox) {
        container = root.AddComponent<MetaWorld::StarBoxContainer>();
    } else if (type == ObjectType::AppleFruit || type == ObjectType::PeachFruit ||
               type == ObjectType::CherryFruit) {
        container = root.AddComponent<MetaWorld::FruitController>();
    } else {
        // Any other kind with contents still works as a container, without behaviour of its own.
        container = root.AddComponent<MetaWorld::ContainerGridItem>();
    }
    // All the branches meet here, so a new container kind needs only its component and settings
    // above and gets its contents from this line.
    container->SetContainerData(ContainerRecord(entry));
    return container;
}

}  // namespace

namespace {

void BuildMapItem(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry,
                  const ItemLayout& layout) {
    const PartNames& names = Names();
    root.SetTag(names.clickable);
    MetaWorld::GridItem* item = AddGridItem(root, entry);
    // A container's record was filled from the same three values, so the item and its record agree
    // on what it is.
    item->SetIdentity(entry.itemData.itemType, entry.itemData.itemSort, entry.itemData.level);
    item->SetInfo(entry.itemName, entry.itemDescription);
    item->SetAdditionalSpawnData(entry.additionalSpawnData);
    auto* vfx = root.AddComponent<MetaWorld::GridItemVFX>();
    vfx->SetPlayParticleOnDestroy(true);

    const engine::Vector2 centre = layout.centre;
    const engine::Vector2 size = layout.size;
    auto* collider = root.AddComponent<engine::BoxCollider2D>();
    // The collider is the whole bounding rectangle, so in a footprint that is not a rectangle the
    // uncovered cells within the bounds take touches as well.
    collider->SetSize(size);
    collider->SetOffset(centre);
    auto* drag = root.AddComponent<Map2DragNDrop::AreaItemDragNDrop>();
    drag->SetDragSize(entry.footprint);
    engine::GameObject& picture =
        AddSprite(root, entry.sprite, {size.x * kItemScale, size.y * kItemScale}, centre);
    Animations::AnimationController* animation = AddAnimation(picture);

    // This object stays at the root's origin, so the layout's offsets can be used unchanged as the
    // corners' local positions.
    engine::GameObject* contactObject = engine::GameObject::Create(names.contactPoint, &root);
    const std::array<engine::Vector2, 4>& points = layout.corners;
    // The array holds bare pointers to transforms that belong to the corner objects, which live
    // under this item.
    std::array<engine::Transform*, 4> corners{};
    for (size_t i = 0; i < points.size(); ++i) {
        engine::GameObject* corner = engine::GameObject::Create(names.corners[i], contactObject);
        corner->transform().SetLocalPosition({points[i].x, points[i].y, 0.0f});
        corners[i] = &corner->transform();
    }
    auto* contactPoint = contactObject->AddComponent<Map2DragNDrop::ContactPoint>();
    contactPoint->SetPoints(corners);

    // The focus marker under the item, hidden until the item is touched.
    engine::GameObject* focusObject = engine::GameObject::Create(names.focus, &root);
    focusObject->transform().SetLocalPosition({centre.x, centre.y, 0.0f});
    auto* marker = focusObject->AddComponent<engine::SpriteRenderer>();
    // The marker has the full size of the bounds while the picture has nine tenths of it, so its
    // rim shows around the picture.
    marker->SetSprite(engine::Sprite(names.focusSprite, size));
    marker->SetSortingLayerName(names.items);
    // Only the renderer is off. The object stays active, so the AreaItemFocus on it can work
    // before the marker is first shown.
    marker->SetEnabled(false);
    auto* focus = focusObject->AddComponent<MetaWorld::AreaItemFocus>();

    // The farm actors' parts.
    switch (entry.itemData.itemType) {
        case MetaWorld::ObjectType::FruitTree:
        case MetaWorld::ObjectType::OakTree:
            AddTreeParts(root, entry, centre, size);
            break;
        case MetaWorld::ObjectType::Trash:
            AddWorkBar(root, centre, size);
            break;
        case MetaWorld::ObjectType::DogsHouse:
            AddDogHouseViews(root, focus, centre, size);
            break;
        default:
            break;
    }

    // The parts their components would search for as they wake: the first picture (the "Root"
    // child), its animation, and no mesh.
    item->SetParts(vfx, animation, picture.GetComponent<engine::SpriteRenderer>(), nullptr, &picture);
    // The drag and the focus refer to each other, so neither could be given its parts when it was
    // added. This linking has to stay behind the creation of all the parts it names.
    drag->SetParts(item, focus, contactPoint);
    focus->SetParts(marker, drag);
}

}  // namespace

// This builds a single entry and works out the layout on the spot. It does not test for animals,
// so the caller must do that, as RegisterCatalogueTemplates does.
void BuildMapItemTemplate(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry) {
    BuildMapItem(root, entry, LayoutOf(entry.footprint));
}

void BuildDoubleTapTipTemplate(engine::GameObject& root) {
    constexpr float kUnitsPerWorldUnit = 100.0f;  // the canvas is laid out in hundredths of a cell
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", &root);
    // The canvas is centred 0.8 above the root. Its 60 units of height are 0.6 in the world, so
    // its lower edge lies at 0.5, exactly on the top edge of the cell.
    canvasObject->transform().SetLocalPosition({0.0f, 0.5f * kCell + 0.3f, 0.0f});
    canvasObject->transform().SetLocalScale(
        {1.0f / kUnitsPerWorldUnit, 1.0f / kUnitsPerWorldUnit, 1.0f / kUnitsPerWorldUnit});
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas->SetSortingLayerName("UI");
    engine::RectTransform::Require(*canvasObject).SetSizeDelta({180.0f, 60.0f});

    engine::GameObject* bubble = engine::GameObject::Create("Bubble", canvasObject);
    engine::RectTransform::Require(*bubble).SetSizeDelta({180.0f, 60.0f});
    bubble->AddComponent<engine::Image>()->SetSprite("tip_bubble");
    auto* pulse = bubble->AddComponent<Zeth::TransformPulsationEffect>();
    // The bubble starts still, and the pulse waits for this component to be enabled.
    pulse->SetEnabled(false);

    engine::GameObject* label = engine::GameObject::Create("Text", bubble);
    // The label leaves 5 units free on each side of the bubble. Its text is not set here.
    engine::RectTransform::Require(*label).SetSizeDelta({170.0f, 50.0f});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(24);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);

    root.AddComponent<MetaWorld::DoubleTapTip>();
}

void BuildVisuallySelectTemplate(engine::GameObject& root) {
    auto* stroke = root.AddComponent<engine::SpriteRenderer>();
    // At 1.1 cells the stroke reaches 0.05 beyond the cell on each side, so it frames the cell
    // instead of covering its edge.
    stroke->SetSprite(engine::Sprite("highlight_stroke", {1.1f * kCell, 1.1f * kCell}));
    stroke->SetSortingLayerName("Items");
    stroke->SetEnabled(false);
}

namespace {

// One burst of sparks flying out `reach` cells from the object, once, above every item.
void AddSparks(engine::GameObject& root, int count, float reach, float size) {
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    // Nothing plays when the object appears: whoever uses the effect has to start it, and without
    // looping it gives one burst per start.
    particles->SetPlayOnAwake(false);
    particles->SetLoop(false);
    particles->SetDuration(kEffectSeconds);
    particles->SetBurstCount(count);
    particles->SetStartLifetime(kEffectSeconds);
    // The speed follows from distance over lifetime, so `reach` stays true if the duration
    // changes. The merge effect's 1.5 cells in 0.6 s give 2.5 units per second.
    particles->SetStartSpeed(reach * kCell / kEffectSeconds);
    particles->SetStartSize(size * kCell);
    auto* sparks = root.AddComponent<engine::ParticleSystemRenderer>();
    sparks->SetSprite(engine::Sprite("merge_spark", {size * kCell, size * kCell}));
    sparks->SetSortingLayerName("Items");
    sparks->SetSortingOrder(kEffectSortingOrder);
}

}  // namespace

void BuildMergeVfxItemTemplate(engine::GameObject& root) {
    AddSparks(root, 12, 1.5f, 0.3f);
    root.AddComponent<MetaWorld::MergeSystem::MergeVFXItem>();
}

void BuildAreaLockVfxTemplate(engine::GameObject& root) {
    // Compared with a merge, this has more sparks, 16 against 12, but they are smaller and stay
    // within one cell's length of the centre.
    AddSparks(root, 16, 1.0f, 0.25f);
    root.AddComponent<MetaWorld::AreaLockVFX>();
}

void BuildSeedEnergyTemplate(engine::GameObject& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite("seed_energy", {0.4f * kCell, 0.4f * kCell}));
    sprite->SetSortingLayerName("Items");
    sprite->SetSortingOrder(kEffectSortingOrder);
    // The sprite starts hidden. The SeedEnergy below receives this renderer and so has the means
    // to show it.
    sprite->SetEnabled(false);
    auto* energy = root.AddComponent<MetaWorld::SeedSystem::SeedEnergy>();
    energy->spriteRenderer = sprite;
    // The curve runs from 0 to 1 over a time of 0 to 1 and is flat at both ends, so progress read
    // from it starts and stops gently.
    energy->flyCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    energy->flySpeed = 1.0f;
}

void BuildMonetTemplate(engine::GameObject& root) {
    // The root itself is a UI rectangle, so this size is in canvas units and not in cells like the
    // sprites above.
    engine::RectTransform::Require(root).SetSizeDelta({56.0f, 56.0f});
    root.AddComponent<engine::Image>()->SetSprite("fly_icon");
}

void RegisterCatalogueTemplates(const MetaWorld::MetaGameObjects& catalogue) {
    std::set<std::string, std::less<>> registered;
    for (const MetaWorld::MetaObjectItem& entry : catalogue.objects) {
        // Entries are skipped when they name no prefab or when the name is taken. Among entries
        // that share a prefab the first one decides, and a template registered elsewhere
        // beforehand is kept.
        if (entry.prefab.empty() || registered.contains(entry.prefab) ||
            engine::Resources::HasTemplate(entry.prefab)) {
            continue;
        }
        registered.insert(entry.prefab);
        const bool animal = MetaWorld::MergeEnumUtility::IsAnimal(entry.itemData.itemType);
        // The layout is worked out here, outside the builder, so building an object does not
        // repeat it.
        const ItemLayout layout = LayoutOf(entry.footprint);
        // Everything is captured by value because the builder runs later, when the loop's
        // reference to the entry is gone and the catalogue may be too.
        engine::Resources::RegisterTemplate(entry.prefab, [entry, animal, layout](engine::GameObject& root) {
            if (animal) {
                BuildAnimalTemplate(root, entry);
            } else {
                BuildMapItem(root, entry, layout);
            }
        });
    }
}

}  // namespace scenes
