/*
 * Follows the fade image through its cycle: hidden at the start, shown at full alpha, faded out by
 * a coroutine that stops and resumes with the game clock, and hidden at once by the fast call.
 */
#include "farm_map/cells/fade_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace MetaWorld {
namespace {

class FadeControllerTest : public engine::test::WorldTest {
  protected:
    FadeControllerTest() {
        auto* object = engine::GameObject::Create("Fade");
        image = engine::GameObject::Create("FadeImage", object)->AddComponent<engine::Image>();
        // Inactive while the component is added, so its colour and image are in place before it
        // becomes active.
        object->SetActive(false);
        fade = object->AddComponent<FadeController>();
        fade->fadeColor = {0.1f, 0.2f, 0.3f, 1.0f};
        fade->fadeImage = image;
        object->SetActive(true);
        Step();
    }

    engine::Image* image = nullptr;
    FadeController* fade = nullptr;
};

TEST_F(FadeControllerTest, StartsHiddenShowsInItsColourAndFadesOutOverOneSecondOfGameTime) {
    EXPECT_FALSE(image->gameObject().activeSelf());
    fade->ShowFade();
    EXPECT_TRUE(image->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);

    (void)fade->StartRoutine(fade->HideFade());
    // Half of the one second is over, so alpha is near 0.5; the tolerance allows for whole frames.
    RunFor(0.5);
    EXPECT_TRUE(image->gameObject().activeSelf());
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(image->color().r, 0.1f);

    engine::Time::SetTimeScale(0.0f);  // a stopped game clock holds the fade
    const float held = image->color().a;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(image->color().a, held);
    engine::Time::SetTimeScale(1.0f);
    // 0.5 s before the stop and 0.6 s after it make 1.1 s of game time, past the end of the fade.
    RunFor(0.6);
    EXPECT_FALSE(image->gameObject().activeSelf());

    fade->ShowFade();
    fade->HideFadeFast();
    EXPECT_FALSE(image->gameObject().activeSelf());
}

}  // namespace
}  // namespace MetaWorld
