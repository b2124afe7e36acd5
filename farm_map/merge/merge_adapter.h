#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "farm_map/fwd.h"
#include "farm_map/merge/merge_data.h"
#include "farm_map/merge/merge_info.h"

namespace MetaWorld::MergeSystem {

// The merge controller of the farm: turns a drag over equal items into a merge.
//
// It follows the focused (touched) map item. While that item is dragged it checks, at most every
// UpdateDelay seconds of game time, whether the item lies over a group of items equal to it (kind,
// sort and level) large enough for the item's merge rule, and shows the merge preview on the group.
// On release, before the grid places the item, it replaces the group of the last check with the
// results at the cell under the drop point: the next level (or the template's extras), the contents
// of trash below level 3 and of thistles, or the animals of a merged basket; CountToSpawn tells how
// many, and how many items go back at the old level.
//
// A merge is all or nothing: when its results and leftovers do not all fit (the group's cells count
// as free) nothing is destroyed, no merge event is raised, the map-is-occupied tip shows and the item
// is placed as after any release.
class MergeAdapter final : public engine::Component {
  public:
    static constexpr float UpdateDelay = 0.06f;  // s, game time, between two group checks

    // For a group of `merge` items: the results (one per three items, rounded: 0 below three, one
    // for three or four, two for five to seven, three for eight to ten...) and the items given back
    // at the old level (one for 4, 7, 10..., else none).
    [[nodiscard]] static std::pair<int, int> CountToSpawn(int merge);
    // A merge made outside the map (the animal catalogue): raises OnMerge with it.
    static void OutsideMerge(const MergeInfo& info);

    // The focus event of a map item's marker: follows that item's drags and releases from now on.
    void OnFocused(Map2DragNDrop::Map2dDragNDrop& dragNDrop);

    // --- State
    // The previewed group, the dragged item included; empty without a preview.
    [[nodiscard]] std::vector<Map2DragNDrop::AreaItemDragNDrop*> MergeGroup() const;
    [[nodiscard]] bool IsMergeFocus() const { return _isMergeFocus; }

    // --- Events; the argument lives for the raise only.
    // A merge that will happen, once its results are known to fit, before any item is destroyed.
    [[nodiscard]] static engine::EventView<const MergeInfo&> OnBeforeMerge() {
        return onBeforeMerge().View();
    }
    // After a merge: every result and leftover stands on the map.
    [[nodiscard]] static engine::EventView<const MergeInfo&> OnMerge() { return onMerge().View(); }

  private:
    void OnEnable() override;
    void OnDisable() override;

    static engine::Event<const MergeInfo&>& onBeforeMerge();
    static engine::Event<const MergeInfo&>& onMerge();

    // The farm it merges on, through the map's front door; null without a farm.
    [[nodiscard]] static Services::IMapFacade* Map();
    [[nodiscard]] const MergeableData* RuleOf(const Map2DragNDrop::AreaItemDragNDrop& dragNDrop) const;
    void DragCheck();
    void OnRelease();
    void ClearMergeData();
    // False when the merge was refused (no room, no results, a trash without contents).
    bool MergeItems(const std::vector<Map2DragNDrop::AreaItemDragNDrop*>& items, const MergeableData& rule);

    // Run time.
    std::vector<engine::Ref<Map2DragNDrop::AreaItemDragNDrop>> _mergeDragNDrops;
    engine::Ref<Map2DragNDrop::AreaItemDragNDrop> _focusDragNDrop;
    bool _isMergeFocus = false;
    float _updateDelay = 0.0f;  // s until the next group check; carries over between items

    engine::Subscription onFocused_;
    engine::Subscription onDrag_;
    engine::Subscription onAlfaRelease_;
};

}  // namespace MetaWorld::MergeSystem
