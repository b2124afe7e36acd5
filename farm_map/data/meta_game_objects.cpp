/*
 * Builds the object catalogue from its JSON asset and answers lookups by kind, sort and level.
 * FromJson reads the entries leniently into a plain public list, which callers and the tool
 * methods may change afterwards. Lookups of a single kind go through Find, which uses a lazily
 * built index and checks its hit against the list, so the list stays the authority. The getters on
 * top of Find treat an empty prefab or sprite name like a missing entry; the info getter throws in
 * that case, while the others return none.
 */
#include "farm_map/data/meta_game_objects.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "farm_map/data/asset_reader.h"

namespace MetaWorld {
namespace {

// Leaves out the record's other data, such as an id, so a record of a placed item matches its
// catalogue entry.
bool SameKind(const SaveSystem::ObjectData& data, ObjectType type, ObjectSort sort, int level) {
    return data.itemType == type && data.itemSort == sort && data.level == level;
}

// The separator is a parameter because the two messages differ: the info error joins the parts
// with dots, the prefab error with colons.
std::string KindText(ObjectType type, ObjectSort sort, int level, const char* separator) {
    return ToString(type) + separator + ToString(sort) + separator + std::to_string(level);
}

}  // namespace

// An entry is lost just for an unreadable kind, sort or level. Trouble in a nested part costs that
// part or one of its elements, and the rest of the entry is still added.
MetaGameObjects MetaGameObjects::FromJson(const nlohmann::json& asset) {
    const AssetReader reader("MetaGameObjects");
    MetaGameObjects catalogue;
    for (const nlohmann::json& row : reader.Rows(asset, "objects")) {
        MetaObjectItem entry;
        if (!reader.ReadKind(row, entry.itemData.itemType, entry.itemData.itemSort, entry.itemData.level)) {
            continue;
        }
        (void)reader.Read(row, "prefab", entry.prefab);
        (void)reader.Read(row, "sprite", entry.sprite);
        (void)reader.Read(row, "spriteUI", entry.spriteUI);
        (void)reader.Read(row, "iconUI", entry.iconUI.sprite);
        (void)reader.Read(row, "iconUIDeltaSize", entry.iconUI.deltaSize);
        (void)reader.Read(row, "iconUIAnchoredPosition", entry.iconUI.anchoredPosition);
        (void)reader.Read(row, "itemName", entry.itemName);
        (void)reader.Read(row, "itemDescription", entry.itemDescription);
        // A value that is no string and a string that names no size both end as an empty optional,
        // so they share one warning and the entry keeps DragSize::One. An absent field gives no
        // warning.
        if (const auto footprint = row.find("footprint"); footprint != row.end()) {
            const auto size = footprint->is_string()
                                  ? Map2DragNDrop::ParseDragSize(footprint->get<std::string>())
                                  : std::nullopt;
            if (size) {
                entry.footprint = *size;
            } else {
                reader.Warn("footprint", *footprint);
            }
        }
        // A value that is no object is passed over without a warning, as if absent. An empty
        // object does set the optional, so having extra spawn data and having items to spawn are
        // separate questions.
        if (const auto extras = row.find("additionalSpawnData"); extras != row.end() && extras->is_object()) {
            AdditionalSpawnData data;
            (void)reader.Read(*extras, "spawnItemsOnMerge", data.spawnItemsOnMerge);
            (void)reader.Read(*extras, "stopToGrow", data.stopToGrow);
            for (const nlohmann::json& item : reader.Rows(*extras, "itemsToSpawn")) {
                // The record starts as a None placeholder that ReadKind fills in. It joins the
                // list after a successful read, so no placeholder ends up among the items.
                auto spawn = std::make_shared<SaveSystem::ObjectData>(ObjectType::None, ObjectSort::None, 0);
                if (reader.ReadKind(item, spawn->itemType, spawn->itemSort, spawn->level)) {
                    data.itemsToSpawn.push_back(std::move(spawn));
                }
            }
            entry.additionalSpawnData = std::move(data);
        }
        if (const auto held = row.find("container"); held != row.end() && held->is_object()) {
            ContainerContents contents;
            for (const nlohmann::json& item : reader.Rows(*held, "items")) {
                auto content =
                    std::make_shared<SaveSystem::ObjectData>(ObjectType::None, ObjectSort::None, 0);
                if (reader.ReadKind(item, content->itemType, content->itemSort, content->level)) {
                    contents.items.push_back(std::move(content));
                }
            }
            for (const nlohmann::json& percent : reader.Rows(*held, "probability")) {
                // For nlohmann a number written as 40.0 is a float and not an integer, so it is
                // warned about and skipped; percentages must be written as 40.
                if (percent.is_number_integer()) {
                    contents.probability.push_back(percent.get<int>());
                } else {
                    reader.Warn("probability", percent);
                }
            }
            (void)reader.Read(*held, "countTaps", contents.countTaps);
            for (const nlohmann::json& counts : reader.Rows(*held, "probabilityCounts")) {
                ProbabilityCounts rowCounts;
                (void)reader.Read(counts, "count", rowCounts.count);
                (void)reader.Read(counts, "probability", rowCounts.probability);
                contents.probabilityCounts.push_back(rowCounts);
            }
            entry.container = std::move(contents);
        }
        for (const nlohmann::json& granted : reader.Rows(row, "recycledBooster")) {
            // A value that is no object has no fields to search, so its own end iterator stands
            // for "no name". The next step tests against that end before it touches the name.
            const auto name = granted.is_object() ? granted.find("name") : granted.end();
            const auto booster = name != granted.end() && name->is_string()
                                     ? Services::ParseBoosters(name->get<std::string>())
                                     : std::nullopt;
            if (!booster) {
                reader.Warn("recycledBooster", granted);
                continue;
            }
            // The count starts at 0, so an entry without a count is kept but grants nothing; the
            // asset has to state the count.
            RecycledBoosterSettings settings{*booster, 0};
            (void)reader.Read(granted, "count", settings.count);
            entry.recycledBooster.push_back(settings);
        }
        if (const auto tree = row.find("tree"); tree != row.end()) {
            if (tree->is_object()) {
                TreeSettings settings;
                (void)reader.Read(*tree, "type", settings.type);
                (void)reader.Read(*tree, "level", settings.level);
                (void)reader.Read(*tree, "timeCooldown", settings.timeCooldown);
                // Zero is accepted as a cooldown. A negative one is warned about and replaced by
                // the default of a fresh TreeSettings, while the type and level already read stay.
                if (settings.timeCooldown < 0.0f) {
                    reader.Warn("tree.timeCooldown", tree->at("timeCooldown"));
                    settings.timeCooldown = TreeSettings{}.timeCooldown;
                }
                entry.tree = settings;
            } else {
                reader.Warn("tree", *tree);
            }
        }
        catalogue.objects.push_back(std::move(entry));
    }
    return catalogue;
}

// Compares the list's address and size with those of the last build. A copied catalogue holds its
// entries elsewhere, so its first lookup builds anew. An entry edited in place changes neither
// value and goes unnoticed here; Find deals with that. Even const lookups may write the mutable
// index through this method.
const SaveSystem::ObjectKindMap<size_t>& MetaGameObjects::Index() const {
    if (indexOf_ != objects.data() || indexSize_ != objects.size()) {
        firstOf_.clear();
        for (size_t i = 0; i < objects.size(); ++i) {
            const SaveSystem::ObjectData& data = objects[i].itemData;
            firstOf_.emplace(SaveSystem::ObjectKind::Of(data), i);  // the first stays
        }
        indexOf_ = objects.data();
        indexSize_ = objects.size();
    }
    return firstOf_;
}

const MetaObjectItem* MetaGameObjects::Find(ObjectType itemType, ObjectSort sort, int level) const {
    const auto& index = Index();
    const auto known = index.find(SaveSystem::ObjectKind{itemType, sort, level});
    // The position may be out of date after an edit in place, so the entry must still have the
    // asked kind before it is returned.
    if (known != index.end() && SameKind(objects[known->second].itemData, itemType, sort, level)) {
        return &objects[known->second];
    }
    // Not listed, or listed at an entry changed in place since: the entries themselves decide, and
    // the index is made again when it was wrong.
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const MetaObjectItem& entry) {
        return SameKind(entry.itemData, itemType, sort, level);
    });
    // A null address never equals that of a filled list, so the next lookup rebuilds the index. A
    // kind found in neither place leaves the index alone: asking for it again costs another walk,
    // but no rebuild.
    if (known != index.end() || found != objects.end()) {
        indexOf_ = nullptr;
    }
    return found == objects.end() ? nullptr : &*found;
}

