/*
 * Drives a carousel through direct swipes, simulated touches and a rectangle that sizes its
 * collider, then reads back its focus and page positions. The fixture builds the carousel, fills
 * its list and steps the world once, so the pages are arranged before a test touches them. Pages
 * are then known by number: IndexOf maps an element to its place in `pages_`, FocusOf gives the
 * focus in those numbers and XOf tells where a page lies. Focus changes with the swipe itself but
 * positions settle after the slide, so tests run the world for 0.9 s before reading them.
 */
#include "foundation/ui/pagination_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using Zeth::GroupElement;
using Zeth::PaginationView;

class PaginationViewTest : public engine::test::UiTest {
  protected:
    // A carousel over the middle of the screen with `count` pages, woken.
    PaginationView* MakeCarousel(int count, bool infinity = false) {
        engine::Canvas* canvas = MakeCanvas("Pages");
        engine::Image* area = MakeImage("Carousel", canvas->gameObject(), {540, 960}, {1000, 600});
        auto* view = area->gameObject().AddComponent<PaginationView>();
        view->_infinityScroll = infinity;
        // One test may build several carousels, so the numbering of the last one is dropped first.
        pages_.clear();
        for (int i = 0; i < count; ++i) {
            auto* page = MakeRect("Page" + std::to_string(i), area->gameObject(), {0, 0}, {500, 500})
                             ->gameObject()
                             .AddComponent<GroupElement>();
            // With four pages the list runs 4, 3, 2, 1 by sorting index. Inserting at the front
            // turns that round in `pages_`, so page 0 is the one created last, with index 1.
            page->_sortingIndex = count - i;  // listed backwards: the carousel orders them
            pages_.insert(pages_.begin(), page);
            view->_elements.emplace_back(page);
        }
        // The list and the scroll mode have to be set before this step, in which the view wakes
        // and arranges its pages.
        Step();
        return view;
    }

    int IndexOf(const engine::Ref<GroupElement>& page) const {
        for (size_t i = 0; i < pages_.size(); ++i) {
            if (page.Get() == pages_[i]) {
                return static_cast<int>(i);
            }
        }
        // An empty neighbour matches no page and so reads as -1.
        return -1;
    }

    // current, left, right as page numbers (-1: none).
    std::vector<int> FocusOf(const PaginationView& view) const {
        return {IndexOf(view.Focus().current), IndexOf(view.Focus().left), IndexOf(view.Focus().right)};
    }

    float XOf(int page) const {
        // `page` must be a real page number: -1 would become a huge index past the end of the
        // vector.
        return pages_[static_cast<size_t>(page)]->GetRectTransform()->anchoredPosition().x;
    }

    std::vector<GroupElement*> pages_;  // by sorting index
};

TEST_F(PaginationViewTest, SetsUpTheCurrentPageAndItsNeighbours) {
    struct Case {
        int count;
        std::vector<int> focus;
    };
    // Two pages fill the right side alone. With four, page 3 already stands to the left of page 0,
    // although endless scrolling is off.
    for (const Case& c : {Case{1, {0, -1, -1}}, Case{2, {0, -1, 1}}, Case{4, {0, 3, 1}}}) {
        PaginationView* view = MakeCarousel(c.count);
        EXPECT_EQ(FocusOf(*view), c.focus) << c.count;
        EXPECT_FLOAT_EQ(XOf(0), 0.0f);
        if (c.count >= 2) {
            EXPECT_FLOAT_EQ(XOf(1), 512.0f);
            EXPECT_FLOAT_EQ(pages_[1]->transform().localScale().y, 0.8f);
        }
        if (c.count == 1) {
            EXPECT_FALSE(view->Swipe(false));  // a single page never moves
            EXPECT_FALSE(view->Swipe(true));
        }
    }
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<PaginationView>();
    Step();
    EXPECT_FALSE(empty->Swipe(true));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "PaginationView[Empty] haven't elements!"));
}

