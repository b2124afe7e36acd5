/*
 * Holds the latest component to wake in a per-world reference and switches its root object on or
 * off, if one is set.
 */
#include "foundation/kit/meta_nature_effects.h"
#include "engine/core/per_world.h"

namespace {

engine::PerWorld<engine::Ref<MetaNatureEffects>> g_instance;

}  // namespace

MetaNatureEffects* MetaNatureEffects::Instance() {
    return g_instance->Get();
}

void MetaNatureEffects::Awake() {
    *g_instance = this;
}

void MetaNatureEffects::SetVisible(bool visible) {
    if (engine::GameObject* root = root_.Get()) {
        root->SetActive(visible);
    }
}
