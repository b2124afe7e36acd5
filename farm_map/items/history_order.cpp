#include "farm_map/items/history_order.h"

#include <algorithm>
#include <numeric>
#include <typeinfo>

namespace MetaWorld {

HistoryOrder::HistoryOrder(SaveSystem::GameData::MetaList& list) : list_(list) {
    at_.reserve(list.size());
    for (std::uint32_t i = 0; i < list.size(); ++i) {
        SaveSystem::IObjectMetaData* any = list[i].get();
        if (any == nullptr) {
            continue;  // never any kind's record
        }
        if (typeid(*any) != typeid(SaveSystem::GridItemMetaData)) {
            return;  // a damaged save's: the items update the list themselves
        }
        const auto* record = static_cast<const SaveSystem::GridItemMetaData*>(any);
        if (record->objectData != nullptr &&
            !at_.emplace(SaveSystem::ObjectKind::Of(*record->objectData), i).second) {
            return;  // a kind twice
        }
    }
    lastMoved_.assign(list.size(), 0);
    open_ = true;
}

HistoryOrder::~HistoryOrder() {
    Finish();
}

bool HistoryOrder::Moved(const SaveSystem::ObjectData& kind, const SaveSystem::GridItemMetaData* record) {
    if (!open_) {
        return false;
    }
    const auto found = at_.find(SaveSystem::ObjectKind::Of(kind));
    if (found == at_.end() || list_[found->second].get() != record) {
        Finish();
        return false;
    }
    lastMoved_[found->second] = ++moves_;
    return true;
}

void HistoryOrder::Finish() {
    if (!open_) {
        return;
    }
    open_ = false;
    if (moves_ == 0) {
        return;
    }
    // The records never moved keep their order, then the moved ones by their last move: the order
    // that moving each to the end at once gives.
    std::vector<std::uint32_t> order(list_.size());
    std::iota(order.begin(), order.end(), 0U);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return lastMoved_[a] < lastMoved_[b]; });
    SaveSystem::GameData::MetaList ordered;
    ordered.reserve(list_.size());
    for (const std::uint32_t i : order) {
        ordered.push_back(std::move(list_[i]));
    }
    list_ = std::move(ordered);
}

}  // namespace MetaWorld
