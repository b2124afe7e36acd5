/*
 * Builds the farm's regions from the map layout: a lock on each region cell, the lock groups, a
 * label and a WorldArea per region, all handed to one WorldAreas registry. The save is consulted
 * first, to foresee which locks will stand open; those are built bare, with MakeShownParts left to
 * add their picture, clouds and price if they are needed. Within a region the order matters: the
 * cells and the set of open locks come first, then the locks, then the groups that tie built locks
 * together, and last the label and the area.
 */
#include "farm_map/regions/region_builder.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/regions/area_lock_price_view.h"
#include "farm_map/regions/lock_progress_extension.h"
#include "farm_map/regions/region_label_tap.h"
#include "farm_map/regions/world_area.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/save/object_type.h"
#include "farm_map/save/region_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "foundation/camera/meta_camera.h"
#include "foundation/kit/animation_controller.h"

namespace MetaWorld {
namespace {

// A canvas of 240 by 120 pixels thus measures 2.4 by 1.2 world units, and one world unit is 100
// pixels.
constexpr float kLabelScale = 0.01f;  // world units per label pixel

void Warn(const std::string& what) {
    engine::Log::Warning("Map \"Maps/MergeMainScene\" locks: " + what);
}

// A missing key and a value that is not an integer, such as 2.5 or "3", both give the fallback.
int IntField(const nlohmann::json& entry, const char* key, int fallback) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

// x fills the upper 32 bits and y the lower ones, so two different cells never share a key. The
// cast to unsigned keeps a negative y from spreading its sign over x: (1, -1) gives 0x1FFFFFFFF.
long long PositionKey(engine::Vector2Int p) {
    return (static_cast<long long>(p.x) << 32) ^ static_cast<unsigned>(p.y);
}

// Only an array of exactly two integers is a cell; anything else gives nothing, and the callers
// pass over it.
std::optional<engine::Vector2Int> CellAt(const nlohmann::json& at) {
    if (!at.is_array() || at.size() != 2 || !at[0].is_number_integer() || !at[1].is_number_integer()) {
        return std::nullopt;
    }
    return engine::Vector2Int{at[0].get<int>(), at[1].get<int>()};
}

// The type is required and must be known. The sort may be left out and is then "None", but an
// unknown sort rejects the item, while a missing or non-integer level just becomes 1.
std::optional<SaveSystem::ObjectData> ItemOf(const nlohmann::json& item) {
    if (!item.is_object() || !item.contains("type") || !item["type"].is_string()) {
        return std::nullopt;
    }
    const auto type = ParseObjectType(item["type"].get<std::string>());
    const auto sort = ParseObjectSort(item.value("sort", std::string("None")));
    if (!type || !sort) {
        return std::nullopt;
    }
    return SaveSystem::ObjectData(*type, *sort, IntField(item, "level", 1));
}

engine::SpriteRenderer* AddSprite(engine::GameObject& object, const char* name, engine::Vector2 size,
                                  const char* layer, int order) {
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite(name, size));
    sprite->SetSortingLayerName(layer);
    sprite->SetSortingOrder(order);
    return sprite;
}

engine::Canvas* AddWorldCanvas(engine::GameObject& object, engine::Vector2 pixels) {
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas->SetSortingLayerName("UI");
    engine::RectTransform::Require(object).SetSizeDelta(pixels);
    object.transform().SetLocalScale({kLabelScale, kLabelScale, 1.0f});
    return canvas;
}

// The cloud at rest while it covers its cell, and the puff in which it vanishes when the region is
// revealed: the skeleton "Cloud" moves the cover as its root bone. Resting, it costs nothing.
Animations::AnimationController* AddCloudAnimation(engine::GameObject& cloud) {
    using Animations::AnimationNames;
    auto* skeleton = cloud.AddComponent<engine::SkeletonAnimation>();
    std::string error;
    // A skeleton that fails to load is logged and the controller is made all the same. When there
    // is no animation state to play, CloudsView switches the cover off at once instead of waiting
    // for the puff.
    if (!skeleton->SetSkeletonData("Cloud", &error)) {
        engine::Log::Error("The clouds' skeleton is unusable: " + error);
    }
    auto* controller = cloud.AddComponent<Animations::AnimationController>();
    // CloudsView asks for its animations by these two names; without the Destroy row the cover
    // would go without its puff.
    controller->animations = {{AnimationNames::Idle, 0, "Idle"}, {AnimationNames::Destroy, 0, "Destroy"}};
    return controller;
}

engine::Text* AddText(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    // A starting size, font and alignment that fit the points display; AddPriceView replaces all
    // three.
    engine::RectTransform::Require(*object).SetSizeDelta({200.0f, 60.0f});
    auto* text = object->AddComponent<engine::Text>();
    text->SetFontSize(40);
    text->SetAlignment(engine::Text::Anchor::MiddleCenter);
    return text;
}

engine::Image* AddImage(engine::GameObject& parent, const char* name, const char* sprite,
                        engine::Vector2 size, engine::Vector2 at) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Require(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    return image;
}

// The lock's tile shows a padlock and, under it, the seed energy it still asks. Label pixels: the
// cell is 1 / kLabelScale of them wide.
void AddPriceView(WorldVirtualArea& lock, engine::Vector2 cellSize, int order) {
    engine::GameObject& object = lock.gameObject();
    engine::GameObject* canvasObject = engine::GameObject::Create("Price", &object);
    // For a cell of 1 by 1 this is 100 by 100 pixels: the padlock is 50 wide and raised by 16, the
    // seed 30 wide at (-20, -26), and the price stands to its right in a box of 50 by 36 centred
    // at (17, -26), in font size 30.
    const engine::Vector2 pixels = cellSize * (1.0f / kLabelScale);
    engine::Canvas* canvas = AddWorldCanvas(*canvasObject, pixels);
    canvas->SetSortingLayerName("Default");  // over the lock's tile, under the items
    canvas->SetSortingOrder(order + 1);
    AddImage(*canvasObject, "Padlock", "area_lock_icon", pixels * 0.5f, {0.0f, 0.16f * pixels.y});
    AddImage(*canvasObject, "Seed", "seed_energy", pixels * 0.3f, {-0.2f * pixels.x, -0.26f * pixels.y});
    engine::Text* text = AddText(*canvasObject, "PriceText");
    auto& textRect = text->rectTransform();
    textRect.SetSizeDelta({0.5f * pixels.x, 0.36f * pixels.y});
    textRect.SetAnchoredPosition({0.17f * pixels.x, -0.26f * pixels.y});
    text->SetFontSize(static_cast<int>(0.3f * pixels.y));
    text->SetFontStyle(engine::Text::FontStyle::Bold);
    text->SetAlignment(engine::Text::Anchor::MiddleLeft);
    // Hidden until the view finds the lock closed and out of the clouds, so no price shows on a
    // covered cell.
    canvas->SetEnabled(false);
    // SetParts comes last because it may refresh at once, which uses the canvas and the text.
    object.AddComponent<AreaLockPriceView>()->SetParts(&lock, canvas, text);
}

// The region records of the save by id, as the restore at start reads them; empty when the restore
// would stop at a record that is no region's, or when the farm's start clears the save (after a
// progress reset).
std::unordered_map<int, std::vector<const SaveSystem::RegionData*>> SavedRegions() {
    std::unordered_map<int, std::vector<const SaveSystem::RegionData*>> saved;
    if (SaveSystem::SaveSystemCore::IsSystemLocked()) {
        return saved;
    }
    for (const auto& item : SaveSystem::SaveSystemAdapter::Data().MapItemsData()) {
        const auto* region = dynamic_cast<const SaveSystem::RegionData*>(item.get());
        if (region == nullptr) {
            return {};
        }
        // The pointers belong to the save's own records, so the result is for use during the build
        // only. Records of one id are gathered rather than overwritten, which lets
        // LocksOpenAtStart notice a region saved twice.
        saved[region->id].push_back(region);
    }
    return saved;
}

// The ids of the region's locks that stand open once the save is restored, by the restore's own
// rules (WorldArea::WalkSavedLocks). Anything less plain, as a region saved twice, counts as closed:
// such locks are built whole.
std::unordered_set<int> LocksOpenAtStart(const std::vector<const SaveSystem::RegionData*>& records,
                                         const std::vector<MetaWorldTile*>& cells) {
    std::unordered_set<int> open;
    if (records.size() != 1) {
        return open;
    }
    const SaveSystem::RegionData& record = *records.front();
    // The region's own lock ids: the full answer for an open region, and otherwise the filter that
    // tells the walk which saved locks belong here.
    std::unordered_set<int> ids;
    for (const MetaWorldTile* cell : cells) {
        ids.insert(cell->Index());
    }
    // Tested before the clouds: a record with both flags set counts as open, and the states of its
    // single locks are not looked at.
    if (record.isOpen) {
        return ids;
    }
    if (record.isInClouds) {
        return open;
    }
    (void)WorldArea::WalkSavedLocks(
        record, [&](int id) { return ids.contains(id); },
        [&](const SaveSystem::AreaLockData& saved, bool) {
            // Should the walk report a lock more than once, the last report decides.
            if (saved.isOpen) {
                open.insert(saved.id);
            } else {
                open.erase(saved.id);
            }
        },
        [](const std::shared_ptr<SaveSystem::AreaLockData>&) {});
    return open;
}

// The cells of the region's groups that hold a lock not open at start: the whole group is built.
void CloseGroupsWithAClosedLock(const nlohmann::json& entry, const std::vector<MetaWorldTile*>& cells,
                                std::unordered_set<int>& open) {
    // The layout names group cells by position while `open` holds lock indexes, so this map leads
    // from one to the other.
    std::unordered_map<long long, int> indexAt;
    for (const MetaWorldTile* cell : cells) {
        indexAt.emplace(PositionKey(cell->PositionOnTilemap()), cell->Index());
    }
    for (const nlohmann::json& group : entry.value("groups", nlohmann::json::array())) {
        std::vector<int> members;
        bool allOpen = true;
        for (const nlohmann::json& at : group.value("cells", nlohmann::json::array())) {
            const auto p = CellAt(at);
            const auto found = p ? indexAt.find(PositionKey(*p)) : indexAt.end();
            // A cell outside the region is passed over and does not count as closed, just as
            // BuildRegions leaves it out of the group.
            if (found != indexAt.end()) {
                members.push_back(found->second);
                allOpen = allOpen && open.contains(found->second);
            }
        }
        // With members 4, 5 and 6 and only 4 and 5 open, all three are taken out of `open`. A
        // group without valid cells keeps `allOpen` true and changes nothing.
        if (!allOpen) {
            for (const int member : members) {
                open.erase(member);
            }
        }
    }
}

// The lock's picture on its cell and the collider its taps hit.
void AddLockPicture(WorldVirtualArea& lock, engine::Vector2 cellSize, int order) {
    engine::GameObject& object = lock.gameObject();
    lock.SetAreaLockRenderer(AddSprite(object, WorldVirtualArea::TileSpriteName, cellSize, "Default", order));
    auto* collider = object.AddComponent<engine::BoxCollider2D>();
    collider->SetSize(cellSize);
    lock.SetCollider(collider);
}

// Under the progress object: the preview of the hidden item, the display of the points paid and
// the cloud cover; handed to the progress view, which is made when none is given and returned.
VirtualAreaProgress* AddProgressParts(engine::GameObject& progressObject, engine::Vector2 cellSize, int order,
                                      VirtualAreaProgress* progress) {
    engine::GameObject* previewObject = engine::GameObject::Create("Preview", &progressObject);
    engine::SpriteRenderer* preview = AddSprite(*previewObject, "area_lock_item", cellSize, "Items", order);
    // Off from the start, as no item is known yet; BuildRegions calls Validate on a main lock
    // after giving it one.
    preview->SetEnabled(false);
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", &progressObject);
    canvasObject->transform().SetLocalPosition({0.0f, 0.4f * cellSize.y, 0.0f});
    engine::Canvas* display = AddWorldCanvas(*canvasObject, {200.0f, 60.0f});
    engine::Text* text = AddText(*canvasObject, "PointsText");
    engine::GameObject* barObject = engine::GameObject::Create("Slider", canvasObject);
    engine::RectTransform::Require(*barObject).SetSizeDelta({200.0f, 16.0f});
    auto* bar = barObject->AddComponent<engine::Slider>();
    engine::GameObject* cloudObject = engine::GameObject::Create("Clouds", &progressObject);
    auto* clouds = cloudObject->AddComponent<CloudsView>();
    // One order above the preview on the same layer, so the cloud hides the item. At 1.2 times the
    // cell it also laps over the neighbouring cells, which leaves no gaps between covers.
    clouds->SetMeshRenderer(AddSprite(*cloudObject, "cloud", cellSize * 1.2f, "Items", order + 1));
    clouds->SetAnimationController(AddCloudAnimation(*cloudObject));
    // BuildLock passes null for a closed lock and gets a new view on the progress object.
    // MakeShownParts passes the view the lock already has, so its id and price are kept.
    if (progress == nullptr) {
        progress = progressObject.AddComponent<VirtualAreaProgress>();
    }
    progress->SetParts(preview, display, text, bar, clouds);
    return progress;
}

// The parts a lock built open left out, made as a whole lock has them (its progress view stays on
// the lock's own object).
void MakeShownParts(WorldVirtualArea& lock, engine::Vector2 cellSize, int order) {
    // The steps mirror the closed branch of BuildLock, with the same cell size and order; a part
    // added to one must be added to the other, or locks would differ by how they were built.
    AddLockPicture(lock, cellSize, order);
    engine::GameObject* progressObject = engine::GameObject::Create("AreaLockProgress", &lock.gameObject());
    AddProgressParts(*progressObject, cellSize, order, lock.Progress());
    lock.Validate();
    AddPriceView(lock, cellSize, order);
}

// `open`: the lock stands open once the save is restored, and is built without its shown parts.
WorldVirtualArea* BuildLock(const MapLayout& layout, MetaWorldTile& cell, int price, bool open,
                            engine::GameObject& holder) {
    const engine::Vector2Int p = cell.PositionOnTilemap();
    // On a map 10 wide, cell (3, 2) gets 9 and cell (2, 2) gets 10: the order grows with y and
    // falls with x. The term for the width keeps it above zero for cells within the map.
    const int order = p.y + layout.matrixSize.x - p.x;
    engine::GameObject* object =
        engine::GameObject::Create("AreaLock " + std::to_string(cell.Index()), &holder);
    object->SetTag(Zeth::MetaCamera::ClickableTag);
    object->transform().SetPosition(layout.CellToWorld(p));
    auto* lock = object->AddComponent<WorldVirtualArea>();
    lock->SetIndex(cell.Index());
    lock->SetMetaWorldTileToLock(&cell);
    VirtualAreaProgress* progress = nullptr;
    // An open lock still needs a progress view for its id, price and item, so a bare one goes on
    // the lock's own object. The maker is stored with the size and order it will need later.
    if (open) {
        progress = object->AddComponent<VirtualAreaProgress>();
        lock->SetShownPartsMaker(&MakeShownParts, layout.cellSize, order);
    } else {
        AddLockPicture(*lock, layout.cellSize, order);
        engine::GameObject* progressObject = engine::GameObject::Create("AreaLockProgress", object);
        progress = AddProgressParts(*progressObject, layout.cellSize, order, nullptr);
    }
    progress->SetId(cell.Index());
    progress->pointsToUnlock = price;
    lock->UpdateRenderer(progress);
    // Comes after UpdateRenderer, because the price view may refresh at once and asks the lock for
    // its points.
    if (!open) {
        AddPriceView(*lock, layout.cellSize, order);
    }
    return lock;
}

RegionUI* BuildLabel(const MapLayout& layout, const std::vector<MetaWorldTile*>& cells, int id,
                     engine::GameObject& parent) {
    // The label stands at the mean of the cell positions: cells at (0, 0), (2, 0) and (2, 2) put
    // it near (1.33, 0.67), so it need not lie on a cell. `cells` must not be empty, as the sum is
    // divided by their number.
    engine::Vector3 centre;
    for (const MetaWorldTile* cell : cells) {
        centre = centre + layout.CellToWorld(cell->PositionOnTilemap());
    }
    centre = centre * (1.0f / static_cast<float>(cells.size()));
    engine::GameObject* object = engine::GameObject::Create("RegionUI " + std::to_string(id), &parent);
    object->SetTag(Zeth::MetaCamera::ClickableTag);
    object->transform().SetPosition(centre);
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    // The area that takes taps is two cells wide and one high, set apart from the canvas size in
    // pixels.
    collider->SetSize({2.0f * layout.cellSize.x, layout.cellSize.y});

    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", object);
    engine::Canvas* canvas = AddWorldCanvas(*canvasObject, {240.0f, 120.0f});
    engine::GameObject* backObject = engine::GameObject::Create("TryOpen", canvasObject);
    engine::RectTransform::Require(*backObject).SetSizeDelta({240.0f, 80.0f});
    auto* back = backObject->AddComponent<engine::Image>();
    back->SetSprite("region_label");
    engine::Text* text = AddText(*canvasObject, "PointsText");
    engine::GameObject* canOpen = engine::GameObject::Create("CanOpen", canvasObject);
    engine::RectTransform::Require(*canOpen).SetSizeDelta({240.0f, 80.0f});
    canOpen->AddComponent<engine::Image>()->SetSprite("region_can_open");
    engine::GameObject* lockImage = engine::GameObject::Create("LockImage", canvasObject);
    auto& lockRect = engine::RectTransform::Require(*lockImage);
    lockRect.SetSizeDelta({80.0f, 80.0f});
    lockRect.SetAnchoredPosition({-170.0f, 0.0f});  // left of the text
    lockImage->AddComponent<engine::Image>()->SetSprite("area_lock_icon");
    engine::GameObject* hint = engine::GameObject::Create("Hint", canvasObject);
    hint->SetActive(false);

    auto* label = object->AddComponent<RegionUI>();
    label->SetParts(canvas, text, canOpen, back, nullptr);
    label->SetLockImage(lockImage, hint);
    // Placed on the object that carries the collider and the clickable tag, not on the canvas
    // below it.
    object->AddComponent<RegionLabelTap>()->SetLabel(label);
    return label;
}

}  // namespace

