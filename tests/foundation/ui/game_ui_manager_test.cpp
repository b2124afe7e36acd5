/*
 * Covers the window manager, the adapter that fills it and several concrete windows. When the
 * adapter wakes, it registers the active windows below the UI root; the manager's static calls
 * then find them by kind. The tests therefore add windows first, then the adapter, and step once
 * before calling Show or Hide. Recording windows write their changes into a shared journal, so
 * order can be compared, while concrete windows are judged by their canvas, buttons and active
 * state.
 */
#include "foundation/ui/game_ui_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "foundation/ui/close_button.h"
#include "foundation/ui/gameplay_window.h"
#include "foundation/ui/settings_window.h"
#include "foundation/ui/top_bars_window.h"
#include "foundation/ui/tutorial_gate.h"
#include "foundation/ui/ui_manager_adapter.h"

namespace {

using GUIManager::GameUIManager;
using GUIManager::UiWindowBase;
using GUIManager::WindowType;

// A window that writes each change into a journal ("+Kind" shown, "-Kind" hidden).
class RecordingWindow final : public UiWindowBase {
  public:
    // Has to be set before the Step that wakes the adapter, since a window is registered under the
    // kind it reports then.
    WindowType kind = WindowType::ShopWindow;
    // Borrowed from the fixture. SetVisible dereferences it unchecked, so it must be set before
    // the first change.
    std::vector<std::string>* journal = nullptr;

    [[nodiscard]] WindowType GetWindowType() const override { return kind; }

  private:
    // Writes the entry, switches the canvas and runs the callback before returning, so a test can
    // check the journal and its counter right after a call.
    void SetVisible(bool visible, std::function<void()> callback) override {
        // Builds a one-character string for the kind's name to follow, as in "+ShopWindow".
        std::string entry(1, visible ? '+' : '-');
        entry += GUIManager::ToString(kind);
        journal->push_back(entry);
        SetCanvasVisible(visible);
        if (callback) {
            callback();
        }
    }
};

// Lives outside the fixture because the gate is given a plain function, which cannot capture a
// test's state.
bool tutorialComplete = false;
bool ReadTutorial() {
    return tutorialComplete;
}

class GameUIManagerTest : public engine::test::WorldTest {
  protected:
    // Created on first use, so windows and adapter share one root whichever is added first.
    engine::GameObject* Root() {
        if (root_ == nullptr) {
            root_ = engine::GameObject::Create("GameUi");
        }
        return root_;
    }

    // Each window on its own canvas under the root, woken with the adapter by the next Step.
    template <class W = RecordingWindow>
    W* AddWindow(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name, Root());
        // Canvas and raycaster are on the object before the window; the gameplay test uses the
        // window's fields for both without setting them.
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::GraphicRaycaster>();
        return object->AddComponent<W>();
    }

    RecordingWindow* AddRecording(WindowType kind) {
        RecordingWindow* window = AddWindow(GUIManager::ToString(kind).c_str());
        window->kind = kind;
        window->journal = &journal_;
        return window;
    }

    GUIManager::UiManagerAdapter* AddAdapter() {
        return Root()->AddComponent<GUIManager::UiManagerAdapter>();
    }

    std::vector<std::string> journal_;
    engine::GameObject* root_ = nullptr;
};

