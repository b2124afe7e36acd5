/*
 * Keeps named whole-number amounts in the preferences and announces their changes. Add, spend and
 * set follow one order: check that the name is known, store the new amount, write to disk, then
 * raise the event. A name has to be registered with CreateInPlayerPrefs first, because the
 * changing calls answer an unknown one with -1. Registration also maintains the
 * semicolon-separated list that GetListCurrency takes apart.
 */
#include "farm_map/currency/currency_settings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"

namespace Prototype::CurrencySystem {
namespace {

// Amounts are 32-bit; a sum past either end stops there instead of wrapping around.
int Clamped(std::int64_t amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string CallLine(const char* operation, std::string_view name, int value) {
    std::string line(operation);
    line += name;
    line += ' ';
    line += std::to_string(value);
    return line;
}

}  // namespace

engine::Event<const std::string&, int>& CurrencySettings::onAdd() {
    static engine::PerWorld<engine::Event<const std::string&, int>> event("OnAdd");
    return *event;
}

engine::Event<const std::string&, int>& CurrencySettings::onSpend() {
    static engine::PerWorld<engine::Event<const std::string&, int>> event("OnSpend");
    return *event;
}

int CurrencySettings::GetCurrency(std::string_view name) {
    // A stored -1, which AddCurrency can produce, looks like a missing name here. Add and spend
    // therefore test the optional itself.
    return engine::Preferences::FindInt(name).value_or(-1);
}

void CurrencySettings::Store(std::string_view name, int amount) {
    engine::Preferences::SetInt(name, amount);
    SaveSettings();
}

int CurrencySettings::AddCurrency(std::string_view name, int value) {
    engine::Log::Info(CallLine("AddCurrency: ", name, value));
    // An amount the preferences cannot read as a whole number counts as missing, never as -1.
    const std::optional<int> have = engine::Preferences::FindInt(name);
    if (!have) {
        return -1;
    }
    // Widened before adding, since an int sum could overflow: 2147483647 + 1 is exact in 64 bits
    // and is then cut back to 2147483647.
    const int amount = Clamped(std::int64_t{*have} + value);
    Store(name, amount);
    onAdd().Raise(std::string(name), amount);
    return amount;
}

int CurrencySettings::SpendCurrency(std::string_view name, int value) {
    const std::optional<int> have = engine::Preferences::FindInt(name);
    if (!have) {
        return -1;
    }
    // Spending down to exactly 0 is allowed: 20 - 20 is stored, 20 - 21 is refused. A negative
    // value raises the amount, so the upper end needs the clamp too.
    const std::int64_t amount = std::int64_t{*have} - value;
    if (amount < 0) {
        return -1;
    }
    const int left = Clamped(amount);
    Store(name, left);
    onSpend().Raise(std::string(name), left);
    return left;
}

int CurrencySettings::SetCurrency(std::string_view name, int value) {
    engine::Log::Info(CallLine("SetCurrency: ", name, value));
    if (!engine::Preferences::HasKey(name)) {
        return -1;
    }
    Store(name, value);
    onAdd().Raise(std::string(name), value);
    return value;
}

void CurrencySettings::CreateInPlayerPrefs(std::string_view name) {
    // An amount that is no whole number is dropped here (or mended from the backup), not kept as one.
    const bool exists = engine::Preferences::FindInt(name).has_value();
    // With the list "A" and a new name B, the list becomes "A;B" and B starts at 0. With no list
    // but 25 stored for B, the list becomes "B" and the 25 stays.
    if (engine::Preferences::HasKey(ListKey)) {
        if (exists) {
            return;
        }
        engine::Preferences::SetString(ListKey,
                                       engine::Preferences::GetString(ListKey) + ";" + std::string(name));
    } else {
        engine::Preferences::SetString(ListKey, std::string(name));
    }
    if (!exists) {
        engine::Preferences::SetInt(name, 0);
    }
    SaveSettings();
}

std::vector<std::string> CurrencySettings::GetListCurrency() {
    const std::string list = engine::Preferences::GetString(ListKey);
    std::vector<std::string> names;
    std::string_view rest(list);
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        // Without a further separator, end is npos and the entry is all that remains. "A;;B" gives
        // A, an empty entry that is skipped, and B. The views point into `list`; the returned
        // names are copies.
        const std::string_view entry = rest.substr(0, end);
        if (!entry.empty()) {
            names.emplace_back(entry);
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return names;
}

bool CurrencySettings::SaveSettings() {
    return engine::Preferences::Save();
}

}  // namespace Prototype::CurrencySystem
