#pragma once

#include "engine/core/per_world.h"

namespace MetaWorld {
class Trash;
}

namespace MetaWorld::Services {

// The farm's dogs as trash asks them for work. The farm actors implement it; the scene list installs
// it. Without one, level-2 trash waits for a dog that never comes.
class IDogsManager {
  public:
    virtual ~IDogsManager() = default;
    // Gives the trash to the first free dog, which marks it busy (Trash::SetBusy) and later calls
    // Trash::Cooldawn on arrival; nothing when no dog is free.
    virtual void SearchDog(Trash& trash) = 0;
};

// The registry of the dogs' targets.
class IItemsManager {
  public:
    virtual ~IItemsManager() = default;
    virtual void Add(Trash& trash) = 0;
    virtual void Remove(Trash& trash) = 0;
};

// The installed dog services, one of each per world; each stays the caller's, null removes it, and
// every call does nothing while none is installed.
class DogsManager {
  public:
    static void Install(IDogsManager* service) { *service_ = service; }
    static void SearchDog(Trash& trash) {
        if (IDogsManager* service = *service_) {
            service->SearchDog(trash);
        }
    }

  private:
    static inline engine::PerWorld<IDogsManager*> service_;
};

class ItemsManager {
  public:
    static void Install(IItemsManager* service) { *service_ = service; }
    static void Add(Trash& trash) {
        if (IItemsManager* service = *service_) {
            service->Add(trash);
        }
    }
    static void Remove(Trash& trash) {
        if (IItemsManager* service = *service_) {
            service->Remove(trash);
        }
    }

  private:
    static inline engine::PerWorld<IItemsManager*> service_;
};

}  // namespace MetaWorld::Services