TEST_F(PaginationViewTest, SwipesMoveTheFocusAndSlideThePages) {
    PaginationView* view = MakeCarousel(4);
    std::vector<int> changes;
    auto changed =
        view->FocusChanged().Subscribe([&](GroupElement& page) { changes.push_back(IndexOf(&page)); });
    EXPECT_FALSE(view->Swipe(true));  // at the first page, without endless scrolling
    EXPECT_TRUE(changes.empty());

    ASSERT_TRUE(view->Swipe(false));
    // Read before any step: the focus moves on at once, while the pages still have to slide.
    EXPECT_EQ(FocusOf(*view), (std::vector<int>{1, 0, 2}));
    EXPECT_FALSE(view->Swipe(false));  // one swipe at a time
    // Long enough for the slide to end, which also lets the next swipe be accepted.
    RunFor(0.9);
    EXPECT_FLOAT_EQ(XOf(1), 0.0f);
    EXPECT_FLOAT_EQ(pages_[1]->transform().localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(XOf(0), -512.0f);
    EXPECT_FLOAT_EQ(XOf(2), 512.0f);
    EXPECT_FLOAT_EQ(pages_[2]->transform().localScale().y, 0.8f);

    ASSERT_TRUE(view->Swipe(true));
    RunFor(0.9);
    EXPECT_EQ(FocusOf(*view), (std::vector<int>{0, 3, 1}));
    EXPECT_FLOAT_EQ(XOf(0), 0.0f);
    EXPECT_FLOAT_EQ(XOf(3), -512.0f);
    EXPECT_FLOAT_EQ(XOf(1), 512.0f);
    EXPECT_FLOAT_EQ(XOf(2), 512.0f * 4.0f / 3.0f);  // slid out beyond the right page
    // Two accepted swipes, two entries: the refused ones announced nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
}

TEST_F(PaginationViewTest, TwoEndlessPagesNeverLeaveAnEmptyPageOrOneOnBothSides) {
    PaginationView* view = MakeCarousel(2, true);
    // From page 0 the first swipe brings page 1 and leaves page 0 on the right, the second swaps
    // them, and the last brings page 1 with page 0 on the left.
    for (bool right : {true, true, false}) {
        ASSERT_TRUE(view->Swipe(right));
        RunFor(0.9);
        const std::vector<int> focus = FocusOf(*view);
        // XOf below needs a real page number.
        ASSERT_NE(focus[0], -1);
        EXPECT_NE(focus[1], focus[2]);
        EXPECT_FLOAT_EQ(XOf(focus[0]), 0.0f);
        // The other page sits on the side it left by.
        const int other = 1 - focus[0];
        EXPECT_EQ(right ? focus[2] : focus[1], other);
        EXPECT_FLOAT_EQ(XOf(other), right ? 512.0f : -512.0f);
    }
}

TEST_F(PaginationViewTest, ADragStartsASwipeOnlyWhenMostlyAcross) {
    struct Case {
        engine::Vector2 move;
        bool swipes;
    };
    // The second drag goes as far down as across; the third is purely across but, at 20 units, too
    // short.
    for (const Case& c : {Case{{-30, -10}, true}, Case{{-30, -30}, false}, Case{{-20, 0}, false}}) {
        PaginationView* view = MakeCarousel(3);
        std::vector<bool> swiping;
        auto pressed = view->Swiping().Subscribe([&](bool on) { swiping.push_back(on); });
        const engine::Vector2 from{540, 960};
        input().TouchDown(0, from);
        // Press, move and release each get a step of their own, so the view meets them in separate
        // frames.
        Step();
        input().TouchMove(0, from + c.move);
        Step();
        input().TouchUp(0, from + c.move);
        Step();
        EXPECT_EQ(view->Focus().index == 1, c.swipes) << c.move.x << "," << c.move.y;
        // Press and release are reported even when the drag turns no page.
        EXPECT_EQ(swiping, (std::vector<bool>{true, false}));
        // Removes the canvas with its carousel; otherwise the next case would touch a point where
        // two carousels lie.
        engine::Destroy(&view->gameObject().transform().parent()->gameObject());
        Step();
    }
}

TEST_F(PaginationViewTest, ResizesItsBoxToTheRectangle) {
    engine::Canvas* canvas = MakeCanvas("Pages");
    engine::RectTransform* rect = MakeRect("Area", canvas->gameObject(), {540, 960}, {800, 300});
    rect->SetPivot({0.0f, 1.0f});
    engine::Image* carousel = MakeImage("Carousel", canvas->gameObject(), {540, 960}, {100, 100});
    auto* box = carousel->gameObject().AddComponent<engine::BoxCollider2D>();
    auto* view = carousel->gameObject().AddComponent<PaginationView>();
    view->_elements.emplace_back(MakeRect("Page", carousel->gameObject(), {0, 0}, {10, 10})
                                     ->gameObject()
                                     .AddComponent<GroupElement>());
    view->_resizeBoxColliderToRect = rect;
    Step();
    EXPECT_EQ(box->size(), (engine::Vector2{800, 300}));
    // The offset is the rectangle's centre seen from its top left pivot: (0.5 - 0) * 800 = 400 and
    // (0.5 - 1) * 300 = -150.
    EXPECT_EQ(box->offset(), (engine::Vector2{400, -150}));
}

}  // namespace
