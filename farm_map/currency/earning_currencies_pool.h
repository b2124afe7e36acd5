#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "farm_map/currency/earning_currency.h"
#include "farm_map/save/object_data.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

// A second, simpler flying icon with a queue of idle icons per kind (coins, wood, hearts,
// crystals). Icons are made on demand and reused, never destroyed.
class EarningCurrenciesPool final : public engine::Component {
  public:
    // An idle icon of the record's kind flies from the map position; back in its queue on arrival,
    // then `callback`. False, logged, for a kind without a template.
    bool Fly(const SaveSystem::ObjectData& data, engine::Vector3 startWorldPosition,
             std::function<void()> callback);
    // The oldest idle icon of the kind, else a new copy of its template under poolItemsHolder; null
    // for a kind without a template.
    [[nodiscard]] EarningCurrency* GetEarning(ObjectType type);
    void ReturnEarning(EarningCurrency& icon, ObjectType type);

    // --- Scene data: template names, each an EarningCurrency
    engine::Ref<engine::GameObject> poolItemsHolder;
    std::string coinEarning;
    std::string woodEarning;
    std::string heartEarning;
    std::string crystalEarning;

  private:
    struct ValueEarning {
        std::string prefab;
        std::deque<engine::Ref<EarningCurrency>> earningQueue;
    };

    void Start() override;

    std::map<ObjectType, ValueEarning> _poolsDictionary;
};

}  // namespace MetaWorld
