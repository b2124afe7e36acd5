/*
 * Shows and closes popups and checks what becomes of their canvases, of the one dimming background
 * they share and of the events they raise. The fixture sets up the background; each test adds its
 * popups and steps the world, which wakes and hides them, before showing any. The background's
 * sorting order is expected one below that of a shown popup, and it goes dark once no announced
 * popup is left. PopUpUtils is the second way in: it closes the active popup without being told
 * which one that is.
 */
#include "foundation/ui/popup_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ui/canvas_popup_view.h"
#include "foundation/ui/game_object_popup_view.h"
#include "foundation/ui/popup_background.h"
#include "foundation/ui/popup_utils.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using PopUpManager::CanvasPopUpView;
using PopUpManager::GameObjectPopUpView;
using PopUpManager::PopUpBackground;
using PopUpManager::PopUpUtils;
using PopUpManager::PopUpView;

class PopUpViewTest : public engine::test::UiTest {
  protected:
    // Runs before the popups of a test exist, so background and popups wake together in the test's
    // first step.
    PopUpViewTest() {
        auto* object = engine::GameObject::Create("PopUpBackground");
        background_ = MakeCanvas("Dim");
        object->AddComponent<PopUpBackground>()->backgroundCanvas = background_;
    }

    // A canvas popup with its close button, not yet woken.
    CanvasPopUpView* MakeCanvasPopUp(const std::string& name, engine::Vector2 closeAt = {900, 1700}) {
        engine::Canvas* canvas = MakeCanvas(name);
        // The button is not handed to the view; its name is what lets the view find it, as the tap
        // in the first test shows.
        MakeButton("PopUpCloseButton", canvas->gameObject(), closeAt);
        auto* view = canvas->gameObject().AddComponent<CanvasPopUpView>();
        view->popUpCanvas = canvas;
        return view;
    }

    engine::Canvas* background_ = nullptr;
};

TEST_F(PopUpViewTest, ShowingPutsThePopUpAndTheBackgroundOnTheirLayerAndClosingHidesBoth) {
    CanvasPopUpView* view = MakeCanvasPopUp("Parcel");
    std::vector<std::string> journal;
    // Subscribed before the popup wakes, so the journal would also catch an announcement of the
    // initial hiding. It expects none.
    auto before = view->OnBeforeShow().Subscribe([&] { journal.push_back("before"); });
    auto close = view->OnClose().Subscribe([&] { journal.push_back("close"); });
    auto changed = PopUpView::OnVisibleChanged().Subscribe(
        [&](PopUpView& v, bool visible) { journal.push_back(v.name() + (visible ? "+" : "-")); });
    Step();
    EXPECT_FALSE(view->popUpCanvas->enabled());  // hidden from its creation
    EXPECT_FALSE(background_->enabled());

    view->Show();
    EXPECT_TRUE(view->IsActive());
    EXPECT_TRUE(view->popUpCanvas->enabled());
    EXPECT_EQ(view->popUpCanvas->sortingLayerName(), "PopUp");
    // The popup's default order is 201, which puts the background at 200, directly beneath it.
    EXPECT_EQ(view->popUpCanvas->sortingOrder(), 201);
    EXPECT_TRUE(background_->enabled());
    EXPECT_EQ(background_->sortingLayerName(), "PopUp");
    EXPECT_EQ(background_->sortingOrder(), 200);

    Step();
    gestures().Tap({900, 1700});  // its close button
    EXPECT_FALSE(view->IsActive());
    EXPECT_FALSE(view->popUpCanvas->enabled());
    EXPECT_FALSE(background_->enabled());
    // Order matters here: the popup tells of its showing beforehand, and on closing the change of
    // visibility comes before the close event.
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "Parcel+", "Parcel-", "close"}));
}

