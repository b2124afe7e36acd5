#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/renderer.h"

namespace engine::detail {

// Every renderer alive, in creation order; they leave it when destroyed, in constant time (the
// place is closed at the next walk).
class RendererRegistry {
  public:
    static void Add(Renderer* renderer) {
        renderer->registryIndex_ = List().size();
        List().push_back(renderer);
    }
    static void Remove(Renderer* renderer) {
        std::vector<Renderer*>& list = List();
        const size_t index = renderer->registryIndex_;
        if (index < list.size() && list[index] == renderer) {
            list[index] = nullptr;
            HasHoles() = true;
        }
    }
    [[nodiscard]] static std::vector<Renderer*>& All() {
        std::vector<Renderer*>& list = List();
        if (HasHoles()) {
            std::erase(list, nullptr);
            for (size_t i = 0; i < list.size(); ++i) {
                list[i]->registryIndex_ = i;
            }
            HasHoles() = false;
        }
        return list;
    }

  private:
    struct Entries {
        std::vector<Renderer*> renderers;
        bool hasHoles = false;  // null places left by removals
    };
    static Entries& Get() {
        static Entries entries;
        return entries;
    }
    static std::vector<Renderer*>& List() { return Get().renderers; }
    static bool& HasHoles() { return Get().hasHoles; }
};

}  // namespace engine::detail