WorldAreas* BuildRegions(const MapLayout& layout, WorldTilemapMeta& map, engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("WorldAreas", parent);
    engine::GameObject* holder = engine::GameObject::Create("AreaLocks", root);
    auto* registry = root->AddComponent<WorldAreas>();
    // Used below by cell index, so the map must list its tiles in the order of the layout's
    // indexes.
    const std::vector<MetaWorldTile*> tiles = map.Tiles();
    std::unordered_map<long long, MetaWorldTile*> byPosition;
    const auto key = PositionKey;
    for (MetaWorldTile* tile : tiles) {
        byPosition.emplace(key(tile->PositionOnTilemap()), tile);
    }

    std::vector<WorldArea*> regions;
    std::vector<WorldVirtualArea*> locks;
    auto saved = SavedRegions();
    // A region listed twice locks its cells twice, and the restore reaches only the first: none of
    // its locks is taken for open.
    std::unordered_map<int, int> listed;
    for (const nlohmann::json& entry : layout.locks) {
        // Entries that are no object or lack a region id gather under 0, which the main loop
        // skips. Regions 1, 2 and 1 give a count of 2 for region 1, and only that one loses its
        // saved records.
        ++listed[entry.is_object() ? IntField(entry, "region", 0) : 0];
    }
    for (const auto& [id, times] : listed) {
        if (times > 1) {
            saved.erase(id);
        }
    }
    for (const nlohmann::json& entry : layout.locks) {
        const int id = entry.is_object() ? IntField(entry, "region", 0) : 0;
        if (id <= 0) {
            Warn("an entry without a region id above 0; skipped");
            continue;
        }
        std::vector<MetaWorldTile*> cells;
        for (const MapCell& cell : layout.cells) {
            // The bound matters when the layout has more cells than the map has tiles; the surplus
            // is left out without a warning.
            if (cell.region == id && cell.index < static_cast<int>(tiles.size())) {
                cells.push_back(tiles[static_cast<size_t>(cell.index)]);
            }
        }
        // BuildLabel divides by the number of cells, so an empty region must stop here.
        if (cells.empty()) {
            Warn("region " + std::to_string(id) + " has no cells; skipped");
            continue;
        }
        std::unordered_map<long long, int> prices;
        for (const nlohmann::json& priced : entry.value("cells", nlohmann::json::array())) {
            if (const auto at = CellAt(priced.value("at", nlohmann::json()));
                at && priced.contains("price")) {
                // Prices set for single cells, by position; a later entry for the same cell
                // replaces an earlier one. A price that is present but no integer counts as 1, not
                // as the region's `cellPrice`.
                prices[key(*at)] = IntField(priced, "price", 1);
            }
        }
        // No lock is free: a price of 0 or below becomes 1, here and for the single cells in the
        // loop below.
        const int cellPrice = std::max(1, IntField(entry, "cellPrice", 1));
        const auto records = saved.find(id);
        std::unordered_set<int> open =
            records == saved.end() ? std::unordered_set<int>{} : LocksOpenAtStart(records->second, cells);
        // Must run before the locks are built, since BuildLock decides by this set which parts to
        // make.
        CloseGroupsWithAClosedLock(entry, cells, open);
        std::unordered_map<long long, WorldVirtualArea*> regionLocks;
        for (MetaWorldTile* cell : cells) {
            const auto price = prices.find(key(cell->PositionOnTilemap()));
            WorldVirtualArea* lock =
                BuildLock(layout, *cell, price == prices.end() ? cellPrice : std::max(1, price->second),
                          open.contains(cell->Index()), *holder);
            // Each lock starts as the main lock of a group of its own, so a cell in no group
            // depends on itself alone. The groups below replace this extension with a shared one.
            auto alone = std::make_shared<LockProgressExtension>();
            alone->SetMainAreaLock(*lock);
            lock->SetProgressExtension(alone);
            regionLocks.emplace(key(cell->PositionOnTilemap()), lock);
            locks.push_back(lock);
        }
        for (const nlohmann::json& group : entry.value("groups", nlohmann::json::array())) {
            auto shared = std::make_shared<LockProgressExtension>();
            WorldVirtualArea* main = nullptr;
            for (const nlohmann::json& at : group.value("cells", nlohmann::json::array())) {
                const auto p = CellAt(at);
                const auto found = p ? regionLocks.find(key(*p)) : regionLocks.end();
                if (found == regionLocks.end()) {
                    Warn("a group cell outside region " + std::to_string(id) + "; skipped");
                    continue;
                }
                // The first valid cell becomes the main lock, the one that holds the item; the
                // rest queue behind it. For cells (2, 3), (2, 4) and (3, 4) the item comes out at
                // (2, 3), once all three are open. If the first cell listed is outside the region,
                // the next valid one takes its place.
                if (main == nullptr) {
                    main = found->second;
                    shared->SetMainAreaLock(*main);
                } else {
                    shared->AddAreaLockToQueue(*found->second);
                }
                found->second->SetProgressExtension(shared);
            }
            // Read after the locks were joined, so a group whose item is unknown still shares one
            // extension but gets no item.
            const auto item = ItemOf(group.value("item", nlohmann::json()));
            if (main == nullptr || !item) {
                Warn("a group of region " + std::to_string(id) + " without cells or a known item");
                continue;
            }
            std::vector<SaveSystem::ObjectData> extra;
            for (const nlohmann::json& more : group.value("extra", nlohmann::json::array())) {
                // An extra item that cannot be read is dropped silently, and the group keeps its
                // main item and the other extras.
                if (const auto e = ItemOf(more)) {
                    extra.push_back(*e);
                }
            }
            main->Progress()->SetAreaItem(*item, std::move(extra));
            main->Validate();  // the preview shows the item
        }

        engine::GameObject* object = engine::GameObject::Create("WorldArea " + std::to_string(id), root);
        auto* region = object->AddComponent<WorldArea>();
        region->id = id;
        region->pointsToUnlock = IntField(entry, "pointsToUnlock", 0);
        region->currencyToUnlock = IntField(entry, "currencyToUnlock", 0);
        region->SetAreas(cells);
        region->SetRegistry(registry);
        region->SetRegionUI(BuildLabel(layout, cells, id, *root));
        regions.push_back(region);
    }
    // Handed over once every entry has been handled. The locks form one flat list across all
    // regions, in layout order, and skipped regions appear in neither list.
    registry->SetRegions(regions);
    registry->SetAreaLocks(locks);
    return registry;
}

}  // namespace MetaWorld