// The index is keyed by kind, so this walks the list. An empty name is not special here: it
// matches the first entry without a template.
const MetaObjectItem* MetaGameObjects::FindByPrefab(std::string_view prefab) const {
    const auto found = std::find_if(objects.begin(), objects.end(),
                                    [&](const MetaObjectItem& entry) { return entry.prefab == prefab; });
    return found == objects.end() ? nullptr : &*found;
}

std::optional<std::string> MetaGameObjects::GetPrefab(ObjectType itemType, int level, ObjectSort sort) const {
    const MetaObjectItem* entry = Find(itemType, sort, level);
    if (entry == nullptr || entry->prefab.empty()) {
        return std::nullopt;
    }
    return entry->prefab;
}

MetaObjectInfo MetaGameObjects::GetObjectInfo(ObjectType itemType, ObjectSort sort, int level) const {
    const MetaObjectItem* entry = Find(itemType, sort, level);
    // An entry without a template is refused even if it has a name, because name and description
    // count as the template's settings.
    if (entry == nullptr || entry->prefab.empty()) {
        throw std::invalid_argument("Object hasn't info. '" + KindText(itemType, sort, level, ".") + "'");
    }
    return MetaObjectInfo(entry->itemName, entry->itemDescription);
}

MetaObjectInfo MetaGameObjects::GetObjectInfo(const SaveSystem::ObjectData& objectData) const {
    return GetObjectInfo(objectData.itemType, objectData.itemSort, objectData.level);
}

