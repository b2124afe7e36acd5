/*
 * Lays elements out in lines of equal cells, with Row elements taking a line of their own, and
 * sizes the panel to hold them. The Init overloads and FinishInit settle the element list and then
 * call UpdateContent, which hides everything, sizes the panel, has Arrange place the active
 * elements in sorting order and shows them. Adding or removing an element only edits the list, so
 * UpdateContent has to run before the change shows.
 */
#include "foundation/ui/scroll_view_content_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"

namespace Zeth {
namespace {

// Arrange counts positions from the panel's centre, so the anchors are brought to the centre
// before the anchored position is set.
void Place(GroupElement& element, engine::Vector2 position) {
    engine::RectTransform& rect = engine::RectTransform::Require(element.gameObject());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
}

}  // namespace

// One event per world serves all groups and carries no argument, so a listener cannot tell from it
// which group changed.
engine::Event<>& ScrollViewContentGroup::contentUpdated() {
    static engine::PerWorld<engine::Event<>> event("ContentUpdated");
    return *event;
}

void ScrollViewContentGroup::Awake() {
    _columnsCount = std::max(_columnsCount, 1);
    if (!_rectTransform) {
        _rectTransform = &engine::RectTransform::Require(gameObject());
    }
}

void ScrollViewContentGroup::Start() {
    if (_initOnStart) {
        Init();
    }
}

void ScrollViewContentGroup::Init() {
    // An empty scene list leaves the current list alone, so elements added before Init are kept.
    if (!_elements.empty()) {
        _groupElements = _elements;
    }
    FinishInit();
}

// The longer overloads store their settings and end here. An empty list makes FinishInit fall back
// to the child elements.
void ScrollViewContentGroup::Init(const std::vector<GroupElement*>& elements) {
    _groupElements.assign(elements.begin(), elements.end());
    FinishInit();
}

void ScrollViewContentGroup::Init(const std::vector<GroupElement*>& elements, int columnsCount) {
    _columnsCount = columnsCount;
    Init(elements);
}

void ScrollViewContentGroup::Init(const std::vector<GroupElement*>& elements, engine::Vector3 cellSize,
                                  engine::Vector3 cellOffset, int columnsCount) {
    _cellSize = cellSize;
    _cellOffset = cellOffset;
    Init(elements, columnsCount);
}

void ScrollViewContentGroup::FinishInit() {
    // Repeated from Awake because an Init overload may have brought a new count. With zero columns
    // the test for a full line in Arrange would never match.
    _columnsCount = std::max(_columnsCount, 1);
    // Destroyed elements go before the emptiness test, so a list with nothing else in it also
    // falls back to the children.
    std::erase_if(_groupElements, [](const engine::Ref<GroupElement>& element) { return !element; });
    if (_groupElements.empty()) {
        for (GroupElement* element : GetComponentsInChildren<GroupElement>(false)) {
            _groupElements.emplace_back(element);
        }
    }
    UpdateContent();
}

void ScrollViewContentGroup::AddGroupElement(GroupElement& element) {
    const engine::Ref<GroupElement> ref(&element);
    if (std::find(_groupElements.begin(), _groupElements.end(), ref) == _groupElements.end()) {
        _groupElements.push_back(ref);
    }
}

// The removed element keeps its place and visibility; later updates no longer touch it.
void ScrollViewContentGroup::RemoveGroupElement(GroupElement& element) {
    std::erase(_groupElements, engine::Ref<GroupElement>(&element));
}

std::vector<GroupElement*> ScrollViewContentGroup::GetGroupElements() const {
    std::vector<GroupElement*> live;
    for (const engine::Ref<GroupElement>& element : _groupElements) {
        if (GroupElement* e = element.Get()) {
            live.push_back(e);
        }
    }
    return live;
}

// Inactive elements are left out, and equal sorting indices keep the list's order.
std::vector<GroupElement*> ScrollViewContentGroup::Laid() const {
    std::vector<GroupElement*> laid = GetGroupElements();
    std::erase_if(laid, [](const GroupElement* e) { return !e->IsActive(); });
    std::stable_sort(laid.begin(), laid.end(), [](const GroupElement* a, const GroupElement* b) {
        return a->SortingIndex() < b->SortingIndex();
    });
    return laid;
}

// Walks the elements line by line and returns the length used along the lines' advance. With
// `place` false it only measures; that length does not depend on the panel's size, so an empty one
// will do.
float ScrollViewContentGroup::Arrange(const std::vector<GroupElement*>& laid, engine::Vector2 panel,
                                      bool place) const {
    // Written for the vertical layout; the horizontal one swaps the axes: `along` runs with the
    // lines' advance (down, or right), `across` with the places inside a line.
    const bool vertical = _contentDirection == ContentDirection::Vertical;
    auto along = [&](engine::Vector3 v) { return vertical ? v.y : v.x; };
    auto across = [&](engine::Vector3 v) { return vertical ? v.x : v.y; };
    const float alongSize = vertical ? panel.y : panel.x;
    const float acrossSize = vertical ? panel.x : panel.y;
    // Vertical lines start at the top and move down; horizontal ones start at the left and move right.
    const float sign = vertical ? -1.0f : 1.0f;
    auto at = [&](float lineCoord, float placeCoord) {
        return vertical ? engine::Vector2{placeCoord, lineCoord} : engine::Vector2{lineCoord, placeCoord};
    };

    // The centre of the first line, counted from the panel's centre. A vertical panel 400 high
    // with cells of 100 and a margin of 10 gives 200 - 50 - 10 = 140, so the cell's top edge is at
    // 190, 10 below the panel's top.
    const float firstLine = -sign * (alongSize / 2.0f - along(_cellSize) / 2.0f - along(_margins));
    // The first place of a line: the left (vertical) or the top (horizontal).
    const float firstPlace = vertical ? _margins.x + _cellSize.x / 2.0f - acrossSize / 2.0f
                                      : acrossSize / 2.0f - _cellSize.y / 2.0f - _margins.y;
    // Places run to the right in a vertical layout but downwards in a horizontal one, where y has
    // to fall.
    const float placeStep =
        vertical ? across(_cellSize) + across(_cellOffset) : -(across(_cellSize) + across(_cellOffset));
    const float lineStep = along(_cellSize) + along(_cellOffset);

    float line = firstLine;
    float extent = along(_margins);
    int column = 0;
    // The position and the measured length advance by the same step; only the position carries the
    // direction's sign.
    auto endLine = [&] {
        line += sign * lineStep;
        extent += lineStep;
        column = 0;
    };
    for (GroupElement* element : laid) {
        if (element->ElementType() == GroupElementType::Row) {
            // A row needs a line of its own, so a partly filled line is closed first.
            if (column > 0) {
                endLine();
            }
            // `line` is the centre of a cell-sized line, so a longer row shifts by half the
            // difference to keep its near edge where a cell's would be. A row of 300 among cells
            // of 100 shifts by 100; with a gap of 10 it uses 200 + 110 = 310 in all.
            const float f = along(element->RowElementSize()) / 2.0f - along(_cellSize) / 2.0f;
            if (place) {
                Place(*element, at(line + sign * f, 0.0f));
            }
            line += sign * 2.0f * f;
            extent += 2.0f * f;
            endLine();
            continue;
        }
        if (place) {
            Place(*element, at(line, firstPlace + static_cast<float>(column) * placeStep));
        }
        if (++column == _columnsCount) {
            endLine();
        }
    }
    // A last line that is only partly filled still takes a full step.
    if (column > 0) {
        endLine();
    }
    return extent;
}

float ScrollViewContentGroup::VerticalHeight(const std::vector<GroupElement*>& laid) const {
    // The simple elements' own heights shared among the columns, then the rows with their gaps.
    float simple = 0.0f;
    float rows = 0.0f;
    int rowCount = 0;
    for (const GroupElement* element : laid) {
        if (element->ElementType() == GroupElementType::Row) {
            rows += element->RowElementSize().y;
            ++rowCount;
        } else {
            simple += element->RowElementSize().y;
        }
    }
    // Simple elements count with their own RowElementSize here, not with the cell size: six of
    // height 100 in three columns with a margin of 10 give 10 + 600 / 3 = 210.
    float height = _margins.y + (_columnsCount > 1 ? simple / static_cast<float>(_columnsCount) : simple);
    if (rowCount > 0) {
        const float r = static_cast<float>(rowCount);
        // Adds one gap before the rows, then each row's height with a gap and half a cell. One row
        // of 300, with a gap of 10 and cells of 100, adds 10 + 300 + 10 + 50 = 370.
        height += _cellOffset.y + rows + r * _cellOffset.y + r * _cellSize.y / 2.0f;
    }
    return height;
}

void ScrollViewContentGroup::UpdateContent() {
    const std::vector<GroupElement*> all = GetGroupElements();
    // All live elements are hidden, but only the laid-out ones are shown again at the end, so
    // inactive ones stay hidden.
    for (GroupElement* element : all) {
        element->SetIsVisible(false);
    }
    const std::vector<GroupElement*> laid = Laid();
    engine::RectTransform* panel = _rectTransform.Get();
    if (panel != nullptr) {
        // The panel spans its margin, each line, and its columns across.
        const bool vertical = _contentDirection == ContentDirection::Vertical;
        const float extent = vertical ? VerticalHeight(laid) : Arrange(laid, {}, false);
        const float columns = static_cast<float>(std::max(_columnsCount, 1));
        const float across = vertical ? _margins.x + (_cellSize.x + _cellOffset.x) * columns
                                      : _margins.y + (_cellSize.y + _cellOffset.y) * columns;
        const engine::Vector2 size =
            vertical ? engine::Vector2{across, extent} : engine::Vector2{extent, across};
        // The size is set before placing, because Arrange works from the resulting rectangle and
        // its centre.
        panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
        (void)Arrange(laid, {panel->rect().width, panel->rect().height}, true);
    }
    for (GroupElement* element : laid) {
        element->SetIsVisible(true);
    }
    // Raised once the elements are placed and visible, and also when there is no panel and nothing
    // was placed.
    contentUpdated().Raise();
}

}  // namespace Zeth
