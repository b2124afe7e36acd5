/*
 * Collects the draws of one pass and finds their drawing order as a list of indexes, leaving the
 * items where they are. Begin must come first, as it empties the list; SetRenderer then sets the
 * layer, order and source that later Add calls stamp on their commands, while AddSorted keeps the
 * command's own.
 */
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
    // The sequence is the item's own index, so no two items share one.
    items_.push_back({std::move(command), depth, static_cast<std::uint32_t>(items_.size())});
}

bool DrawList::Before(std::uint32_t a, std::uint32_t b) const {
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
}

// When `order` has as many entries as there are items, it must already hold each index once, as an
// earlier Sort leaves it.
void DrawList::Sort(std::vector<std::uint32_t>& order) const {
    // The sequence breaks every tie: there is one drawing order, and last frame's, when it still
    // holds, is it.
    if (order.size() == items_.size()) {
        // Mended by insertion while few items moved across others (a walker changing rows), within
        // a budget of moves; past it, sorted whole.
        size_t budget = order.size() + 64;
        bool mended = true;
        for (size_t i = 1; i < order.size() && mended; ++i) {
            const std::uint32_t moving = order[i];
            size_t j = i;
            while (j > 0 && Before(moving, order[j - 1])) {
                // The budget covers the whole pass, not each item: 100 items allow 164 shifts.
                if (budget == 0) {
                    mended = false;
                    break;
                }
                --budget;
                order[j] = order[j - 1];
                --j;
            }
            // Also reached when the budget runs out: `moving` fills the gap, so the full sort
            // still gets each index exactly once.
            order[j] = moving;
        }
        if (mended) {
            return;
        }
        std::sort(order.begin(), order.end(),
                  [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); });
        return;
    }
    order.resize(items_.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); });
}

}  // namespace engine