std::optional<std::string> MetaGameObjects::GetSpriteUI(ObjectType itemType, ObjectSort sort,
                                                        int level) const {
    const MetaObjectItem* entry = Find(itemType, sort, level);
    if (entry == nullptr || entry->spriteUI.empty()) {
        return std::nullopt;
    }
    return entry->spriteUI;
}

std::optional<std::string> MetaGameObjects::GetSpriteUI(const SaveSystem::ObjectData& objectData) const {
    return GetSpriteUI(objectData.itemType, objectData.itemSort, objectData.level);
}

std::optional<IconUI> MetaGameObjects::GetIconUI(const SaveSystem::ObjectData& objectData) const {
    const MetaObjectItem* entry = Find(objectData.itemType, objectData.itemSort, objectData.level);
    // The sprite alone decides. A size change or shift without a sprite gives no icon.
    if (entry == nullptr || entry->iconUI.sprite.empty()) {
        return std::nullopt;
    }
    return entry->iconUI;
}

// Collects the entries of all levels, which the index cannot do, as it keeps one position per
// kind, sort and level. Editing the returned entries' names or sprites does not change the
// catalogue.
std::vector<MetaObjectItem> MetaGameObjects::GetItems(ObjectType type, ObjectSort sort) const {
    std::vector<MetaObjectItem> found;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(found), [&](const MetaObjectItem& entry) {
        return entry.itemData.itemType == type && entry.itemData.itemSort == sort;
    });
    return found;
}

std::vector<MetaObjectItem> MetaGameObjects::GetItems(ObjectType type) const {
    std::vector<MetaObjectItem> found;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(found),
                 [&](const MetaObjectItem& entry) { return entry.itemData.itemType == type; });
    return found;
}

std::string MetaGameObjects::NotFoundMessage(ObjectType type, ObjectSort sort, int level) {
    return "Fail to find the prefab of '" + KindText(type, sort, level, ":") + "' in area items data;";
}

void MetaGameObjects::ThrowNotFoundException(ObjectType type, ObjectSort sort, int level) {
    throw std::invalid_argument(NotFoundMessage(type, sort, level));
}

// Growing the list may move it, so pointers from Find must not be kept across this call.
void MetaGameObjects::AddItem(ObjectType itemType) {
    objects.emplace_back(itemType);
}

// Equality means the item data and the prefab; different sprites or texts do not prevent a match.
// One entry goes per call, so duplicates need further calls. Erasing shifts the later entries,
// which makes pointers to them invalid.
bool MetaGameObjects::RemoveItem(const MetaObjectItem& entry) {
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const MetaObjectItem& candidate) {
        return candidate.itemData.Equals(&entry.itemData) && candidate.prefab == entry.prefab;
    });
    if (found == objects.end()) {
        return false;
    }
    objects.erase(found);
    return true;
}

}  // namespace MetaWorld
