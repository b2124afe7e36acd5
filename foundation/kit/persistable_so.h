#pragma once

#include <string>
#include <vector>

#include "foundation/kit/scriptable_object_base.h"

namespace Kestrin {

// The store of the persisted data assets: reads every listed asset's file when it is created, before
// the other components of its scene start (execution order -500), and is where the other subsystems
// reach the databases. The databases are shared objects: a second store (its scene loaded again)
// refers to the same assets and re-reads their files in place.
//
// A database is added in three lines: a direct reference below, the same asset listed in
// objectsToPersist by the scene, and its class deriving from ScriptableObjectBase.
class PersistableSO {
  public:
    static constexpr int kExecutionOrder = -500;

    // The store that came first, or null.
    [[nodiscard]] static PersistableSO* Instance() { return instance_; }

    // The creation step: the first store becomes Instance (and outlives scene loads; a later one's
    // object is to be destroyed by its owner). Either way it takes the data folder and loads every
    // listed asset in list order. An asset whose file cannot be read keeps its values and the others
    // still load; an asset whose name another listed asset already has is neither loaded nor saved,
    // so that the two never share a file. True when this store became Instance.
    bool Awake();
    void OnDestroy();

    // Writes the file of every listed asset, in list order, into the folder taken at creation. False
    // when any could not be written.
    [[nodiscard]] bool Save() const;

    std::vector<ScriptableObjectBase*> objectsToPersist;  // scene data; load order; not owned
    std::string path;                                     // the persistent data folder, set by Awake

  private:
    // The listed assets whose names come first in the list.
    [[nodiscard]] std::vector<ScriptableObjectBase*> Persisted(bool report) const;

    static inline PersistableSO* instance_ = nullptr;
};

}  // namespace Kestrin
