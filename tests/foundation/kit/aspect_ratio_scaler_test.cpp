/*
 * Checks two scalers that resize objects to suit the screen's aspect and, on tablets, its physical
 * size. The fixture sets the resolution and density first, then wakes a fresh scaler over a fresh
 * panel and reads the panel's scale. Subscriptions to the two static end events count the scalings
 * done in the whole test. The last test leaves that path aside and calls the scaling methods
 * directly to check their bounds.
 */
#include "foundation/kit/aspect_ratio_scaler.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/testing/world_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/auto_aspect_ratio.h"
#include "foundation/kit/scale_by_aspect_ratio.h"

namespace {

using Zeth::AutoAspectRatio;

class AspectRatioScalerTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        autoEnd_ = AutoAspectRatio::AspectRatioEnd().Subscribe([this] { ++autoEnds; });
        scaleEnd_ = ScaleByAspectRatio::AspectRatioEnd().Subscribe([this] { ++scaleEnds; });
    }

    // A landscape screen of that aspect; a 10-inch tablet or a 5.5-inch phone.
    static void UseScreen(int width, int height, bool tablet) {
        engine::Screen::SetResolution(width, height);
        const float diagonal = std::sqrt(static_cast<float>(width * width + height * height));
        // Diagonal pixels over inches give the density: 2048 x 1536 is 2560 pixels corner to
        // corner, so a tablet reports 256 dpi.
        engine::Screen::SetDpi(diagonal / (tablet ? 10.0f : 5.5f));
    }

    // A scaler of type T over one object in the x-and-y list, woken now; the object's x scale after.
    template <class T>
    float ScaledBy(void (*configure)(T&) = nullptr) {
        auto* target = engine::GameObject::Create("Panel");
        auto* object = engine::GameObject::Create("Fit");
        // Kept inactive until the list and the options are filled in, so the scaler does not start
        // work with its defaults.
        object->SetActive(false);
        auto* scaler = object->AddComponent<T>();
        scaler->transformsToResizeXY = {target};
        if (configure != nullptr) {
            configure(*scaler);
        }
        object->SetActive(true);
        Step();
        return target->transform().localScale().x;
    }

    int autoEnds = 0;
    int scaleEnds = 0;
    engine::Subscription autoEnd_;
    engine::Subscription scaleEnd_;
};

TEST_F(AspectRatioScalerTest, MultipliersFollowTheAspect) {
    struct Case {
        int width;
        int height;
        float autoMultiplier;
        float lineMultiplier;
    };
    // The first multiplier is the aspect over 16:9, plus 0.02: 20:9 gives 1.25 + 0.02 = 1.27. The
    // second is a line through 1.02 at 16:9 that rises 0.45 per unit of aspect: 1.02 + 0.45 x
    // 0.4444 = 1.22.
    const Case cases[] = {
        {1920, 1080, 1.02f, 1.02f},
        {2400, 1080, 1.27f, 1.22f},
        {2340, 1080, 1.238750f, 1.195f},  // 19.5:9
        {2640, 1080, 1.395f, 1.32f},      // 22:9
    };
    for (const Case& c : cases) {
        UseScreen(c.width, c.height, false);
        EXPECT_NEAR(ScaledBy<AutoAspectRatio>(), c.autoMultiplier, 1e-4f) << c.width;
        EXPECT_NEAR(ScaledBy<ScaleByAspectRatio>(), c.lineMultiplier, 1e-4f) << c.width;
    }
    // One event per scaler: those of earlier cases still exist but do not raise it again.
    EXPECT_EQ(autoEnds, 4);
    EXPECT_EQ(scaleEnds, 4);
}

TEST_F(AspectRatioScalerTest, TheTabletRuleScalesOnlyAboveOne) {
    UseScreen(2048, 1536, true);  // 4:3: 0.02 + 0.75
    EXPECT_EQ(ScaledBy<AutoAspectRatio>(), 1.0f);
    EXPECT_EQ(autoEnds, 0);

    UseScreen(2560, 1600, true);  // 16:10: 0.94
    // With the tablet rule on, 0.94 is below one, so the panel keeps its scale and no event comes;
    // with it off, as in the next call, the panel shrinks.
    EXPECT_EQ(ScaledBy<ScaleByAspectRatio>(+[](ScaleByAspectRatio& s) { s.scaleOnTablet = true; }), 1.0f);
    EXPECT_EQ(scaleEnds, 0);
    EXPECT_NEAR(ScaledBy<ScaleByAspectRatio>(), 0.94f, 1e-4f);
    EXPECT_EQ(scaleEnds, 1);

    // A multiplier of 1.1 on a tablet: 1.1 + 0.1 x 0.24.
    EXPECT_NEAR(ScaledBy<ScaleByAspectRatio>(+[](ScaleByAspectRatio& s) {
                    s.scaleOnTablet = true;
                    s.defaultBorders = 0.0f;
                    s._defaultScale = 1.1f;
                    s._maxScale = 1.1f;
                }),
                1.124f, 1e-4f);
    UseScreen(1920, 1080, true);  // 16:9 tablet: 1.02 + 0.02 x 0.24
    EXPECT_NEAR(ScaledBy<AutoAspectRatio>(), 1.0248f, 1e-4f);
    UseScreen(2400, 1080, true);  // 2:1 or longer is a phone, whatever its size
    EXPECT_NEAR(ScaledBy<AutoAspectRatio>(), 1.27f, 1e-4f);
}

TEST_F(AspectRatioScalerTest, BoundsHoldPerListAndZeroMeansNone) {
    auto* object = engine::GameObject::Create("Fit");
    object->SetActive(false);
    auto* scaler = object->AddComponent<AutoAspectRatio>();
    object->SetActive(true);
    Step();
    auto* wide = engine::GameObject::Create("Wide");
    auto* free = engine::GameObject::Create("Free");
    scaler->maxXScale = {1.2f, 0.0f};
    scaler->ScaleTransformTo(1.3f, std::vector<engine::Ref<engine::GameObject>>{wide}, false);
    EXPECT_FLOAT_EQ(wide->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(wide->transform().localScale().y, 1.0f);  // x only
    scaler->maxXScale = {};
    scaler->ScaleTransformTo(1.3f, std::vector<engine::Ref<engine::GameObject>>{free}, false);
    EXPECT_FLOAT_EQ(free->transform().localScale().x, 1.3f);

    auto* panel = engine::GameObject::Create("Panel");
    auto& rect = engine::RectTransform::Require(*panel);
    rect.SetSizeDelta({100.0f, 50.0f});
    scaler->minXYSize = {80.0f, 0.0f};
    // 100 x 0.5 = 50 is raised to the minimum of 80, while 50 x 0.5 = 25 stands, its minimum being
    // 0.
    scaler->SizeRectTransformTo(0.5f, std::vector<engine::Ref<engine::RectTransform>>{&rect}, true);
    EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{80.0f, 25.0f}));
    scaler->maxXYSize = {0.0f, 30.0f};
    // Works from the size the last call left: 80 x 2 = 160 has no maximum, and 25 x 2 = 50 is cut
    // to 30.
    scaler->SizeRectTransformTo(2.0f, std::vector<engine::Ref<engine::RectTransform>>{&rect}, true);
    EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{160.0f, 30.0f}));
}

}  // namespace