TEST_F(PopUpViewTest, AnObjectPopUpFindsItsPartsByNameAndKeepsItsCanvasOnClose) {
    engine::Canvas* canvas = MakeCanvas("Exchange");
    engine::GameObject* root = engine::GameObject::Create("ExchangePopUpRoot", &canvas->gameObject());
    auto* close = MakeButton("PopUpClose", *root, {540, 960});
    // None of the view's three parts is assigned, so waking has to find the root, the canvas and
    // the button.
    auto* view = canvas->gameObject().AddComponent<GameObjectPopUpView>();
    Step();
    EXPECT_EQ(view->popUpRoot.Get(), root);
    EXPECT_EQ(view->popUpCanvas.Get(), canvas);
    EXPECT_EQ(view->popUpCloseButton.Get(), close);
    EXPECT_FALSE(root->activeSelf());

    view->Show();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(background_->enabled());
    view->Close();
    EXPECT_FALSE(root->activeSelf());
    // This kind of popup switches its root object on and off instead of the canvas, so anything
    // else on the canvas stays visible.
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(view->IsActive());
}

TEST_F(PopUpViewTest, TheBackgroundStaysUnderThePopUpStillShown) {
    CanvasPopUpView* first = MakeCanvasPopUp("First");
    // The second close button sits elsewhere so that the two do not overlap.
    CanvasPopUpView* second = MakeCanvasPopUp("Second", {100, 100});
    second->sortingOrder = 301;
    Step();
    first->Show();
    second->Show();
    // Both are shown now, and the background follows the higher one: 301 - 1 = 300.
    EXPECT_EQ(background_->sortingOrder(), 300);
    second->Close();
    EXPECT_TRUE(background_->enabled());
    // `first` is still open, so the background drops back beneath it, 201 - 1 = 200, instead of
    // going dark.
    EXPECT_EQ(background_->sortingOrder(), 200);

    // A shown popup that is gone no longer holds the background.
    engine::Destroy(&first->gameObject());
    Step();
    // `first` was destroyed without being closed. Were it still counted, closing `second` would
    // again leave the background on, as it did above.
    second->Show();
    second->Close();
    EXPECT_FALSE(background_->enabled());
}

TEST_F(PopUpViewTest, APopUpIgnoringTheBackgroundManagerIsNotAnnounced) {
    CanvasPopUpView* shown = MakeCanvasPopUp("Shown");
    CanvasPopUpView* quiet = MakeCanvasPopUp("Quiet", {100, 100});
    // Set before the popup is shown, since showing is what would announce it.
    quiet->SetIgnoreBackgroundManager(true);
    int closes = 0;
    auto close = quiet->OnClose().Subscribe([&] { ++closes; });
    Step();
    EXPECT_FALSE(PopUpUtils::CloseActivePopUp());  // nothing announced yet

    shown->Show();
    quiet->Show();
    EXPECT_TRUE(quiet->IsActive());
    quiet->Close();
    EXPECT_FALSE(quiet->IsActive());
    // Ignoring the manager does not silence the popup's own close event.
    EXPECT_EQ(closes, 1);
    // The quiet popup closed last, yet the background stays, because it belongs to `shown`.
    EXPECT_TRUE(background_->enabled());

    // The tracker still names the announced one and closes it.
    EXPECT_TRUE(PopUpUtils::HasActivePopUp());
    EXPECT_TRUE(PopUpUtils::CloseActivePopUp());
    EXPECT_FALSE(shown->IsActive());
    EXPECT_FALSE(background_->enabled());
    EXPECT_FALSE(PopUpUtils::HasActivePopUp());
}

TEST_F(PopUpViewTest, APopUpWithoutACloseButtonIsLoggedAndStillWorks) {
    // Built by hand, because MakeCanvasPopUp would add the button this test has to do without.
    engine::Canvas* canvas = MakeCanvas("Bare");
    auto* view = canvas->gameObject().AddComponent<CanvasPopUpView>();
    view->popUpCanvas = canvas;
    Step();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "The popup \"Bare\" has no close button"));
    view->Show();
    EXPECT_TRUE(canvas->enabled());
    view->Close();
    EXPECT_FALSE(canvas->enabled());
}

}  // namespace
