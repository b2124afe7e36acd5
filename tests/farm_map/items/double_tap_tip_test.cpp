// The tip bubble above a map item: label, pulse and hint arrow.

#include "farm_map/items/double_tap_tip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "farm_map/services/animated_hint_arrow.h"
#include "scenes/templates/map_item_templates.h"

namespace {

// Notes what the bubble asks of its arrow.
class RecordingArrow final : public MetaWorld::Services::IAnimatedHintArrow {
  public:
    void Show(bool isAttachCamera) override {
        shown = true;
        attachedCamera = isAttachCamera;
        ++shows;
    }
    void Hide() override { shown = false; }

    bool shown = false;
    bool attachedCamera = false;
    int shows = 0;
};

class DoubleTapTipTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        engine::Resources::RegisterTemplate("DoubleTapTip", &scenes::BuildDoubleTapTipTemplate);
        engine::GameObject* made = engine::Resources::Instantiate("DoubleTapTip").Get();
        tip_ = made->GetComponent<MetaWorld::DoubleTapTip>();
        arrow_ = engine::GameObject::Create("Arrow")->AddComponent<RecordingArrow>();
        Step();
    }

    MetaWorld::DoubleTapTip* tip_ = nullptr;
    RecordingArrow* arrow_ = nullptr;
};

TEST_F(DoubleTapTipTest, ShowsItsTextAndPulsesOnlyWhenAsked) {
    EXPECT_FALSE(tip_->IsShown());
    tip_->ShowTip("Tap twice", true, false);
    EXPECT_TRUE(tip_->IsShown());
    EXPECT_EQ(tip_->Text(), "Tap twice");
    EXPECT_TRUE(tip_->IsPulsing());
    // An empty text keeps the one before.
    tip_->ShowTip("", false, false);
    EXPECT_EQ(tip_->Text(), "Tap twice");
    EXPECT_FALSE(tip_->IsPulsing());
    tip_->HideTip();
    EXPECT_FALSE(tip_->IsShown());
}

TEST_F(DoubleTapTipTest, AnArrowOnceWantedComesBackWithEveryTip) {
    // Without an arrow nothing is wanted.
    tip_->ShowTip("x", false, true);
    tip_->HideTip();
    tip_->TryShowHintTip();
    EXPECT_FALSE(tip_->IsShown());

    tip_->SetAnimatedHintArrow(arrow_);
    tip_->ShowTip("x", false, true);
    EXPECT_TRUE(arrow_->shown);
    EXPECT_TRUE(arrow_->attachedCamera);
    tip_->HideTip();
    EXPECT_FALSE(arrow_->shown);
    tip_->ShowTip("y", false, false);
    EXPECT_TRUE(arrow_->shown);
    EXPECT_EQ(arrow_->shows, 2);

    // Readied without the arrow, a chest's landing shows nothing; readied with it, the arrow.
    tip_->HideTip();
    tip_->PrepareTip("z", false);
    tip_->TryShowHintTip();
    EXPECT_FALSE(tip_->IsShown());
    tip_->PrepareTip("", true);
    tip_->TryShowHintTip();
    EXPECT_TRUE(tip_->IsShown());
    EXPECT_EQ(tip_->Text(), "z");
    EXPECT_TRUE(arrow_->shown);
}

}  // namespace
