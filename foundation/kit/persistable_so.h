#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "foundation/kit/scriptable_object_base.h"

// The databases the store reaches directly belong to the layers above; they are only named here.
namespace Dogshouses {
class DogshousesDatabase;
}
namespace Lives {
class LivesDatabase;
}
namespace Shop {
class ShopDatabase;
class ShopItemsDatabase;
}  // namespace Shop
namespace Warehouses {
class WarehousesDatabase;
}

namespace Kestrin {

// The store of the persisted data assets, and where the other subsystems reach the databases. The
// databases are shared objects: a second store (its scene loaded again) refers to the same assets
// and re-reads their files in place.
//
// A database is added in three lines: its class deriving from ScriptableObjectBase, a direct
// reference below, and the same asset listed in objectsToPersist by the scene.
class PersistableSO : public engine::Component {
  public:
    // Reads the files before the other components of its scene start.
    static constexpr int kExecutionOrder = -500;

    // The store that came first, or null.
    [[nodiscard]] static PersistableSO* Instance() { return *instance_; }

    // Writes the file of every listed asset, in list order, into the folder taken at creation. False
    // when any could not be written.
    [[nodiscard]] bool Save() const;

    std::vector<ScriptableObjectBase*> objectsToPersist;  // scene data: load order; not owned
    std::string path;                                     // the persistent data folder, taken in Awake

    // --- Scene data: the databases by name, each also listed in objectsToPersist; null when absent
    // (and while the game has no such database yet). None is owned.
    Lives::LivesDatabase* livesDatabase = nullptr;                 // the puzzle's lives
    Shop::ShopDatabase* shopDatabase = nullptr;                    // the shop's state
    Shop::ShopItemsDatabase* shopItemsDatabase = nullptr;          // the shop's catalogue
    Dogshouses::DogshousesDatabase* dogshousesDatabase = nullptr;  // the dog houses' sleep times
    Warehouses::WarehousesDatabase* warehousesDatabase = nullptr;

  private:
    // The first store becomes Instance and outlives scene loads; a later one's object is destroyed.
    // Either way it takes the data folder and loads every listed asset in list order. An asset whose
    // file cannot be read keeps its values and the others still load; an asset whose name an earlier
    // listed asset has is neither loaded nor saved, so that the two never share a file.
    void Awake() override;
    void OnDestroy() override;

    // The listed assets, each once, without those whose name an earlier one has.
    [[nodiscard]] std::vector<ScriptableObjectBase*> Persisted(bool report) const;

    static inline engine::PerWorld<PersistableSO*> instance_;
};

}  // namespace Kestrin
