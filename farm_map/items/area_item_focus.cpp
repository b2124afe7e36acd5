/*
 * Shows the marker that belongs to one map item and moves the item's picture onto another item
 * while a merge is in prospect. Ordinary focus comes from a shared event that reaches all enabled
 * markers: the one whose item has the matching id shows itself and the others hide. Merge focus is
 * switched directly by ShowMergeFocus and HideMergeFocus and drives a routine in three stages:
 * towards the target, staying on it, and back to rest. Both kinds share the marker sprite, and the
 * flag mergeFocused_ tells them apart and ends the first two stages.
 */
#include "farm_map/items/area_item_focus.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/random.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "farm_map/items/grid_item.h"

namespace MetaWorld {

using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::Map2dDragNDrop;

namespace {

// Worked out once: every marker starts with copies.
const engine::AnimationCurve& DefaultEase() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return curve;
}

}  // namespace

AreaItemFocus::AreaItemFocus()
    : mergeAnimationInCurve_(DefaultEase()), mergeAnimationOutCurve_(DefaultEase()) {}

// The static is built on the first call, so subscribers do not depend on the initialisation order
// of other source files.
engine::Event<Map2dDragNDrop&>& AreaItemFocus::focused() {
    static engine::PerWorld<engine::Event<Map2dDragNDrop&>> event("Focused");
    return *event;
}

engine::Event<Map2dDragNDrop&>& AreaItemFocus::focusLoss() {
    static engine::PerWorld<engine::Event<Map2dDragNDrop&>> event("FocusLoss");
    return *event;
}

engine::Event<Map2dDragNDrop&>& AreaItemFocus::focusedByTap() {
    static engine::PerWorld<engine::Event<Map2dDragNDrop&>> event("FocusedByTap");
    return *event;
}

void AreaItemFocus::SetMergeAnimationCurves(engine::AnimationCurve in, engine::AnimationCurve out) {
    mergeAnimationInCurve_ = std::move(in);
    mergeAnimationOutCurve_ = std::move(out);
}

void AreaItemFocus::SetParts(engine::SpriteRenderer* marker, AreaItemDragNDrop* itemDragNDrop) {
    // Remembers that parts were handed over, even if they are null, so that a later Awake does not
    // replace them with components it looks up.
    partsGiven_ = true;
    focusSpriteRenderer_ = marker;
    itemDragNDrop_ = itemDragNDrop;
}

void AreaItemFocus::Awake() {
    if (!partsGiven_) {
        focusSpriteRenderer_ = GetComponent<engine::SpriteRenderer>();
        itemDragNDrop_ = GetComponentInParent<AreaItemDragNDrop>(true);
    }
}

void AreaItemFocus::Start() {
    // Only the sprite is switched off. Going through SetFocusVisible could report a loss of focus
    // that never took place.
    SetFocusSpriteVisible(false);
    if (const engine::Transform* picture = Picture()) {
        // MergeOut returns the picture to this local position, so it has to be at rest when Start
        // runs.
        itemRendererDefaultPosition_ = picture->localPosition();
    }
}

void AreaItemFocus::OnEnable() {
    // The handler captures this object, so the subscription must not outlive it. OnDisable drops
    // it, and a disabled marker does not follow focus changes.
    onFocus_ = Map2dDragNDrop::Focus().Subscribe([this](Map2dDragNDrop& dragNDrop) { OnFocus(dragNDrop); });
}

void AreaItemFocus::OnDisable() {
    onFocus_.Reset();
}

void AreaItemFocus::OnFocus(Map2dDragNDrop& dragNDrop) {
    const AreaItemDragNDrop* own = itemDragNDrop_.Get();
    // Focus on any other item hides this marker, which is how the previously focused item loses
    // its focus without a separate call.
    SetFocusVisible(own != nullptr && dragNDrop.Id() == own->Id());
}

void AreaItemFocus::SetFocusVisible(bool visible) {
    // Merge focus shows the sprite without touching focusVisibility_, so the two may disagree.
    // Setting the field to the opposite value forces the full change below: after a merge focus, a
    // call with false hides the sprite and reports the loss, though the field was already false.
    if (mergeFocused_) {
        mergeFocused_ = false;
        focusVisibility_ = !visible;
    }
    // Repeating the present state raises no events.
    if (visible == focusVisibility_) {
        return;
    }
    AreaItemDragNDrop* own = itemDragNDrop_.Get();
    // The events are raised before the field and the sprite change, so handlers still meet the old
    // state. The map item is told last, after both are updated.
    if (visible) {
        if (own != nullptr) {
            focused().Raise(*own);
        }
        onFocusActive_.Raise();
    } else {
        if (own != nullptr) {
            focusLoss().Raise(*own);
        }
        onFocusLoss_.Raise();
    }
    focusVisibility_ = visible;
    SetFocusSpriteVisible(visible);
    if (own != nullptr) {
        if (GridItem* item = own->GridItem()) {
            item->OnFocusChanged(visible);
        }
    }
}

void AreaItemFocus::SetFocusSpriteVisible(bool visible) {
    if (engine::SpriteRenderer* renderer = focusSpriteRenderer_.Get()) {
        renderer->SetEnabled(visible);
    }
}

void AreaItemFocus::FocusRendererSortingOrder(int value) {
    if (engine::SpriteRenderer* renderer = focusSpriteRenderer_.Get()) {
        renderer->SetSortingOrder(value);
    }
}

