/*
 * Loads the listed data assets when the store wakes and writes them back on Save. Both take their
 * assets from Persisted, so the same filtering decides what is read and what is written.
 */
#include "foundation/kit/persistable_so.h"

#include <unordered_set>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"

namespace Kestrin {

void PersistableSO::Awake() {
    if (*instance_ == nullptr) {
        *instance_ = this;
        engine::DontDestroyOnLoad(&gameObject());
    } else {
        engine::Destroy(&gameObject());
    }
    // Must precede Persisted, which builds the file path for its error message from it.
    path = engine::Application::persistentDataPath();
    for (ScriptableObjectBase* asset : Persisted(true)) {
        (void)asset->LoadFrom(path);
    }
}

void PersistableSO::OnDestroy() {
    // A later store being destroyed must not clear the first one's registration.
    if (*instance_ == this) {
        *instance_ = nullptr;
    }
}

bool PersistableSO::Save() const {
    bool saved = true;
    for (const ScriptableObjectBase* asset : Persisted(false)) {
        // SaveTo stands before the &&, so one failure does not keep the remaining assets from
        // being written.
        saved = asset->SaveTo(path) && saved;
    }
    return saved;
}

std::vector<ScriptableObjectBase*> PersistableSO::Persisted(bool report) const {
    std::vector<ScriptableObjectBase*> assets;
    std::unordered_set<std::string> names;
    std::unordered_set<const ScriptableObjectBase*> seen;
    for (ScriptableObjectBase* asset : objectsToPersist) {
        // Tested before the name, or an asset listed twice would be reported as clashing with
        // itself.
        if (asset == nullptr || !seen.insert(asset).second) {
            continue;  // an empty slot, or the same asset listed twice
        }
        if (!names.insert(asset->name()).second) {
            if (report) {
                engine::Log::Error("Data assets share the name \"" + asset->name() + "\" and so the file " +
                                   ScriptableObjectBase::FilePath(path, asset->name()) +
                                   ": only the first is loaded and saved");
            }
            continue;
        }
        assets.push_back(asset);
    }
    return assets;
}

}  // namespace Kestrin
