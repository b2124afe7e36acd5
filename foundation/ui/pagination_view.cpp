/*
 * Turns horizontal drags into page changes. Awake builds the sorted page list and the first focus;
 * OnDrag measures each movement and calls Swipe, which changes the focus at once and starts slide
 * routines that bring the pages' places and scales into line over the next frames. EndSwipe,
 * invoked after SwipeDelay, hides the side pages again if needed and lowers _isSwiping, the flag
 * that keeps a second swipe out until then.
 */
#include "foundation/ui/pagination_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "engine/ui/pointer_event_data.h"

namespace Zeth {
namespace {

// Pages with a rectangle move by anchored position; others move in local space and keep their
// depth.
void SetPlace(GroupElement& page, engine::Vector2 position) {
    if (engine::RectTransform* rect = page.GetRectTransform()) {
        rect->SetAnchoredPosition(position);
    } else {
        page.transform().SetLocalPosition({position.x, position.y, page.transform().localPosition().z});
    }
}

}  // namespace

void PaginationView::Awake() {
    _collider2D = GetComponent<engine::Collider2D>();
    for (const engine::Ref<GroupElement>& element : _elements) {
        if (element && element->IsActive()) {
            pages_.push_back(element);
        }
    }
    // The stable sort lets pages with equal indices keep their order in _elements.
    std::stable_sort(pages_.begin(), pages_.end(),
                     [](const engine::Ref<GroupElement>& a, const engine::Ref<GroupElement>& b) {
                         return a->SortingIndex() < b->SortingIndex();
                     });
    // Everything is hidden first, because pages beyond the three in focus are not placed here.
    for (const engine::Ref<GroupElement>& page : pages_) {
        page->SetIsVisible(false);
    }
    if (pages_.empty()) {
        engine::Log::Error("PaginationView[" + gameObject().name() + "] haven't elements!");
        return;
    }
    const int count = static_cast<int>(pages_.size());
    _focus.index = 0;
    _focus.current = pages_[0];
    // Four pages give current 0, right 1 and left 3. With two, the last page is also page 1, so
    // the left side stays empty rather than holding the same page twice.
    _focus.right = count >= 2 ? pages_[1] : nullptr;
    _focus.left = count >= 3 ? pages_.back() : nullptr;

    // A width of 500 and an offset of 12 put the side pages at x = 512 and x = -512.
    _rightPosition = {_pageWidth + _pageOffset, 0.0f};
    _leftPosition = {-_rightPosition.x, 0.0f};
    _centerPosition = {0.0f, 0.0f};
    _focus.current->transform().SetLocalScale(_currentPageSize);
    SetPlace(*_focus.current, _centerPosition);
    for (const auto& [side, at] :
         {std::pair{_focus.right, _rightPosition}, std::pair{_focus.left, _leftPosition}}) {
        if (GroupElement* page = side.Get()) {
            page->transform().SetLocalScale(_hiddenPageSize);
            SetPlace(*page, at);
        }
    }
    for (const engine::Ref<GroupElement>& page : {_focus.current, _focus.left, _focus.right}) {
        if (page) {
            page->SetIsVisible(!_visibleOnlyCurrent || page == _focus.current);
        }
    }
}

// Needs the collider found in Awake. Without a rectangle, or with a collider that is not a box,
// the collider keeps its size.
void PaginationView::Start() {
    engine::RectTransform* rect = _resizeBoxColliderToRect.Get();
    auto* box = dynamic_cast<engine::BoxCollider2D*>(_collider2D.Get());
    if (rect == nullptr || box == nullptr) {
        return;
    }
    const engine::Rect area = rect->rect();
    box->SetSize({area.width, area.height});
    // The box covers the rectangle: its centre relative to the pivot.
    box->SetOffset({(0.5f - rect->pivot().x) * area.width, (0.5f - rect->pivot().y) * area.height});
}

// Swiping right steps back in the list, left steps forward. At an end without infinite scroll the
// current index comes back, which Swipe takes as a refusal: of three pages at index 0, a right
// swipe gives 2 with infinite scroll and 0 without.
int PaginationView::NextIndex(bool directionRight) const {
    const int last = static_cast<int>(pages_.size()) - 1;
    if (directionRight) {
        const int next = _focus.index - 1;
        return next < 0 ? (_infinityScroll ? last : 0) : next;
    }
    const int next = _focus.index + 1;
    return next > last ? (_infinityScroll ? 0 : _focus.index) : next;
}

// Wraps any index into the list, negative ones too, since % keeps the sign in C++: -1 of 3 pages
// becomes -1, then 2. The list must not be empty, which Swipe checks first; the result is null for
// a destroyed page.
GroupElement* PaginationView::At(int index) const {
    const int count = static_cast<int>(pages_.size());
    return pages_[static_cast<size_t>(((index % count) + count) % count)].Get();
}

bool PaginationView::Swipe(bool directionRight) {
    // A swipe runs to its end first: two at once would move the same pages both ways.
    if (_isSwiping || pages_.empty()) {
        return false;
    }
    // Raised before FocusChanged, so a listener that calls Swipe from the event gets false. The
    // refusal below has to lower it again, as no EndSwipe is scheduled there.
    _isSwiping = true;
    const int next = NextIndex(directionRight);
    GroupElement* incoming = At(next);
    if (next == _focus.index || incoming == nullptr || !_focus.current) {
        _isSwiping = false;
        return false;
    }
    const int count = static_cast<int>(pages_.size());
    const engine::Vector2 away = directionRight ? _rightPosition : _leftPosition;  // where the current goes
    const engine::Vector2 from = directionRight ? _leftPosition : _rightPosition;  // where the new one enters
    GroupElement* far = (directionRight ? _focus.right : _focus.left).Get();
    GroupElement* outgoing = _focus.current.Get();

    // The neighbour on the side the current page moves to is pushed a third further out, from 512
    // to about 683. With two pages it can be the incoming page itself, which must only slide in.
    if (far != nullptr && far != incoming && far != outgoing) {
        Slide(far, away, away * (4.0f / 3.0f), _hiddenPageSize);
    }
    Slide(outgoing, _centerPosition, away, _hiddenPageSize);
    // With two pages the other one may sit on the far side: it enters from the near side all the same.
    Slide(incoming, from, _centerPosition, _currentPageSize);

    // The focus changes before any page has moved, so listeners of FocusChanged already read the
    // new index and neighbours while the slides are still under way.
    _focus.index = next;
    _focus.current = incoming;
    // Side pages wrap around the list. With two pages the other one stays where it went, on one side.
    GroupElement* newNear = nullptr;
    if (count >= 3) {
        newNear = At(directionRight ? next - 1 : next + 1);
        (directionRight ? _focus.right : _focus.left) = outgoing;
        (directionRight ? _focus.left : _focus.right) = newNear;
    } else {
        (directionRight ? _focus.right : _focus.left) = outgoing;
        (directionRight ? _focus.left : _focus.right) = nullptr;
    }
    focusChanged_.Raise(*incoming);

    // Side pages are shown for the movement even when only the current one may stay visible;
    // EndSwipe hides them afterwards.
    for (const engine::Ref<GroupElement>& page : {_focus.current, _focus.left, _focus.right}) {
        if (page) {
            page->SetIsVisible(true);
        }
    }
    // With exactly three pages this is the page just pushed out on the far side. Its new slide
    // replaces that one before it has moved the page, so it enters from the other side.
    if (newNear != nullptr) {
        Slide(newNear, from * (4.0f / 3.0f), from, _hiddenPageSize);
    }
    Invoke([this] { EndSwipe(); }, SwipeDelay, engine::TimeMode::Game);
    return true;
}

void PaginationView::EndSwipe() {
    if (_visibleOnlyCurrent) {
        for (const engine::Ref<GroupElement>& page : {_focus.left, _focus.right}) {
            if (page && page != _focus.current) {
                page->SetIsVisible(false);
            }
        }
    }
    _isSwiping = false;
}

void PaginationView::Slide(GroupElement* page, engine::Vector2 from, engine::Vector2 to,
                           engine::Vector3 targetScale) {
    const engine::Ref<GroupElement> ref(page);
    auto running =
        std::find_if(slides_.begin(), slides_.end(), [&](const auto& slide) { return slide.first == ref; });
    // Without the stop, two routines would write the same page's position and scale in each frame.
    if (running != slides_.end()) {
        StopRoutine(running->second);
        slides_.erase(running);
    }
    // Finished slides and those of destroyed pages are dropped here, so the list does not grow
    // with every swipe.
    std::erase_if(slides_,
                  [this](const auto& slide) { return !slide.first || !IsRoutineRunning(slide.second); });
    const engine::RoutineHandle handle = StartRoutine(SlideRoutine(ref, from, to, targetScale));
    if (IsRoutineRunning(handle)) {
        slides_.emplace_back(ref, handle);
    }
}

// The position starts at the given point, but the scale starts from whatever the page has now, so
// a slide that replaces another one continues its scale without a jump.
engine::Routine PaginationView::SlideRoutine(engine::Ref<GroupElement> page, engine::Vector2 from,
                                             engine::Vector2 to, engine::Vector3 targetScale) {
    const engine::Vector3 startScale = page ? page->transform().localScale() : engine::Vector3::one();
    float t = 0.0f;
    while (t <= 1.0f) {
        co_await engine::WaitEndOfFrame();
        // The page is looked up again after every wait, since it may be destroyed between frames.
        GroupElement* live = page.Get();
        if (live == nullptr) {
            co_return;
        }
        const float k = std::clamp(t, 0.0f, 1.0f);
        SetPlace(*live, from + (to - from) * k);
        live->transform().SetLocalScale(startScale + (targetScale - startScale) * k);
        t += _moveSpeed * engine::Time::deltaTime();
    }
    // The loop places the page before it advances t, so the last step usually falls short: with
    // steps of 0.3 it stops at 0.9. The exact end is set here.
    if (GroupElement* live = page.Get()) {
        SetPlace(*live, to);
        live->transform().SetLocalScale(targetScale);
    }
}

void PaginationView::OnPointerDown(engine::PointerEventData& data) {
    _lastPosition = data.position;
    swiping_.Raise(true);
}

void PaginationView::OnPointerUp(engine::PointerEventData& /*data*/) {
    swiping_.Raise(false);
}

void PaginationView::OnInitializePotentialDrag(engine::PointerEventData& data) {
    // Every movement counts: the swipe has its own threshold.
    data.useDragThreshold = false;
}

// Compares with the previous event, not with the press, so a slow drag does not add up to a swipe.
// At a sensitivity of 25, a step of 30 across and 10 along swipes right; 30 across and 25 along
// does nothing.
void PaginationView::OnDrag(engine::PointerEventData& data) {
    const engine::Vector2 moved = data.position - _lastPosition;
    if (!_isSwiping && std::abs(moved.x) > _sensitivity && std::abs(moved.y) < _sensitivity) {
        (void)Swipe(moved.x > 0.0f);
    }
    // Updated during a running swipe too, so that movement is not counted towards the next one.
    _lastPosition = data.position;
}

}  // namespace Zeth