int AreaItemFocus::FocusSortingOrder() const {
    const engine::SpriteRenderer* renderer = focusSpriteRenderer_.Get();
    return renderer == nullptr ? 0 : renderer->sortingOrder();
}

void AreaItemFocus::ShowMergeFocus(AreaItemDragNDrop& targetDragNDrop) {
    // Set before the routine starts, because MergeIn and MergeHold stop when they find it false.
    mergeFocused_ = true;
    // Only one animation runs at a time, and while it runs the target stays the one it began with.
    // If the item is its own target, it gets the marker but no movement.
    if (!isMergeAnimation_ && &targetDragNDrop != itemDragNDrop_.Get()) {
        targetFocusDragNDrop_ = &targetDragNDrop;
        (void)StartRoutine(MergeAnimationRoutine());
    }
    SetFocusSpriteVisible(true);
}

void AreaItemFocus::HideMergeFocus() {
    // The routine is not stopped here. It sees the cleared flag at its next step and goes on to
    // MergeOut, which brings the picture back.
    mergeFocused_ = false;
    SetFocusSpriteVisible(false);
}

engine::Transform* AreaItemFocus::Picture() const {
    const AreaItemDragNDrop* own = itemDragNDrop_.Get();
    const GridItem* item = own == nullptr ? nullptr : own->GridItem();
    return item == nullptr ? nullptr : item->RendererTransform();
}

engine::Transform* AreaItemFocus::TargetPicture() const {
    const AreaItemDragNDrop* target = targetFocusDragNDrop_.Get();
    const GridItem* item = target == nullptr ? nullptr : target->GridItem();
    return item == nullptr ? nullptr : item->RendererTransform();
}

engine::Routine AreaItemFocus::MergeAnimationRoutine() {
    // Leaves before isMergeAnimation_ is set; otherwise the flag would stay on and block later
    // animations.
    if (!targetFocusDragNDrop_) {
        co_return;
    }
    isMergeAnimation_ = true;
    // The random wait of up to 0.2 seconds keeps several markers started together from moving in
    // step.
    co_await engine::WaitSeconds(engine::Random::Range(0.0f, 0.2f));
    // Each stage returns normally when it is cut short, so MergeOut gets its turn and the flag is
    // cleared even if the focus ended during the wait.
    co_await MergeIn();
    co_await MergeHold();
    co_await MergeOut();
    isMergeAnimation_ = false;
}

engine::Routine AreaItemFocus::MergeIn() {
    engine::Transform* picture = Picture();
    if (picture == nullptr) {
        co_return;
    }
    const engine::Vector2 start(picture->position());
    // The progress made in one fixed step. With 0.25 the curve is read at 0, 0.25, 0.5 and 0.75;
    // the value 1 is not reached, and MergeHold puts the picture exactly on the target.
    const float step = mergeAnimationInSpeed_ * engine::Time::fixedDeltaTime();
    for (float i = 0.0f; i < 1.0f; i += step) {
        // Read anew at every step: either item may go while the routine waits.
        picture = Picture();
        const engine::Transform* target = TargetPicture();
        if (!mergeFocused_ || picture == nullptr || target == nullptr) {
            co_return;
        }
        // The start stays fixed while the end is read anew, so the picture follows a target that
        // moves.
        const engine::Vector2 end(target->position());
        const engine::Vector2 at =
            start + (end - start) * std::clamp(mergeAnimationInCurve_.Evaluate(i), 0.0f, 1.0f);
        picture->SetPosition({at.x, at.y, 0.0f});
        co_await engine::WaitFixedStep();
    }
}

engine::Routine AreaItemFocus::MergeHold() {
    // Runs until the merge focus is taken away or one of the two items is gone, setting the
    // picture onto the target again at each fixed step.
    for (;;) {
        engine::Transform* picture = Picture();
        const engine::Transform* target = TargetPicture();
        if (!mergeFocused_ || picture == nullptr || target == nullptr) {
            co_return;
        }
        picture->SetPosition(target->position());
        co_await engine::WaitFixedStep();
    }
}

engine::Routine AreaItemFocus::MergeOut() {
    engine::Transform* picture = Picture();
    if (picture == nullptr) {
        co_return;
    }
    // The way back uses local positions, because the rest position was stored relative to the
    // parent. The picture therefore ends in the right place even if the item has moved meanwhile.
    const engine::Vector2 start(picture->localPosition());
    const engine::Vector2 end(itemRendererDefaultPosition_);
    const float step = mergeAnimationOutSpeed_ * engine::Time::fixedDeltaTime();
    // The merge flag is not tested here: once the return has begun it runs to the end, even if
    // merge focus is shown again. The speed must be above zero for the loop to finish.
    for (float i = 0.0f; i < 1.0f; i += step) {
        picture = Picture();
        if (picture == nullptr) {
            co_return;
        }
        const engine::Vector2 at =
            start + (end - start) * std::clamp(mergeAnimationOutCurve_.Evaluate(i), 0.0f, 1.0f);
        picture->SetLocalPosition({at.x, at.y, 0.0f});
        co_await engine::WaitFixedStep();
    }
    // The curve's last step lies a little short of the rest: land exactly.
    if ((picture = Picture()) != nullptr) {
        picture->SetLocalPosition(itemRendererDefaultPosition_);
    }
}

}  // namespace MetaWorld
