#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"

namespace Prototype::CurrencySystem {

// Where the player's currency amounts live: one integer preference per currency, keyed by its name
// (case-sensitive), and "List_Currency" naming every created currency in creation order. Nothing is
// cached: every read goes to the preferences, so a listener that re-enters the store reads the new
// amount. Knows nothing of caps, warehouses or residue.
//
// Every change stores the amount, writes the preferences to disk, then raises its event.
class CurrencySettings {
  public:
    static constexpr const char* ListKey = "List_Currency";

    // The amount, or -1 when the name has no key.
    [[nodiscard]] static int GetCurrency(std::string_view name);
    // Adds `value` (may be negative; the amount may fall below zero) and raises OnAdd. Returns the new
    // amount, or -1 when the name has no key (nothing stored, nothing raised). Always logs the call.
    static int AddCurrency(std::string_view name, int value);
    // Takes `value` off and raises OnSpend. Returns the new amount, or -1 when the name has no key or
    // the amount would fall below zero (refused: nothing changes, nothing raised).
    [[nodiscard]] static int SpendCurrency(std::string_view name, int value);
    // Stores `value` and raises OnAdd, also when the amount went down. Returns the value, or -1 when the
    // name has no key. Always logs the call.
    static int SetCurrency(std::string_view name, int value);
    // Lists the name and gives it an amount of 0; nothing when the list exists and so does the name's
    // key. Without a list the name starts it, and an amount the name already has is kept: losing the
    // list must not zero a balance.
    static void CreateInPlayerPrefs(std::string_view name);
    // The listed names; empty entries are dropped.
    [[nodiscard]] static std::vector<std::string> GetListCurrency();
    // Writes the preferences to disk; false (logged) when they could not be written.
    static bool SaveSettings();

    // After an add or a set: the currency's name and its new amount; the amount is already stored.
    static engine::EventView<const std::string&, int> OnAdd() { return onAdd().View(); }
    // After a spend: the currency's name and its new amount; the amount is already stored.
    static engine::EventView<const std::string&, int> OnSpend() { return onSpend().View(); }

  private:
    static engine::Event<const std::string&, int>& onAdd();
    static engine::Event<const std::string&, int>& onSpend();
    static void Store(std::string_view name, int amount);
};

}  // namespace Prototype::CurrencySystem
