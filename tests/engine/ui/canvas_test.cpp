/*
 * Checks how canvases scale, place and sort themselves, and which element answers at a given
 * pixel. Canvases come from the fixture's helpers, are changed through setters and are then read
 * back. Scale and placement are read after a Step(), while questions about hierarchy, sorting and
 * groups must be answered correctly right after a change. Nested canvases and canvas groups both
 * take part of their state from what lies above them, so several tests change a parent and look at
 * the child.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// The tweens of fades, fills and colours reach the interface's parts.
static_assert(AlphaTarget<CanvasGroup>);
static_assert(FillTarget<Image>);
static_assert(ColorTarget<Image> && ColorTarget<Text>);

class CanvasTest : public test::UiTest {};

TEST_F(CanvasTest, AScalerFitsTheReferenceResolutionToTheScreen) {
    const struct {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float factor;  // on a 1080 x 1920 screen, for a 720 x 1280 reference... or 1080 x 1080
    } cases[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1920.0f / 1080.0f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1920.0f / 1080.0f)},
        {CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.0f},
        {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 1920.0f / 1080.0f},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Against the 1080 x 1920 screen the width ratio is 1 and the height ratio about 1.778. Match
    // 0 takes the width, 1 the height and 0.5 their geometric mean, about 1.333; Expand takes the
    // smaller ratio and Shrink the larger.
    scaler->SetReferenceResolution({1080.0f, 1080.0f});
    // One scaler goes through the cases, so mode and match are both set each time and nothing
    // carries over.
    for (const auto& c : cases) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        Step();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor);
        const auto* rt = canvas->GetComponent<RectTransform>();
        // In canvas units the screen gets smaller as the factor grows: at 1.333 it measures 810 by
        // 1440.
        EXPECT_NEAR(rt->rect().width, 1080.0f / c.factor, 1e-3f);
        EXPECT_NEAR(rt->rect().height, 1920.0f / c.factor, 1e-3f);
        // Whatever the scale, the canvas covers the screen.
        const auto corners = rt->GetWorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right. The second check is looser
        // because float rounding grows with the size of the value.
        EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
        EXPECT_NEAR(corners[2].y, 1920.0f, 1e-2f);
    }
}

TEST_F(CanvasTest, ACanvasFollowsTheScreenAndKeepsItsElementsAnchored) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* corner = MakeRect("TopRight", canvas->gameObject(), Vector2::zero(), {100.0f, 100.0f});
    corner->SetAnchors(Vector2::one(), Vector2::one());
    corner->SetAnchoredPosition({-50.0f, -50.0f});
    Step();

    Screen::SetResolution(1920, 1080);
    Step();

    // The offset of -50 counts from the top right corner, now at (1920, 1080). On the 1080 x 1920
    // screen the same element stood at (1030, 1870).
    EXPECT_EQ(corner->transform().position(), Vector3(1870.0f, 1030.0f, 0.0f));
}

TEST_F(CanvasTest, ANestedCanvasSortsWithItsParentUnlessItOverrides) {
    Canvas* root = MakeCanvas("Root", 3);
    root->SetSortingLayerName("UI");
    Canvas* nested = MakeCanvas("Window", 0, &root->gameObject());
    Step();

    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(&nested->rootCanvas(), root);
    EXPECT_EQ(&nested->sortingCanvas(), root);
    // Detaches the sorting only: the canvas stays a child of root, so disabling root below still
    // hides it.
    nested->SetOverrideSorting(true);
    EXPECT_EQ(&nested->sortingCanvas(), nested);

    root->SetEnabled(false);
    EXPECT_FALSE(nested->IsShown());
}

// The parent canvas is remembered between frames: moving an object, adding a canvas above it or
// destroying one must show at once.
TEST_F(CanvasTest, ANestedCanvasFollowsItsHierarchyAsItChanges) {
    Canvas* root = MakeCanvas("Root");
    Canvas* other = MakeCanvas("Other");
    GameObject* holder = GameObject::Create("Holder", &root->gameObject());
    Canvas* nested = MakeCanvas("Label", 0, holder);
    Step();
    ASSERT_EQ(nested->parentCanvas(), root);

    // Only the holder moves. The direct parent of nested stays the same, so the remembered canvas
    // has to follow a change further up.
    holder->transform().SetParent(&other->transform(), false);
    EXPECT_EQ(nested->parentCanvas(), other);

    Canvas* middle = holder->AddComponent<Canvas>();
    EXPECT_EQ(nested->parentCanvas(), middle);
    // parentCanvas() is the nearest canvas above and rootCanvas() the topmost, so adding middle
    // changes just the first.
    EXPECT_EQ(&nested->rootCanvas(), other);

    // Destruction waits for the end of the frame, hence the Step() before asking again.
    Destroy(middle);
    Step();
    EXPECT_EQ(nested->parentCanvas(), other);

    holder->transform().SetParent(nullptr, false);
    EXPECT_TRUE(nested->isRootCanvas());
}

TEST_F(CanvasTest, AHigherSortingOrderDrawsAndTakesTouchesOverALowerOne) {
    Canvas* root = MakeCanvas("Root");
    Canvas* popup = MakeCanvas("Popup", 0, &root->gameObject());
    Button* behind = MakeButton("Behind", root->gameObject(), {540.0f, 300.0f});
    Button* inPopup = MakeButton("InPopup", popup->gameObject(), {540.0f, 300.0f});
    behind->transform().SetAsLastSibling();  // drawn after the popup's canvas in the hierarchy
    Step();
    EXPECT_EQ(eventSystem_->RaycastAll({540.0f, 300.0f}).front().gameObject.Get(), &behind->gameObject());

    // From here the popup's own order outranks its place in the hierarchy, with no frame needed in
    // between.
    popup->SetOverrideSorting(true);
    popup->SetSortingOrder(201);
    EXPECT_EQ(eventSystem_->RaycastAll({540.0f, 300.0f}).front().gameObject.Get(), &inPopup->gameObject());
}

TEST_F(CanvasTest, ACameraCanvasStandsInFrontOfItsCameraAndTakesTouchesThere) {
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({20.0f, 30.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(8.0f);
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5.0f);
    Button* button = MakeButton("Play", canvas->gameObject(), {540.0f, 300.0f});
    Step();

    // The camera stands at z = -10 and looks along +z, so a plane distance of 5 gives z = -5.
    EXPECT_EQ(canvas->transform().position(), Vector3(20.0f, 30.0f, -5.0f));
    // The orthographic size is half the view height, so 16 units are spread over 1920 pixels.
    EXPECT_FLOAT_EQ(canvas->transform().localScale().y, 16.0f / 1920.0f);
    EXPECT_FALSE(canvas->isOverlay());
    // Raycasts still take screen pixels, although the canvas now has world units.
    const auto hits = eventSystem_->RaycastAll({540.0f, 300.0f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), &button->gameObject());
    EXPECT_EQ(hits[0].camera.Get(), camera);
}

TEST_F(CanvasTest, CanvasGroupsMultiplyTheirAlphaAndCombineTheirFlags) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* outer = canvas->gameObject().AddComponent<CanvasGroup>();
    Image* panel = MakeImage("Panel", canvas->gameObject(), {540.0f, 960.0f}, {400.0f, 400.0f});
    auto* inner = panel->gameObject().AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.4f);
    inner->SetInteractable(false);

    // The alphas multiply: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(panel->gameObject()), 0.2f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(panel->gameObject()));
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(panel->gameObject()), 0.4f);
    // A disabled group drops out with its flags: the alpha falls back to the 0.5 of outer, and
    // interaction is allowed again.
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(panel->gameObject()), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(panel->gameObject()));
    // Values above 1 are clamped when set.
    outer->SetAlpha(3.0f);
    EXPECT_EQ(outer->alpha(), 1.0f);
}

}  // namespace
}  // namespace engine
