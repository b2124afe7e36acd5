#pragma once

#include <cstdint>
#include <vector>

#include "farm_map/save/game_data.h"
#include "farm_map/save/grid_item_meta_data.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// The order of the game's list of history records while every item of the map is saved. Each
// item's save moves its kind's record to the list's end (the file keeps the list in that order):
// the moves are noted and the list is put in that order once, when the save of the items is over.
//
// Noted only while the list holds each kind once (as the game keeps it); an item whose record is
// not the list's one of its kind, or a list that holds a kind twice, updates the list itself after
// the moves noted so far are made, as before.
class HistoryOrder {
  public:
    explicit HistoryOrder(SaveSystem::GameData::MetaList& list);
    ~HistoryOrder();
    HistoryOrder(const HistoryOrder&) = delete;
    HistoryOrder& operator=(const HistoryOrder&) = delete;

    // Notes that the record of the item of this kind moves to the list's end. False when it cannot
    // be noted: the item must then update the list itself (the moves noted are made, and no more
    // are noted).
    bool Moved(const SaveSystem::ObjectData& kind, const SaveSystem::GridItemMetaData* record);

  private:
    // Makes the moves noted; none are noted after.
    void Finish();

    SaveSystem::GameData::MetaList& list_;
    SaveSystem::ObjectKindMap<std::uint32_t> at_;  // a kind's place in the list
    std::vector<std::uint32_t> lastMoved_;         // per place: 0, or when it last moved
    std::uint32_t moves_ = 0;
    bool open_ = false;
};

}  // namespace MetaWorld
