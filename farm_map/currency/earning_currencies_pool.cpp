/*
 * Lends flying icons out by item kind and takes them back once they land. Fly gets an idle icon or
 * a fresh copy, then wraps the caller's callback so that the icon is queued again before that
 * callback runs. Start has to register the four templates first, since a kind with no entry gets
 * no icon.
 */
#include "farm_map/currency/earning_currencies_pool.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace MetaWorld {

void EarningCurrenciesPool::Start() {
    _poolsDictionary[ObjectType::Coin].prefab = coinEarning;
    _poolsDictionary[ObjectType::Wood].prefab = woodEarning;
    _poolsDictionary[ObjectType::Heart].prefab = heartEarning;
    _poolsDictionary[ObjectType::Crystal].prefab = crystalEarning;
}

EarningCurrency* EarningCurrenciesPool::GetEarning(ObjectType type) {
    const auto found = _poolsDictionary.find(type);
    if (found == _poolsDictionary.end()) {
        return nullptr;
    }
    std::deque<engine::Ref<EarningCurrency>>& queue = found->second.earningQueue;
    // Queued icons may have been destroyed meanwhile; such entries are discarded until a live one
    // turns up. A new copy is not queued here, it joins through ReturnEarning.
    while (!queue.empty()) {
        EarningCurrency* idle = queue.front().Get();
        queue.pop_front();
        if (idle != nullptr) {
            return idle;
        }
    }
    const engine::Ref<engine::GameObject> copy =
        engine::Resources::Instantiate(found->second.prefab, poolItemsHolder.Get());
    return copy.Get() != nullptr ? copy.Get()->GetComponent<EarningCurrency>() : nullptr;
}

void EarningCurrenciesPool::ReturnEarning(EarningCurrency& icon, ObjectType type) {
    _poolsDictionary[type].earningQueue.emplace_back(&icon);
}

bool EarningCurrenciesPool::Fly(const SaveSystem::ObjectData& data, engine::Vector3 startWorldPosition,
                                std::function<void()> callback) {
    EarningCurrency* icon = GetEarning(data.itemType);
    if (icon == nullptr) {
        engine::Log::Warning("EarningCurrenciesPool: no icon for the item kind " +
                             std::to_string(static_cast<int>(data.itemType)));
        // The callback is not run on this path, so a caller that waits for it must check the
        // result.
        return false;
    }
    const ObjectType type = data.itemType;
    const engine::Ref<EarningCurrency> ref(icon);
    const engine::Ref<EarningCurrenciesPool> pool(this);
    // Pool and icon are held as Refs because either may be gone by landing time; the caller's
    // callback runs regardless.
    icon->Fly(startWorldPosition, [pool, ref, type, done = std::move(callback)] {
        EarningCurrency* arrived = ref.Get();
        if (EarningCurrenciesPool* owner = pool.Get(); owner != nullptr && arrived != nullptr) {
            owner->ReturnEarning(*arrived, type);
        }
        if (done) {
            done();
        }
    });
    return true;
}

}  // namespace MetaWorld
