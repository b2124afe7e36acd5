/*
 * Checks fades of a single sprite, run as a routine on that sprite, and of a full-screen image
 * held by a YColorFade component. Time advances in counted frames of 0.02 s, and the tests look at
 * alpha, at the routine and at whether the object is still switched on.
 */
#include "foundation/kit/y_color_fade.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "tests/support/world_options.h"

namespace {

using Zeth::YColorFade;

// Frames of one fixed step each (0.02 s).
class YColorFadeTest : public engine::test::WorldTest {
  protected:
    YColorFadeTest() : WorldTest(hayloft::testing::WithFrameTime(0.02)) {}

    engine::SpriteRenderer* Darkness(float alpha) {
        auto* sprite = engine::GameObject::Create("Darkness")->AddComponent<engine::SpriteRenderer>();
        sprite->SetColor(engine::Color::black().WithAlpha(alpha));
        return sprite;
    }
};

TEST_F(YColorFadeTest, ASpriteFadesInToItsValueWithoutPassingIt) {
    engine::SpriteRenderer* darkness = Darkness(0.0f);
    Step();
    const engine::RoutineHandle fade = YColorFade::FadeInOrOut(*darkness, 0.6f, 1.0f);
    // The counts fit a change of 0.02 in alpha per frame: 0.6 / 0.02 = 30 frames, so the fade
    // still runs after 29 and is over after 32.
    Step(29);
    EXPECT_TRUE(darkness->IsRoutineRunning(fade));
    Step(3);
    EXPECT_FALSE(darkness->IsRoutineRunning(fade));
    // The fade may end up to one frame's change short of its target, but not above it.
    EXPECT_LE(darkness->color().a, 0.6f);
    EXPECT_NEAR(darkness->color().a, 0.6f, 0.021f);

    // This sprite starts above the target. A fade to 0.6 leaves it at 0.8 and does not darken it.
    engine::SpriteRenderer* brighter = Darkness(0.8f);
    Step();
    (void)YColorFade::FadeInOrOut(*brighter, 0.6f, 1.0f);
    Step(40);
    EXPECT_EQ(brighter->color().a, 0.8f);
}

TEST_F(YColorFadeTest, AFadeOutEndsWithTheSpriteSwitchedOff) {
    engine::SpriteRenderer* darkness = Darkness(0.6f);
    Step();
    (void)YColorFade::FadeInOrOut(*darkness, 0.0f, 1.0f);
    Step(25);
    EXPECT_TRUE(darkness->gameObject().activeSelf());
    Step(10);
    EXPECT_FALSE(darkness->gameObject().activeSelf());
    EXPECT_FALSE(darkness->enabled());

    // A fade in switches it on again.
    (void)YColorFade::FadeInOrOut(*darkness, 0.5f, 1.0f);
    // No step has run since the call, so the sprite is switched on by the call itself and not by
    // the routine's first frame.
    EXPECT_TRUE(darkness->gameObject().activeSelf());
    EXPECT_TRUE(darkness->enabled());
}

TEST_F(YColorFadeTest, ANewerFadeOfTheSameSpriteStopsTheOlder) {
    engine::SpriteRenderer* darkness = Darkness(0.0f);
    Step();
    (void)YColorFade::FadeInOrOut(*darkness, 0.6f, 1.0f);  // shown ...
    // Five frames bring alpha to about 0.1. If the older fade kept running, it would work against
    // the newer one and could lift alpha past the 0.11 checked below.
    Step(5);
    (void)YColorFade::FadeInOrOut(*darkness, 0.0f, 1.0f);  // ... and hidden at once after
    Step(60);
    EXPECT_FALSE(darkness->gameObject().activeSelf());
    EXPECT_LT(darkness->color().a, 0.11f);
}

TEST_F(YColorFadeTest, TheFullScreenImageShowsAndFadesOut) {
    auto* holder = engine::GameObject::Create("Fader");
    // The image is a child of the holder, so switching it off leaves the component that runs the
    // fade active.
    auto* image = engine::GameObject::Create("Black", holder)->AddComponent<engine::Image>();
    auto* fader = holder->AddComponent<YColorFade>();
    fader->fadeImage = image;
    fader->fadeColor = engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    Step();
    EXPECT_FALSE(image->gameObject().activeSelf());  // hidden when created

    fader->ShowFade();
    EXPECT_TRUE(image->gameObject().activeSelf());
    // Showing is immediate: the full colour is there without a step. Hiding takes time, and from
    // 0.5 about 25 frames fit the checks at 20 and 30.
    EXPECT_EQ(image->color(), fader->fadeColor);
    fader->HideFade();
    Step(20);
    EXPECT_TRUE(image->gameObject().activeSelf());
    EXPECT_LT(image->color().a, 0.2f);
    Step(10);
    EXPECT_FALSE(image->gameObject().activeSelf());
}

}  // namespace
