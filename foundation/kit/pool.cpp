/*
 * Keeps the copies of one template in a single list and tells idle ones from used ones by their
 * own active flag. New copies come from MakeCopy, whether for the first fill, a reload or growth
 * on request, while FindIdle and Hand reuse existing ones. A copy handed out inactive still counts
 * as idle, so the caller must activate it before the next request, or that request returns the
 * same copy.
 */
#include "foundation/kit/pool.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "foundation/kit/pool_manager.h"

void Pool::InitializePool() {
    // Earlier copies are only dropped from the list, not destroyed.
    pooledObjects.clear();
    if (objectToPool.empty() || !engine::Resources::HasTemplate(objectToPool)) {
        LogMissingTemplate();
        return;
    }
    for (int i = 0; i < poolSize; ++i) {
        (void)AddObjectToPool();
    }
}

void Pool::ReloadPool() {
    // Emptied references go first, so that the count below covers live copies only and the
    // trimming loop can use each pointer without a null test.
    std::erase_if(pooledObjects, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
    // With poolSize 10 and 7 live copies, 3 are missing; with 12 the result is -2, the first loop
    // does nothing and 2 are surplus.
    const int missing = poolSize - static_cast<int>(pooledObjects.size());
    for (int i = 0; i < missing; ++i) {
        if (AddObjectToPool() == nullptr) {
            return;
        }
    }
    // Surplus copies go from the end, but one still in use stays with its user.
    int surplus = -missing;
    // erase returns the position after the removed copy, so the next step back lands on the one
    // before it. If too few copies are idle, the loop ends at the front and the list stays above
    // poolSize.
    for (auto it = pooledObjects.end(); surplus > 0 && it != pooledObjects.begin();) {
        --it;
        engine::GameObject* copy = it->Get();
        if (!copy->activeSelf()) {
            engine::Destroy(copy);
            it = pooledObjects.erase(it);
            --surplus;
        }
    }
}

engine::GameObject* Pool::AddObjectToPool() {
    return MakeCopy(nullptr, false);
}

engine::GameObject* Pool::AddObjectToPool(bool activate) {
    return MakeCopy(nullptr, activate);
}

engine::GameObject* Pool::AddObjectToPool(engine::Vector3 position, bool activate) {
    return MakeCopy(&position, activate);
}

engine::GameObject* Pool::GetPooledObject() {
    engine::GameObject* idle = FindIdle();
    if (idle != nullptr) {
        return idle;
    }
    return willGrow ? AddObjectToPool() : nullptr;
}

engine::GameObject* Pool::GetPooledObject(bool activate) {
    if (engine::GameObject* idle = FindIdle()) {
        return Hand(idle, nullptr, activate);
    }
    return willGrow ? AddObjectToPool(activate) : nullptr;
}

engine::GameObject* Pool::GetPooledObject(engine::Vector3 position, bool activate) {
    if (engine::GameObject* idle = FindIdle()) {
        return Hand(idle, &position, activate);
    }
    return willGrow ? AddObjectToPool(position, activate) : nullptr;
}

engine::GameObject* Pool::MakeCopy(const engine::Vector3* position, bool activate) {
    const engine::Ref<engine::GameObject> made = engine::Resources::Instantiate(objectToPool);
    engine::GameObject* copy = made.Get();
    if (copy == nullptr) {
        LogMissingTemplate();
        return nullptr;
    }
    const engine::Vector3 scale = copy->transform().localScale();
    if (position == nullptr) {
        copy->SetActive(activate);
    } else {
        copy->transform().SetPosition(*position);
    }
    // Copies made by growth join the list too, so it can exceed poolSize until a reload trims the
    // idle ones.
    pooledObjects.emplace_back(copy);
    engine::GameObject* holder = parent.Get();
    if (holder == nullptr) {
        holder = PoolManager::ObjectsContainer();
    }
    if (holder != nullptr) {
        (void)copy->transform().SetParent(&holder->transform(), true);
    }
    // A scaled container would otherwise shrink or grow the copy.
    copy->transform().SetLocalScale(scale);
    // A placed copy gets its active state last, once its position, parent and scale are settled.
    if (position != nullptr) {
        copy->SetActive(activate);
    }
    return copy;
}

engine::GameObject* Pool::FindIdle() {
    std::erase_if(pooledObjects, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
    // Its own flag, not the hierarchy: a copy in use under a hidden parent is still in use.
    for (const engine::Ref<engine::GameObject>& copy : pooledObjects) {
        if (!copy->activeSelf()) {
            return copy.Get();
        }
    }
    return nullptr;
}

engine::GameObject* Pool::Hand(engine::GameObject* copy, const engine::Vector3* position, bool activate) {
    if (position != nullptr) {
        // Moved before it is switched on, so that the copy becomes active already in its new
        // place.
        copy->transform().SetPosition(*position);
    }
    copy->SetActive(activate);
    return copy;
}

void Pool::LogMissingTemplate() const {
    engine::Log::Error("There's no attached prefab at pool: \"" + name + "\"");
}
