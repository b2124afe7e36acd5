#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/group_element.h"

namespace Zeth {

enum class ContentDirection { Vertical = 0, Horizontal = 1 };

// Lays the elements of a scroll view's content panel out in a grid of cells and sizes the panel to
// fit. Vertical: lines of up to columnsCount cells from the top down; Horizontal: the same with the
// axes exchanged (lines are columns, from the left). A Row element takes a line of its own.
// Elements are placed by their centre, relative to the panel's centre (their anchors are set there).
class ScrollViewContentGroup final : public engine::Component {
  public:
    // --- Layout
    // Hides every element, sizes the panel, places the active ones by SortingIndex (ties in list
    // order), shows them and raises ContentUpdated.
    void UpdateContent();
    void Init();
    void Init(const std::vector<GroupElement*>& elements);
    void Init(const std::vector<GroupElement*>& elements, int columnsCount);
    void Init(const std::vector<GroupElement*>& elements, engine::Vector3 cellSize,
              engine::Vector3 cellOffset, int columnsCount);
    void SetColumnsCount(int value) { _columnsCount = value; }
    void SetCellSize(engine::Vector3 value) { _cellSize = value; }
    void SetCellOffset(engine::Vector3 value) { _cellOffset = value; }
    void SetMargins(engine::Vector3 value) { _margins = value; }

    // --- Elements
    // Adds it unless it is listed already.
    void AddGroupElement(GroupElement& element);
    void RemoveGroupElement(GroupElement& element);
    // The listed elements still alive. Valid for the current call.
    [[nodiscard]] std::vector<GroupElement*> GetGroupElements() const;

    // After every UpdateContent of any group.
    [[nodiscard]] static engine::EventView<> ContentUpdated() { return contentUpdated().View(); }

    // Scene data.
    ContentDirection _contentDirection = ContentDirection::Vertical;
    engine::Vector3 _cellSize{100.0f, 100.0f, 0.0f};
    engine::Vector3 _cellOffset{10.0f, 10.0f, 0.0f};  // the gap between cells
    engine::Vector3 _margins{10.0f, 10.0f, 0.0f};
    int _columnsCount = 1;  // places per line; 0 or less is 1
    std::vector<engine::Ref<GroupElement>> _elements;
    bool _initOnStart = false;
    engine::Ref<engine::RectTransform> _rectTransform;  // the content panel; its own when empty

  private:
    static engine::Event<>& contentUpdated();

    void Awake() override;
    void Start() override;

    void FinishInit();
    // The active elements in layout order.
    [[nodiscard]] std::vector<GroupElement*> Laid() const;
    // Places (or, with place false, only measures) the elements; the panel's extent along the
    // lines' advance.
    float Arrange(const std::vector<GroupElement*>& laid, engine::Vector2 panel, bool place) const;
    // The vertical panel's height: the margin, the simple elements' own heights (RowElementSize.y)
    // divided among the columns when there are several, and when there are rows, one gap, their
    // heights, a gap and half a cell for each.
    [[nodiscard]] float VerticalHeight(const std::vector<GroupElement*>& laid) const;

    std::vector<engine::Ref<GroupElement>> _groupElements;
};

}  // namespace Zeth
