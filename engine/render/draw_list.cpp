#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

void DrawList::Begin(const Camera* camera) {
    camera_ = camera;
    items_.clear();
}

void DrawList::SetRenderer(ObjectId source, int sortingLayer, int sortingOrder) {
    source_ = source;
    sortingLayer_ = sortingLayer;
    sortingOrder_ = sortingOrder;
}

void DrawList::Add(DrawCommand command, float depth) {
    command.source = source_;
    command.sortingLayer = sortingLayer_;
    command.sortingOrder = sortingOrder_;
    AddSorted(std::move(command), depth);
}

void DrawList::AddSorted(DrawCommand command, float depth) {
    items_.push_back({std::move(command), depth, static_cast<std::uint32_t>(items_.size())});
}

const std::vector<std::uint32_t>& DrawList::Sorted() {
    order_.resize(items_.size());
    for (std::uint32_t i = 0; i < order_.size(); ++i) {
        order_[i] = i;
    }
    std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Item& x = items_[a];
        const Item& y = items_[b];
        if (x.command.sortingLayer != y.command.sortingLayer) {
            return x.command.sortingLayer < y.command.sortingLayer;
        }
        if (x.command.sortingOrder != y.command.sortingOrder) {
            return x.command.sortingOrder < y.command.sortingOrder;
        }
        if (x.depth != y.depth) {
            return x.depth > y.depth;
        }
        return x.sequence < y.sequence;
    });
    return order_;
}

}  // namespace engine
