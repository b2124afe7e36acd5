#pragma once

#include <map>
#include <string>
#include <vector>

// What a level last needed of one pool.
struct PoolCache {
    std::string poolName;
    int poolSize = 0;
    int updatesCount = 0;
};

// Pool sizes recorded per level id. Nothing records any yet, so every lookup finds nothing.
class PoolManagerCache {
  public:
    // The records of the level, or null. Valid until the cache changes.
    [[nodiscard]] const std::vector<PoolCache>* GetPoolCache(const std::string& levelId) const {
        const auto it = poolsCache.find(levelId);
        return it == poolsCache.end() ? nullptr : &it->second;
    }

    std::map<std::string, std::vector<PoolCache>> poolsCache;
};
