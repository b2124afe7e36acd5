#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

// One named pool of ready copies of an object template. Copies are handed out inactive (or
// activated on request) and come back when their user deactivates them; the pool never takes one
// back on its own.
class Pool {
  public:
    // --- Set-up
    // A new empty copy list, then `poolSize` inactive copies. Without a template it logs an error
    // and stays empty.
    void InitializePool();
    // Brings the copy count back to `poolSize`: makes the missing copies, or destroys surplus idle
    // copies from the end of the list (copies in use are left alone).
    void ReloadPool();

    // --- Copies
    // One new copy: inactive, active as asked, or placed at a world position and then set active as
    // asked. Null (with the template error) when the template is missing.
    engine::GameObject* AddObjectToPool();
    engine::GameObject* AddObjectToPool(bool activate);
    engine::GameObject* AddObjectToPool(engine::Vector3 position, bool activate);

    // The first idle copy (one not switched on itself), in creation order: left inactive for the
    // caller to activate, set active as asked, or moved to the position and set active as asked.
    // With no idle copy, a new one when the pool may grow; null otherwise. Valid until the end of the
    // current call; keep a Ref past it.
    [[nodiscard]] engine::GameObject* GetPooledObject();
    [[nodiscard]] engine::GameObject* GetPooledObject(bool activate);
    [[nodiscard]] engine::GameObject* GetPooledObject(engine::Vector3 position, bool activate);

    // --- Data (editor data, set before the pool is initialised)
    std::string name;                        // the key the manager finds it by; default ""
    std::string objectToPool;                // template name of the copies
    int poolSize = 10;                       // copies made at start, and the target of a reload
    bool willGrow = true;                    // a request with no idle copy makes one
    engine::Ref<engine::GameObject> parent;  // where copies go; empty: the manager's container
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;  // the copies, in creation order

  private:
    [[nodiscard]] engine::GameObject* MakeCopy(const engine::Vector3* position, bool activate);
    [[nodiscard]] engine::GameObject* FindIdle();
    [[nodiscard]] engine::GameObject* Hand(engine::GameObject* copy, const engine::Vector3* position,
                                           bool activate);
    void LogMissingTemplate() const;
};
