#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/kit/pool.h"
#include "foundation/kit/pool_manager_cache.h"

enum class PoolManagerType { Global = 0, Local = 1 };

// The scene's named pools. The latest manager created is the one in use; the static operations
// work on it. Copies are parented under one container object ("PooledObjects" when the scene gives
// none), which goes with the scene unless the manager is Global.
class PoolManager final : public engine::Component {
  public:
    // --- Pools by name (the manager in use)
    // The pool of that name; null for an unknown name or when no manager is in the scene. Before any
    // manager has woken, the active one found in the scene is taken and initialised. Valid while the
    // manager lives.
    [[nodiscard]] static Pool* GetPoolByName(std::string_view poolName);
    // A new growing pool, initialised and registered; null without a manager or when the name is
    // taken (logged).
    static Pool* AddNewPool(std::string poolName, std::string templateName, int poolSize);
    // One more inactive copy for the pool, made as the pool itself makes them.
    static engine::GameObject* AddObjectToPool(Pool& pool);
    static void ReloadPools();
    // The parent of copies of pools without their own; null without a manager.
    [[nodiscard]] static engine::GameObject* ObjectsContainer();

    // --- Per-level sizes
    static void InitializeCache(std::string levelId);
    static void OnCachedLevelComplete();
    static void LoadCahe() {}
    static void UpdateCache() {}
    static void DeleteCache() {}

    // --- Scene data, set before the manager wakes
    // Pools are kept in place: pointers to them stay valid while the manager lives.
    [[nodiscard]] std::deque<Pool>& pools() { return pools_; }
    void SetPoolType(PoolManagerType type) { poolType_ = type; }
    void SetObjectsContainer(engine::GameObject* container) { objectsContainer_ = container; }
    [[nodiscard]] const std::string& currentCacheId() const { return currentCacheId_; }
    [[nodiscard]] PoolManagerCache& cache() { return cache_; }

  private:
    [[nodiscard]] static PoolManager* Current();
    void Awake() override;
    void Init();
    bool Register(Pool& pool);

    std::deque<Pool> pools_;  // scene data
    PoolManagerType poolType_ = PoolManagerType::Local;
    engine::Ref<engine::GameObject> objectsContainer_;  // made as "PooledObjects" when empty
    std::map<std::string, Pool*, std::less<>> poolsDictionary_;
    PoolManagerCache cache_;
    std::string currentCacheId_;  // default ""
    bool initialized_ = false;
};
