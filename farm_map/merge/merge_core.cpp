/*
 * Fills item descriptions with a coloured value and tells which trash a merge clears away. The
 * overload that takes ObjectData looks up the text and the value and hands them to the other
 * overloads, and the int one ends in the string one, so the colour markup is built in one place.
 */
#include "farm_map/merge/merge_core.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "farm_map/data/scriptable_adapter.h"

namespace MetaWorld {
namespace {

constexpr std::string_view kPlaceholder = "{val}";

// Eight upper-case hexadecimal digits, red, green, blue, alpha, as the rich-text labels read them.
std::string HexRgba(engine::Color color) {
    // Clamping first keeps each channel within two digits, so the text stays at eight characters
    // plus the terminator; 0.5 gives 127.5, rounded to 128, written 80.
    auto byte = [](float channel) {
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    char text[9];
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return text;
}

}  // namespace

std::string MergeCore::FormatDescriptionText(const std::string& description, const std::string& value,
                                             engine::Color balanceColor) {
    const std::string replacement = "<color=#" + HexRgba(balanceColor) + ">" + value + "</color>";
    std::string text;
    size_t from = 0;
    // Searches the source text and never the result, so a value that itself holds the placeholder
    // is not expanded again. Without a placeholder the description comes back unchanged.
    for (size_t at = description.find(kPlaceholder); at != std::string::npos;
         at = description.find(kPlaceholder, from)) {
        text.append(description, from, at - from).append(replacement);
        from = at + kPlaceholder.size();
    }
    return text.append(description, from, std::string::npos);
}

std::string MergeCore::FormatDescriptionText(const std::string& description, int value,
                                             engine::Color balanceColor) {
    return FormatDescriptionText(description, std::to_string(value), balanceColor);
}

std::string MergeCore::FormatDescriptionText(const SaveSystem::ObjectData& objectData,
                                             engine::Color balanceColor) {
    const MetaGameObjects* catalogue = ScriptableAdapter::MetaGameObjects();
    if (catalogue == nullptr) {
        throw std::logic_error("The object catalogue is not loaded");
    }
    const std::string description = catalogue->GetObjectInfo(objectData).Description();
    const CurrenciesBalance* balances = ScriptableAdapter::CurrenciesBalance();
    const auto row = balances == nullptr ? std::nullopt : balances->GetBalance(objectData, false);
    // No table or no row for this kind: the text is returned with its placeholder, if any, still
    // in it.
    if (!row) {
        return description;
    }
    return FormatDescriptionText(description, row->value, balanceColor);
}

bool MergeCore::IsTrashOnMerge(const SaveSystem::ObjectData& objectData) {
    return objectData.itemType == ObjectType::Trash && objectData.level < 3;
}

}  // namespace MetaWorld
