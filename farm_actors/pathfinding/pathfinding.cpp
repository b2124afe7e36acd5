#include "farm_actors/pathfinding/pathfinding.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <tuple>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"

namespace Pathfinding::Scripts {
namespace {

using ::Scripts::Tiles::NodeBase;

// The number of the running search: a node's marks from an earlier search do not count.
engine::PerWorld<std::uint32_t> g_searches;

// One entry of the open list: the node with the F and H it had when pushed, and the order in which
// it was first opened. A node whose G dropped is pushed again with its first order, and the older
// entry is skipped when it comes up; so the choice is the one a scan of the open list in insertion
// order would make.
struct OpenEntry {
    float f;
    float h;
    std::uint32_t order;
    NodeBase* node;
};

struct Worse {
    bool operator()(const OpenEntry& a, const OpenEntry& b) const {
        return std::tie(a.f, a.h, a.order) > std::tie(b.f, b.h, b.order);
    }
};

}  // namespace

std::optional<std::vector<NodeBase*>> Pathfinding::FindPath(NodeBase& startNode, NodeBase& targetNode) {
    if (&startNode == &targetNode) {
        return std::vector<NodeBase*>{};
    }
    const std::uint32_t search = ++*g_searches;
    std::uint32_t opened = 0;
    std::priority_queue<OpenEntry, std::vector<OpenEntry>, Worse> open;

    startNode.g_ = 0.0f;
    startNode.h_ = startNode.GetDistance(targetNode);
    startNode.openedBy_ = search;
    startNode.openOrder_ = opened++;
    open.push({startNode.F(), startNode.h_, startNode.openOrder_, &startNode});

    while (!open.empty()) {
        const OpenEntry entry = open.top();
        open.pop();
        NodeBase* current = entry.node;
        if (current->closedBy_ == search || entry.f != current->F() || entry.h != current->h_) {
            continue;  // closed already, or an older entry of a node whose G has dropped since
        }
        current->closedBy_ = search;
        current->SetColor(ClosedColor);

        if (current == &targetNode) {
            std::vector<NodeBase*> path;
            for (NodeBase* node = current; node != &startNode; node = node->Connection()) {
                if (node == nullptr || static_cast<int>(path.size()) == MaxPathLength) {
                    engine::Log::Error("The path to the target is longer than " + std::to_string(MaxPathLength) +
                                       " cells; the search gives none");
                    return std::nullopt;
                }
                path.push_back(node);
            }
            startNode.SetColor(PathColor);
            for (NodeBase* node : path) {
                node->SetColor(PathColor);
            }
            return path;
        }

        for (const engine::Ref<NodeBase>& ref : current->Neighbors()) {
            NodeBase* neighbor = ref.Get();
            if (neighbor == nullptr || !neighbor->Walkable() || neighbor->closedBy_ == search) {
                continue;
            }
            const bool inOpen = neighbor->openedBy_ == search;
            const float cost = current->g_ + current->GetDistance(*neighbor);
            if (inOpen && cost >= neighbor->g_) {
                continue;
            }
            neighbor->SetConnection(current);
            neighbor->g_ = cost;
            if (!inOpen) {
                neighbor->h_ = neighbor->GetDistance(targetNode);
                neighbor->openedBy_ = search;
                neighbor->openOrder_ = opened++;
                neighbor->SetColor(OpenColor);
            }
            open.push({neighbor->F(), neighbor->h_, neighbor->openOrder_, neighbor});
        }
    }
    return std::nullopt;
}

}  // namespace Pathfinding::Scripts
