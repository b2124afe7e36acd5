#include "farm_map/save/trash_uses.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/serial/json_record.h"
#include "engine/storage/preferences.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/area_item_data.h"

namespace SaveSystem {
namespace {

struct TrashUsesEntry {
    std::string guid;
    int uses = 0;
};

struct TrashUsesSave {
    std::vector<TrashUsesEntry> trash;
};

HAYLOFT_JSON_RECORD(TrashUsesEntry, guid, uses)
HAYLOFT_JSON_RECORD(TrashUsesSave, trash)

TrashUsesSave Read() {
    const std::string text = engine::Preferences::GetString(TrashUses::PreferenceKey);
    if (text.empty()) {
        return {};
    }
    std::optional<TrashUsesSave> saved = engine::FromJson<TrashUsesSave>(text);
    if (!saved) {
        engine::Log::Warning("The trash uses \"" + std::string(TrashUses::PreferenceKey) +
                             "\" are unreadable; the trash starts with its template's uses: " + text);
        return {};
    }
    return *saved;
}

void Write(const TrashUsesSave& saved) {
    if (saved.trash.empty()) {
        engine::Preferences::DeleteKey(TrashUses::PreferenceKey);
    } else {
        engine::Preferences::SetString(TrashUses::PreferenceKey, engine::ToJson(saved));
    }
}

// True when the entry changed.
bool Put(TrashUsesSave& saved, std::string_view guid, int uses) {
    const auto entry = std::find_if(saved.trash.begin(), saved.trash.end(),
                                    [&](const TrashUsesEntry& e) { return e.guid == guid; });
    if (entry == saved.trash.end()) {
        saved.trash.push_back({std::string(guid), uses});
        return true;
    }
    if (entry->uses == uses) {
        return false;
    }
    entry->uses = uses;
    return true;
}

}  // namespace

std::optional<int> TrashUses::Get(std::string_view guid) {
    const TrashUsesSave saved = Read();
    const auto entry = std::find_if(saved.trash.begin(), saved.trash.end(),
                                    [&](const TrashUsesEntry& e) { return e.guid == guid; });
    return entry == saved.trash.end() ? std::nullopt : std::optional(entry->uses);
}

void TrashUses::Set(std::string_view guid, int uses) {
    TrashUsesSave saved = Read();
    if (guid.empty() || !Put(saved, guid, uses)) {
        return;
    }
    Write(saved);
    (void)engine::Preferences::Save();  // a failed write is logged by the store
}

void TrashUses::Remove(std::string_view guid) {
    TrashUsesSave saved = Read();
    // Reaches the disk with the next write of the preferences: until the next save, the file still
    // holds the trash.
    if (std::erase_if(saved.trash, [&](const TrashUsesEntry& e) { return e.guid == guid; }) > 0) {
        Write(saved);
    }
}

void TrashUses::Adopt(GameData& game) {
    TrashUsesSave saved = Read();
    bool moved = false;
    std::vector<std::string_view> holders;  // ids of the trash with extra items
    for (const std::shared_ptr<ISaveData>& entry : game.AreaItemsData()) {
        auto* record = entry ? detail::CastRecord<AreaItemData>(entry.get()) : nullptr;
        if (record == nullptr) {
            continue;
        }
        if (auto* old = dynamic_cast<MetaWorld::TrashProbabilityData*>(record->additionalData.get())) {
            const int uses = old->tapsCount;
            auto extra = std::make_shared<MetaWorld::TrashAdditionalData>(std::move(old->items));
            record->additionalData = std::move(extra);
            // Without an id the uses have no key: the trash starts with its template's.
            moved = (!record->Guid().empty() && Put(saved, record->Guid(), uses)) || moved;
        }
        if (!record->Guid().empty() &&
            dynamic_cast<const MetaWorld::TrashAdditionalData*>(record->additionalData.get()) != nullptr) {
            holders.push_back(record->Guid());
        }
    }
    const std::size_t dropped = std::erase_if(saved.trash, [&](const TrashUsesEntry& e) {
        return std::find(holders.begin(), holders.end(), e.guid) == holders.end();
    });
    if (moved || dropped > 0) {
        Write(saved);
    }
    if (moved) {
        // The uses must be on disk before the next save writes the trash without them.
        (void)engine::Preferences::Save();  // a failed write is logged by the store
    }
}

}  // namespace SaveSystem
