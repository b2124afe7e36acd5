#pragma once

#include <cstdint>

#include "engine/core/per_world.h"
#include "engine/events/event.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld::Services {

// What the shop sells. Append-only.
enum class ShopObjectType : std::int32_t { None = -1, Rewards = 0, Basket = 1, Builds = 2, Crystals = 3 };

// The fields of a shop item the map reads.
struct ShopItem {
    ShopObjectType objectType = ShopObjectType::None;
    int stage = 0;  // the level bought
    ObjectType type = ObjectType::None;
    ObjectSort sort = ObjectSort::None;
};

struct ShopItemShortInfo {
    ShopItem settings;
};

// The shop's purchases, as the farm map hears of them. The shop raises OnBuyItem through Raise; the
// map facade places what was bought.
class ShopPurchases {
  public:
    // After a purchase: the shop has checked the room for the item's footprint, taken the price and
    // stored the bought stage. The argument lives for the raise only.
    [[nodiscard]] static engine::EventView<const ShopItemShortInfo&> OnBuyItem() {
        return onBuyItem().View();
    }
    // For the shop.
    static void Raise(const ShopItemShortInfo& item) { onBuyItem().Raise(item); }

  private:
    static engine::Event<const ShopItemShortInfo&>& onBuyItem() {
        static engine::PerWorld<engine::Event<const ShopItemShortInfo&>> event("OnBuyItem");
        return *event;
    }
};

}  // namespace MetaWorld::Services
