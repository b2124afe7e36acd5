#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine_handle.h"
#include "farm_map/drag/area_item_drag_n_drop.h"

namespace MetaWorld {

// The focus marker of a map item: a sprite under the item that shows which item was touched last,
// and the merge preview, in which the item's picture slides onto the dragged item's picture, holds
// there and slides back when the preview ends.
//
// Every marker follows the draggables' Focus event: it shows itself when its own item is the one
// touched and hides otherwise, raising Focused or FocusLoss on a change. It stays shown after the
// finger lifts, until another item is touched.
//
// Preview, on fixed steps: a random wait of 0 to 0.2 s (game time); in, 1 / mergeAnimationInSpeed s
// while the preview is on; hold while it is on; out, 1 / mergeAnimationOutSpeed s, whatever it is.
// A new preview animation starts only after the previous one has gone back.
class AreaItemFocus final : public engine::Component {
  public:
    AreaItemFocus();

    // --- Template data
    void SetMergeAnimationSpeeds(float in, float out) {
        mergeAnimationInSpeed_ = in;
        mergeAnimationOutSpeed_ = out;
    }
    void SetMergeAnimationCurves(engine::AnimationCurve in, engine::AnimationCurve out);
    // Its marker and its item's draggable, given by the template that made them (the same ones
    // waking would find), so that waking searches for neither.
    void SetParts(engine::SpriteRenderer* marker, Map2DragNDrop::AreaItemDragNDrop* itemDragNDrop);

    // --- Focus
    // The draggables' Focus: shown when it is this marker's item.
    void OnFocus(Map2DragNDrop::Map2dDragNDrop& dragNDrop);
    // Shows or hides the marker as the focus, raising the events on a change. A marker in a merge
    // preview always changes (and so raises) once.
    void SetFocusVisible(bool visible);
    // The marker's renderer only: no event, the focus state unchanged.
    void SetFocusSpriteVisible(bool visible);
    [[nodiscard]] bool FocusVisibility() const { return focusVisibility_; }
    // The stored state only.
    void SetFocusVisibility(bool value) { focusVisibility_ = value; }
    void FocusRendererSortingOrder(int value);
    [[nodiscard]] int FocusSortingOrder() const;

    // --- Merge preview (the merge controller calls these for every item of the group)
    // The marker shows; the picture slides toward the target's unless an animation runs or the target
    // is this marker's own item.
    void ShowMergeFocus(Map2DragNDrop::AreaItemDragNDrop& targetDragNDrop);
    void HideMergeFocus();
    [[nodiscard]] bool MergeFocused() const { return mergeFocused_; }
    [[nodiscard]] bool IsMergeAnimation() const { return isMergeAnimation_; }

    // --- Events: the marker's own draggable
    // A marker became visible through SetFocusVisible, before onFocusActive.
    [[nodiscard]] static engine::EventView<Map2DragNDrop::Map2dDragNDrop&> Focused() {
        return focused().View();
    }
    // A marker became hidden through SetFocusVisible, before onFocusLoss.
    [[nodiscard]] static engine::EventView<Map2DragNDrop::Map2dDragNDrop&> FocusLoss() {
        return focusLoss().View();
    }
    // Kept for listeners; nothing raises it.
    [[nodiscard]] static engine::EventView<Map2DragNDrop::Map2dDragNDrop&> FocusedByTap() {
        return focusedByTap().View();
    }
    // Bound by the template: the marker showed, or hid.
    [[nodiscard]] engine::EventView<> OnFocusActive() { return onFocusActive_.View(); }
    [[nodiscard]] engine::EventView<> OnFocusLoss() { return onFocusLoss_.View(); }

  private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static engine::Event<Map2DragNDrop::Map2dDragNDrop&>& focused();
    static engine::Event<Map2DragNDrop::Map2dDragNDrop&>& focusLoss();
    static engine::Event<Map2DragNDrop::Map2dDragNDrop&>& focusedByTap();

    [[nodiscard]] engine::Transform* Picture() const;
    [[nodiscard]] engine::Transform* TargetPicture() const;
    engine::Routine MergeAnimationRoutine();
    engine::Routine MergeIn();
    engine::Routine MergeHold();
    engine::Routine MergeOut();

    // Template data.
    float mergeAnimationInSpeed_ = 1.4f;             // curve units per second of fixed steps; default 1.4
    float mergeAnimationOutSpeed_ = 2.4f;            // the same for the way back; default 2.4
    engine::AnimationCurve mergeAnimationInCurve_;   // ease in and out (0,0)-(1,1) by default
    engine::AnimationCurve mergeAnimationOutCurve_;  // the same

    // Found when the marker wakes, unless the template gave them.
    bool partsGiven_ = false;
    engine::Ref<engine::SpriteRenderer> focusSpriteRenderer_;
    engine::Ref<Map2DragNDrop::AreaItemDragNDrop> itemDragNDrop_;

    // Run time.
    engine::Vector3 itemRendererDefaultPosition_;  // local position of the item's picture at start
    bool isMergeAnimation_ = false;
    bool mergeFocused_ = false;
    bool focusVisibility_ = false;
    engine::Ref<Map2DragNDrop::AreaItemDragNDrop> targetFocusDragNDrop_;

    engine::Subscription onFocus_;
    engine::Event<> onFocusActive_{"onFocusActive"};
    engine::Event<> onFocusLoss_{"onFocusLoss"};
};

}  // namespace MetaWorld
