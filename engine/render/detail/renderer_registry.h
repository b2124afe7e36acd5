#pragma once

#include <vector>

namespace engine {
class Renderer;
}

namespace engine::detail {

// Every renderer alive, in creation order; they leave it when destroyed.
class RendererRegistry {
  public:
    static void Add(Renderer* renderer) { All().push_back(renderer); }
    static void Remove(Renderer* renderer) { std::erase(All(), renderer); }
    [[nodiscard]] static std::vector<Renderer*>& All() {
        static std::vector<Renderer*> renderers;
        return renderers;
    }
};

}  // namespace engine::detail
