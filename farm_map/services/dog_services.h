#pragma once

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

// The installed dog services; each stays the caller's, null removes it, and every call does nothing
// while none is installed.
class DogsManager {
  public:
    static void Install(IDogsManager* service) { service_ = service; }
    static void SearchDog(Trash& trash) {
        if (service_ != nullptr) {
            service_->SearchDog(trash);
        }
    }

  private:
    static inline IDogsManager* service_ = nullptr;
};

class ItemsManager {
  public:
    static void Install(IItemsManager* service) { service_ = service; }
    static void Add(Trash& trash) {
        if (service_ != nullptr) {
            service_->Add(trash);
        }
    }
    static void Remove(Trash& trash) {
        if (service_ != nullptr) {
            service_->Remove(trash);
        }
    }

  private:
    static inline IItemsManager* service_ = nullptr;
};

}  // namespace MetaWorld::Services
