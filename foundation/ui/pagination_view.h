#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/group_element.h"

namespace Zeth {

// The pages in view: the current one in the middle and its neighbours at the sides.
struct PaginationFocus {
    int index = 0;
    engine::Ref<GroupElement> current;
    engine::Ref<GroupElement> left;
    engine::Ref<GroupElement> right;
};

// A carousel of pages changed by a horizontal swipe: the current page in the middle, its
// neighbours shrunk at the sides. A swipe towards the right brings in the left page (the one
// before in the list); towards the left, the right page. Pointer input comes through the interface
// (put a raycast-target graphic on its object).
class PaginationView final : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::InitializePotentialDragHandler,
                             public engine::DragHandler {
  public:
    static constexpr float SwipeDelay = 0.8f;  // s, game time, until the next swipe may start

    // --- Paging
    // Starts a swipe; false when one runs or the focus cannot move that way.
    bool Swipe(bool directionRight);
    [[nodiscard]] const PaginationFocus& Focus() const { return _focus; }
    [[nodiscard]] bool IsSwiping() const { return _isSwiping; }

    // --- Events
    // After every page change; the argument is the new current page.
    [[nodiscard]] engine::EventView<GroupElement&> FocusChanged() { return focusChanged_.View(); }
    // True when the pointer presses on the carousel, false when it lets go.
    [[nodiscard]] engine::EventView<bool> Swiping() { return swiping_.View(); }

    // Scene data.
    float _sensitivity = 25.0f;  // pixels a frame across, and at most along, to start a swipe
    std::vector<engine::Ref<GroupElement>> _elements;
    float _moveSpeed = 1.2f;  // slide progress per second of game time
    engine::Vector3 _currentPageSize{1.0f, 1.0f, 0.0f};
    engine::Vector3 _hiddenPageSize{1.0f, 0.8f, 0.0f};
    float _pageWidth = 500.0f;  // canvas units
    float _pageOffset = 12.0f;  // canvas units between pages
    bool _infinityScroll = false;
    bool _visibleOnlyCurrent = false;
    engine::Ref<engine::RectTransform> _resizeBoxColliderToRect;  // optional

  private:
    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    [[nodiscard]] int NextIndex(bool directionRight) const;
    [[nodiscard]] GroupElement* At(int index) const;
    void Slide(GroupElement* page, engine::Vector2 from, engine::Vector2 to, engine::Vector3 targetScale);
    engine::Routine SlideRoutine(engine::Ref<GroupElement> page, engine::Vector2 from, engine::Vector2 to,
                                 engine::Vector3 targetScale);
    void EndSwipe();

    PaginationFocus _focus;
    bool _isSwiping = false;
    engine::Vector2 _lastPosition;
    engine::Vector2 _centerPosition;
    engine::Vector2 _rightPosition;
    engine::Vector2 _leftPosition;
    engine::Ref<engine::Collider2D> _collider2D;
    std::vector<engine::Ref<GroupElement>> pages_;  // the active elements by SortingIndex
    // One slide per page: a new one replaces the page's running slide.
    std::vector<std::pair<engine::Ref<GroupElement>, engine::RoutineHandle>> slides_;

    engine::Event<GroupElement&> focusChanged_{"FocusChanged"};
    engine::Event<bool> swiping_{"Swiping"};
};

}  // namespace Zeth
