/*
 * Holds the trees and trash that dogs can work on, in two lists of references that may go empty
 * when their objects go. Every add or remove also sweeps out the empty entries of its list, while
 * the searches just step over them. Awake publishes this registry both as the world's instance and
 * as the map service, and OnDestroy withdraws both together.
 */
#include "farm_actors/trees/items_manager.h"

#include <algorithm>

#include "farm_actors/trees/base_tree.h"
#include "farm_map/items/trash.h"

namespace MetaWorld {
namespace {

template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T& item) {
    // Sweeping here keeps the list from growing with targets that went without a Remove.
    std::erase_if(list, [](const engine::Ref<T>& ref) { return !ref; });
    if (std::find(list.begin(), list.end(), engine::Ref<T>(&item)) == list.end()) {
        list.emplace_back(&item);
    }
}

template <class T>
void RemoveFrom(std::vector<engine::Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const engine::Ref<T>& ref) { return !ref || ref.Get() == &item; });
}

template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> live;
    for (const engine::Ref<T>& ref : list) {
        if (T* item = ref.Get()) {
            live.push_back(item);
        }
    }
    return live;
}

}  // namespace

void ItemsManager::Awake() {
    *instance_ = this;
    Services::ItemsManager::Install(this);
}

void ItemsManager::OnDestroy() {
    // A newer registry may have taken over in its Awake; then the old one must leave both entries
    // alone, or it would unhook its successor.
    if (instance_->Get() == this) {
        *instance_ = nullptr;
        Services::ItemsManager::Install(nullptr);
    }
}

void ItemsManager::Add(BaseTree& tree) {
    AddOnce(items, tree);
}

void ItemsManager::Remove(BaseTree& tree) {
    RemoveFrom(items, tree);
}

void ItemsManager::Add(Trash& trash) {
    AddOnce(trashes, trash);
}

void ItemsManager::Remove(Trash& trash) {
    RemoveFrom(trashes, trash);
}

BaseTree* ItemsManager::FindTarget() const {
    for (const engine::Ref<BaseTree>& ref : items) {
        BaseTree* tree = ref.Get();
        // An object being destroyed can still be reached through its reference, hence the last
        // test. With a busy tree, one of type None and a free one in the list, the third is
        // returned.
        if (tree != nullptr && !tree->IsBusy() && tree->Type() != ObjectType::None && !tree->IsDestroying()) {
            return tree;
        }
    }
    return nullptr;
}

Trash* ItemsManager::FindTargetTrash() const {
    for (const engine::Ref<Trash>& ref : trashes) {
        Trash* trash = ref.Get();
        if (trash != nullptr && !trash->IsBusy() && trash->Level() > 1 && !trash->IsDestroying()) {
            return trash;
        }
    }
    return nullptr;
}

std::vector<BaseTree*> ItemsManager::Trees() const {
    return Live(items);
}

std::vector<Trash*> ItemsManager::Trashes() const {
    return Live(trashes);
}

}  // namespace MetaWorld
