#pragma once

#include <cstddef>
#include <cstdint>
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
        ++Get().serial;
    }
    static void Remove(Renderer* renderer) {
        std::vector<Renderer*>& list = List();
        const size_t index = renderer->registryIndex_;
        if (index < list.size() && list[index] == renderer) {
            list[index] = nullptr;
            HasHoles() = true;
        }
        ++Get().serial;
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

    // Grows with every addition and removal.
    [[nodiscard]] static std::uint64_t Serial() { return Get().serial; }

  private:
    struct Entries {
        std::vector<Renderer*> renderers;
        bool hasHoles = false;  // null places left by removals
        std::uint64_t serial = 0;
    };
    static Entries& Get() {
        static Entries entries;
        return entries;
    }
    static std::vector<Renderer*>& List() { return Get().renderers; }
    static bool& HasHoles() { return Get().hasHoles; }
};

}  // namespace engine::detail
