/*
 * Checks how a scroll panel places its elements and how large it makes itself, first from a table
 * of layouts and then for a group that gathers its elements from its children. A layout case
 * describes the elements and the expected result; the test builds a fresh panel from it,
 * initialises the group and compares the panel's size and each element's position. Positions are
 * measured from the middle of the panel, so an expected coordinate depends on the panel size as
 * well as on the order of the elements.
 */
#include "foundation/ui/scroll_view_content_group.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"

namespace {

using Zeth::ContentDirection;
using Zeth::GroupElement;
using Zeth::GroupElementType;
using Zeth::ScrollViewContentGroup;

// `active` sets the element's own flag, not the state of its game object, which the last test
// switches off instead.
struct ElementCase {
    GroupElementType type;
    int sortingIndex;
    bool active;
    float rowSize;                      // RowElementSize along the lines' advance
    std::optional<engine::Vector2> at;  // empty: hidden and not placed
};

// `columns` counts the places in one line across the scroll direction: side by side in a vertical
// panel, stacked in a horizontal one.
struct LayoutCase {
    const char* name;
    ContentDirection direction;
    int columns;
    std::vector<ElementCase> elements;
    engine::Vector2 panelSize;
};

class ScrollViewContentGroupTest : public engine::test::WorldTest {};

// Cells of 100 with gaps and margins of 10, the defaults.
TEST_F(ScrollViewContentGroupTest, LaysOutCellsAndRowsAndSizesThePanel) {
    const auto Simple = GroupElementType::Simple;
    const auto Row = GroupElementType::Row;
    // Across the lines a panel measures 110 a place plus 10, so two columns give 230; zero columns
    // count as one, 120. In the first case the panel is 430 high with its top at 215, so the first
    // line centres at 215 - 10 - 50 = 155. The row of 200 follows at 155 - 50 - 10 - 100 = -5, and
    // the last line at -5 - 100 - 10 - 50 = -165. Simple elements are placed as cells of 100
    // whatever their own height; that height counts for the panel alone.
    const LayoutCase cases[] = {
        // A vertical panel is the margin high, plus the simple elements' own heights shared among
        // the columns, plus for rows one gap and, for each, its height, a gap and half a cell.
        {"vertical grid with a row",
         ContentDirection::Vertical,
         2,
         {{Simple, 1, true, 100, engine::Vector2{55, 155}},
          {Row, 2, true, 200, engine::Vector2{0, -5}},
          {Simple, 0, true, 100, engine::Vector2{-55, 155}},
          {Simple, 4, false, 100, std::nullopt},
          {Simple, 3, true, 100, engine::Vector2{-55, -165}}},
         {230, 10 + 300 / 2 + 10 + 200 + 10 + 50}},
        {"a row met inside a line ends it",
         ContentDirection::Vertical,
         3,
         {{Simple, 0, true, 90, engine::Vector2{-110, 45}}, {Row, 1, true, 100, engine::Vector2{0, -65}}},
         {340, 10 + 90 / 3 + 10 + 100 + 10 + 50}},
        {"one column: the heights are not divided",
         ContentDirection::Vertical,
         1,
         {{Simple, 0, true, 100, engine::Vector2{0, 20}}, {Simple, 1, true, 50, engine::Vector2{0, -90}}},
         {120, 10 + 150}},
        {"horizontal, five cells in four places a line",
         ContentDirection::Horizontal,
         4,
         {{Simple, 0, true, 0, engine::Vector2{-55, 165}},
          {Simple, 1, true, 0, engine::Vector2{-55, 55}},
          {Simple, 2, true, 0, engine::Vector2{-55, -55}},
          {Simple, 3, true, 0, engine::Vector2{-55, -165}},
          {Simple, 4, true, 0, engine::Vector2{55, 165}}},
         {230, 450}},
        {"horizontal row grows to the right",
         ContentDirection::Horizontal,
         1,
         {{Simple, 0, true, 0, engine::Vector2{-155, 0}}, {Row, 1, true, 300, engine::Vector2{55, 0}}},
         {430, 120}},
        {"nothing active", ContentDirection::Vertical, 0, {{Simple, 0, false, 0, std::nullopt}}, {120, 10}},
    };
    for (const LayoutCase& c : cases) {
        engine::GameObject* panel = engine::GameObject::Create("Content");
        auto* group = panel->AddComponent<ScrollViewContentGroup>();
        group->_contentDirection = c.direction;
        group->_columnsCount = c.columns;
        std::vector<GroupElement*> elements;
        for (const ElementCase& e : c.elements) {
            auto* element = engine::GameObject::Create("Cell", panel)->AddComponent<GroupElement>();
            element->_elementType = e.type;
            element->_sortingIndex = e.sortingIndex;
            element->_isActive = e.active;
            // The size lies along the scroll direction: y for a vertical panel, x for a horizontal
            // one.
            element->_rowElementSize = c.direction == ContentDirection::Vertical
                                           ? engine::Vector3{0, e.rowSize, 0}
                                           : engine::Vector3{e.rowSize, 0, 0};
            group->_elements.emplace_back(element);
            // Kept in the table's order, so that index i still names the same case after the group
            // has sorted by index.
            elements.push_back(element);
        }
        int updates = 0;
        // Counts from before the panel wakes, so the single update expected below covers both the
        // step and Init.
        auto updated = ScrollViewContentGroup::ContentUpdated().Subscribe([&] { ++updates; });
        Step();
        group->Init();

        EXPECT_EQ(updates, 1) << c.name;
        const engine::Rect rect = engine::RectTransform::Require(*panel).rect();
        EXPECT_FLOAT_EQ(rect.width, c.panelSize.x) << c.name;
        EXPECT_FLOAT_EQ(rect.height, c.panelSize.y) << c.name;
        for (size_t i = 0; i < elements.size(); ++i) {
            const ElementCase& e = c.elements[i];
            // An element without an expected position must be hidden; where it lies is not
            // checked.
            EXPECT_EQ(elements[i]->IsVisible(), e.at.has_value()) << c.name << " #" << i;
            if (e.at) {
                const engine::Vector2 at = elements[i]->GetRectTransform()->anchoredPosition();
                EXPECT_FLOAT_EQ(at.x, e.at->x) << c.name << " #" << i;
                EXPECT_FLOAT_EQ(at.y, e.at->y) << c.name << " #" << i;
            }
        }
        // ContentUpdated belongs to the class, not to one group, so the old panel goes before the
        // next case starts counting.
        engine::Destroy(panel);
        Step();
    }
}

TEST_F(ScrollViewContentGroupTest, WithoutAListItTakesTheActiveElementsBelowIt) {
    engine::GameObject* panel = engine::GameObject::Create("Content");
    auto* group = panel->AddComponent<ScrollViewContentGroup>();
    // Nothing calls Init here; the group sets itself up during the first step, with its own list
    // still empty.
    group->_initOnStart = true;
    auto* shown = engine::GameObject::Create("Shown", panel)->AddComponent<GroupElement>();
    shown->_rowElementSize = {0.0f, 110.0f, 0.0f};
    auto* inactive = engine::GameObject::Create("Inactive", panel)->AddComponent<GroupElement>();
    inactive->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(group->GetGroupElements(), std::vector<GroupElement*>{shown});
    // One element of 110 plus the margin of 10.
    EXPECT_FLOAT_EQ(engine::RectTransform::Require(*panel).rect().height, 120.0f);

    // Elements added later take part at the next update; one that is gone is skipped.
    auto* later = engine::GameObject::Create("Later", panel)->AddComponent<GroupElement>();
    later->_rowElementSize = {0.0f, 110.0f, 0.0f};
    group->AddGroupElement(*later);
    // Added twice on purpose: the list below must hold it once.
    group->AddGroupElement(*later);
    engine::Destroy(&shown->gameObject());
    Step();
    group->UpdateContent();
    EXPECT_EQ(group->GetGroupElements(), std::vector<GroupElement*>{later});
    // Still 10 + 110. Counting the destroyed element, or the added one twice, would give 230.
    EXPECT_FLOAT_EQ(engine::RectTransform::Require(*panel).rect().height, 120.0f);
    group->RemoveGroupElement(*later);
    EXPECT_TRUE(group->GetGroupElements().empty());
}

}  // namespace
