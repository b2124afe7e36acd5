/*
 * Drives a group of toggles by taps and by direct calls, and compares the recorded change events
 * and their order with the states left behind. The fixture gives a toggle its starting state, then
 * its group, then the subscription, so the record is empty when a test begins. Taps pass through
 * the canvas's pointer input, while SetIsOn and the group's own calls do without it.
 */
#include "engine/ui/toggle_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class ToggleGroupTest : public test::UiTest {
  protected:
    // Three toggles of one group side by side, the first on; every change is recorded as
    // "<name>:on" or "<name>:off".
    void SetUp() override {
        canvas_ = MakeCanvas("Canvas");
        group_ = canvas_->gameObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::to_string(30 * (i + 1));
            auto* toggle = MakeImage(name, canvas_->gameObject(), At(i), {100.0f, 100.0f})
                               ->gameObject()
                               .AddComponent<Toggle>();
            // Set quietly, before the toggle joins the group and before the subscription, so the
            // starting state leaves no entry in changes_.
            toggle->SetIsOnWithoutNotify(i == 0);
            toggle->SetGroup(group_);
            subscriptions_.push_back(toggle->onValueChanged().Subscribe(
                [this, name](bool on) { changes_.push_back(name + (on ? ":on" : ":off")); }));
            toggles_.push_back(toggle);
        }
        Step();
    }

    // Centres lie at x = 200, 500 and 800; with images 100 wide, a tap at one centre falls on that
    // toggle alone.
    static Vector2 At(int i) { return {200.0f + 300.0f * static_cast<float>(i), 500.0f}; }

    Canvas* canvas_ = nullptr;
    ToggleGroup* group_ = nullptr;
    std::vector<Toggle*> toggles_;
    std::vector<Subscription> subscriptions_;
    std::vector<std::string> changes_;
};

TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesTheOthersOffFirst) {
    gestures().Tap(At(2));

    EXPECT_EQ(changes_, (std::vector<std::string>{"30:off", "90:on"}));
    EXPECT_EQ(group_->ActiveToggles(), (std::vector<Toggle*>{toggles_[2]}));

    toggles_[1]->SetIsOn(true);
    EXPECT_EQ(changes_.back(), "60:on");
    EXPECT_FALSE(toggles_[2]->isOn());
}

TEST_F(ToggleGroupTest, TheLastToggleOnStaysOnUnlessTheGroupAllowsNone) {
    // A tap on the one toggle that is on asks it to go off, as SetIsOn(false) does next; the group
    // refuses both and no change is reported.
    gestures().Tap(At(0));
    toggles_[0]->SetIsOn(false);
    EXPECT_TRUE(toggles_[0]->isOn());
    EXPECT_TRUE(changes_.empty());

    group_->SetAllowSwitchOff(true);
    gestures().Tap(At(0));
    EXPECT_FALSE(group_->AnyTogglesOn());
    EXPECT_EQ(changes_, (std::vector<std::string>{"30:off"}));
}

TEST_F(ToggleGroupTest, QuietChangesReportNothing) {
    toggles_[1]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles_[0]->isOn());

    group_->SetAllTogglesOff(false);
    EXPECT_FALSE(group_->AnyTogglesOn());
    // Told that one is on while all are off, the group switches nothing on.
    group_->NotifyToggleOn(*toggles_[0], false);
    EXPECT_FALSE(group_->AnyTogglesOn());
    EXPECT_TRUE(changes_.empty());
}

TEST_F(ToggleGroupTest, AGroupStartsWithOneToggleOn) {
    auto* other = canvas_->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> members;
    // Two of the three are on when they join, which the group has to settle by the end of the
    // step.
    for (const bool on : {false, true, true}) {
        auto* toggle = GameObject::Create("T", &canvas_->gameObject())->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(on);
        members.push_back(toggle);
    }
    for (Toggle* toggle : members) {
        toggle->SetGroup(other);
    }
    Step();
    EXPECT_EQ(other->ActiveToggles(), (std::vector<Toggle*>{members[2]}));  // the last one switched on wins

    other->SetAllTogglesOff();
    // With none on and switching off not allowed, this switches on the first toggle that joined.
    other->EnsureValidState();
    EXPECT_EQ(other->GetFirstActiveToggle(), members[0]);
}

TEST_F(ToggleGroupTest, ADisabledToggleLeavesItsGroupAndADeadOneDropsOut) {
    // Takes effect at once, with no step in between, whereas the destroyed toggle below is checked
    // after a step.
    toggles_[1]->gameObject().SetActive(false);
    EXPECT_EQ(group_->toggles().size(), 2u);

    Destroy(&toggles_[2]->gameObject());
    Step();
    EXPECT_EQ(group_->toggles(), (std::vector<Toggle*>{toggles_[0]}));
}

TEST_F(ToggleGroupTest, ATogglesGraphicShowsWhileItIsOn) {
    // (50, 50) is measured from the toggle's lower-left corner, so the check sits in the middle of
    // its 100 x 100 rectangle.
    auto* check = MakeImage("Check", toggles_[1]->gameObject(), {50.0f, 50.0f}, {40.0f, 40.0f});
    toggles_[1]->SetGraphic(check);
    EXPECT_FALSE(check->enabled());

    gestures().Tap(At(1));

    EXPECT_TRUE(check->enabled());
}

TEST_F(ToggleGroupTest, AToggleOutsideTheGroupIsRefused) {
    auto* stranger = GameObject::Create("Stranger", &canvas_->gameObject())->AddComponent<Toggle>();
    group_->NotifyToggleOn(*stranger);

    EXPECT_TRUE(toggles_[0]->isOn());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Toggle 'Stranger' is not part of the toggle group"));
}

}  // namespace
}  // namespace engine
