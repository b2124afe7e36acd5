#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "farm_map/fwd.h"
#include "farm_map/services/dog_services.h"

namespace MetaWorld {

class BaseTree;

// The dogs' work targets, one registry per farm scene: the trees and the trash items, each in the
// order they registered (when they start). It installs itself as the map's registry of trash.
class ItemsManager final : public engine::Component, public Services::IItemsManager {
  public:
    // The newest one; null without a farm.
    [[nodiscard]] static ItemsManager* Instance() { return instance_->Get(); }

    // --- Registry (a second Add of the same target is ignored)
    void Add(BaseTree& tree);
    void Remove(BaseTree& tree);
    void Add(Trash& trash) override;
    void Remove(Trash& trash) override;

    // --- Targets, in registration order (null for none). Valid until the end of the current call.
    // The first tree that is free and gives something.
    [[nodiscard]] BaseTree* FindTarget() const;
    // The first trash that is free and of level 2 or more.
    [[nodiscard]] Trash* FindTargetTrash() const;

    [[nodiscard]] std::vector<BaseTree*> Trees() const;
    [[nodiscard]] std::vector<Trash*> Trashes() const;

  private:
    void Awake() override;
    void OnDestroy() override;

    std::vector<engine::Ref<BaseTree>> items;
    std::vector<engine::Ref<Trash>> trashes;

    static inline engine::PerWorld<engine::Ref<ItemsManager>> instance_;
};

}  // namespace MetaWorld