TEST_F(GameUIManagerTest, ShowingAnUnregisteredKindOnlyRunsTheCallback) {
    AddRecording(WindowType::ShopWindow);
    AddAdapter();
    Step();
    int called = 0;
    // Neither call has a window to act on, yet both run their callback, so a caller waiting for it
    // can go on.
    GameUIManager::Show(WindowType::Currency, [&] { ++called; });
    GameUIManager::Hide(WindowType::Currency, [&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(GameUIManager::GetWindow(WindowType::Currency), nullptr);
    EXPECT_TRUE(log().Contains("No window of kind Currency is registered"));
}

TEST_F(GameUIManagerTest, ShowHidesTheGivenKindsFirstAndRunsTheCallbackOnce) {
    RecordingWindow* gameplay = AddRecording(WindowType::Gameplay);
    AddRecording(WindowType::ShopWindow);
    AddRecording(WindowType::QuickAction);
    AddAdapter();
    Step();
    EXPECT_FALSE(gameplay->IsVisible());  // a window hides its canvas when created
    int called = 0;
    // The kinds in the last argument are hidden in the order given, before the window is shown.
    // The callback belongs to the whole operation, so the two hides don't run it.
    GameUIManager::Show(WindowType::Gameplay, [&] { ++called; },
                        {WindowType::ShopWindow, WindowType::QuickAction});
    EXPECT_EQ(journal_, (std::vector<std::string>{"-ShopWindow", "-QuickAction", "+Gameplay"}));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(gameplay->IsVisible());
    EXPECT_EQ(GameUIManager::GetWindow(WindowType::Gameplay), gameplay);
}

TEST_F(GameUIManagerTest, TheAdapterRegistersActiveWindowsSkipsDuplicatesAndShowsTheDefaults) {
    RecordingWindow* shop = AddRecording(WindowType::ShopWindow);
    RecordingWindow* second = AddRecording(WindowType::ShopWindow);
    RecordingWindow* tasks = AddRecording(WindowType::PlayerTasks);
    RecordingWindow* hidden = AddRecording(WindowType::Fps);
    // Inactive before the first Step, so the adapter passes over it when it registers windows.
    hidden->gameObject().SetActive(false);
    GUIManager::UiManagerAdapter* adapter = AddAdapter();
    // The tasks come first here although the shop was added earlier, which shows that this list
    // decides the order of showing.
    adapter->_defaultShow = {tasks, shop};
    Step();

    EXPECT_TRUE(log().Contains("A second window of kind ShopWindow"));
    EXPECT_EQ(journal_, (std::vector<std::string>{"+PlayerTasks", "+ShopWindow"}));
    // Of two windows of one kind, the first added keeps the place.
    EXPECT_EQ(GameUIManager::GetWindow(WindowType::ShopWindow), shop);
    EXPECT_NE(GameUIManager::GetWindow(WindowType::ShopWindow), second);

    // Activated later, the inactive window is still not registered.
    hidden->gameObject().SetActive(true);
    Step();
    journal_.clear();
    GameUIManager::Show(WindowType::Fps);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(GameUIManagerTest, AWindowThatIsGoneCountsAsNotRegistered) {
    RecordingWindow* shop = AddRecording(WindowType::ShopWindow);
    AddAdapter();
    Step();
    engine::Destroy(&shop->gameObject());
    // Gives the destruction a frame to take effect before a new window is created.
    Step();
    AddRecording(WindowType::ShopWindow);  // may take the old slot; it was never registered
    Step();
    int called = 0;
    GameUIManager::Show(WindowType::ShopWindow, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(GameUIManager::GetWindow(WindowType::ShopWindow), nullptr);
}

TEST_F(GameUIManagerTest, TheTopBarShowsItsCurrencyBarsOnlyAfterTheTutorial) {
    auto* bar = AddWindow<GUIManager::TopBarsWindow>("TopBar");
    auto* settings =
        engine::GameObject::Create("Settings", &bar->gameObject())->AddComponent<engine::Button>();
    bar->settingsButton = settings;
    std::vector<engine::Canvas*> bars;
    for (const char* name : {"Coins", "Woods", "Crystals"}) {
        bars.push_back(engine::GameObject::Create(name, &bar->gameObject())->AddComponent<engine::Canvas>());
    }
    bar->coinsBar = bars[0];
    bar->woodsBar = bars[1];
    bar->crystalsBar = bars[2];
    AddAdapter();
    // Only the function is installed; changing the flag later is enough for the next Show to see
    // it.
    GUIManager::TutorialGate::Install(&ReadTutorial);
    Step();

    // Both passes use the same bar, so the currency bars have to follow the flag at each Show and
    // not just at the first. The settings button stays active in both.
    for (bool complete : {false, true}) {
        tutorialComplete = complete;
        GameUIManager::Show(WindowType::TopBar);
        EXPECT_TRUE(bar->IsVisible());
        EXPECT_TRUE(bar->gameObject().activeSelf());
        EXPECT_TRUE(settings->gameObject().activeSelf()) << complete;
        for (engine::Canvas* canvas : bars) {
            EXPECT_EQ(canvas->enabled(), complete) << canvas->name();
        }
        // Hiding also deactivates the object, so the second pass proves that Show activates it
        // again.
        GameUIManager::Hide(WindowType::TopBar);
        EXPECT_FALSE(bar->gameObject().activeSelf());
    }
}

TEST_F(GameUIManagerTest, TheGameplayWindowSwitchesItsObjectButtonAndLayer) {
    auto* gameplay = AddWindow<GUIManager::GameplayWindow>("Gameplay");
    auto* button =
        engine::GameObject::Create("InGame", &gameplay->gameObject())->AddComponent<engine::Button>();
    gameplay->inGameButton = button;
    AddWindow<GUIManager::SettingsWindow>("Settings");
    AddAdapter();
    Step();
    ASSERT_NE(GameUIManager::GetWindow(WindowType::Settings), nullptr);

    GameUIManager::Show(WindowType::Gameplay);
    EXPECT_TRUE(gameplay->gameObject().activeSelf());
    // Disables just the button component; its object stays active.
    gameplay->SetInGameButtonVisible(false);
    EXPECT_FALSE(button->enabled());
    EXPECT_TRUE(button->gameObject().activeSelf());
    // Raising moves the canvas to layer "UI2" at order 500, and the default call has to undo both
    // values.
    gameplay->SetSortingLayerUp();
    EXPECT_EQ(gameplay->canvas->sortingLayerName(), "UI2");
    EXPECT_EQ(gameplay->canvas->sortingOrder(), 500);
    gameplay->SetSortingLayerDefault();
    EXPECT_EQ(gameplay->canvas->sortingLayerName(), "UI");
    EXPECT_EQ(gameplay->canvas->sortingOrder(), 0);

    gameplay->RaycasterActive(false);
    EXPECT_FALSE(gameplay->raycaster->enabled());
    GameUIManager::Hide(WindowType::Gameplay);
    EXPECT_FALSE(gameplay->IsVisible());
    EXPECT_FALSE(gameplay->gameObject().activeSelf());
}

class CloseButtonTest : public engine::test::WorldTest {};

TEST_F(CloseButtonTest, IgnoresTapsForHalfASecondOfRealTime) {
    // With no close button created yet there is no transform to give; after the first Step it is
    // the one of the new object.
    EXPECT_EQ(GUIManager::CloseButton::GetTransform(), nullptr);
    engine::GameObject* object = engine::GameObject::Create("Close");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<GUIManager::CloseButton>();
    // With the time scale at zero, a delay in game time would never end. The checks at 0.4 s and
    // 0.6 s enclose the half second.
    engine::Time::SetTimeScale(0.0f);
    Step();
    EXPECT_EQ(GUIManager::CloseButton::GetTransform(), &object->transform());
    EXPECT_FALSE(button->interactable());
    RunFor(0.4);
    EXPECT_FALSE(button->interactable());
    RunFor(0.2);
    EXPECT_TRUE(button->interactable());
}

}  // namespace
