/*
 * Checks the draw commands that reach the headless backend: their order, place, colour, clipping
 * and font size. A test builds canvases and elements, runs a Step to produce a frame, and reads
 * that frame back by name or by index. After a later change it steps again before looking. The
 * fixture adds a camera and one world sprite, "field", so the expected lists also tell whether the
 * interface draws over or under the world.
 */
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class UiSystemTest : public test::UiTest {
  protected:
    // A camera over a world sprite, so that the world draws too.
    void SetUp() override {
        auto* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera_ = cameraObject->AddComponent<Camera>();
        auto* field = GameObject::Create("Field")->AddComponent<SpriteRenderer>();
        field->SetSprite(Sprite("field"));
        field->SetSortingLayerName("Items");
        // List order is drawing order: the field on "Items" comes after "Default" and before "UI"
        // and "PopUp".
        SortingLayers::SetLayers({"Default", "Items", "UI", "PopUp"});
    }

    [[nodiscard]] const DrawCommand& Drawn(const std::string& name) {
        const DrawCommand* command = harness().renderBackend().Find(name);
        EXPECT_NE(command, nullptr) << name;
        // EXPECT_NE records the failure but lets the function go on, so a missing command still
        // needs something to return; being static, this empty one outlives the call and the
        // reference stays valid.
        static const DrawCommand none;
        return command != nullptr ? *command : none;
    }

    Camera* camera_ = nullptr;
};

TEST_F(UiSystemTest, CanvasesDrawOverTheWorldInOrderOfLayerThenOrder) {
    // The layer outranks the order: the popup with 201 draws over the hud with 500, as "PopUp"
    // comes after "UI". Within "UI", -5 puts the background under the hud. The canvases are made
    // in another order than they draw, so creation order cannot produce the expected list.
    Canvas* popup = MakeCanvas("Popup", 201);
    popup->SetSortingLayerName("PopUp");
    Canvas* hud = MakeCanvas("Hud", 500);
    hud->SetSortingLayerName("UI");
    Canvas* background = MakeCanvas("Background", -5);
    background->SetSortingLayerName("UI");
    MakeImage("dialog", popup->gameObject(), {540, 960}, {600, 400})->SetSprite("dialog");
    MakeImage("coins_bar", hud->gameObject(), {540, 1800}, {1000, 100})->SetSprite("coins_bar");
    MakeImage("sky", background->gameObject(), {540, 960}, {1080, 1920})->SetSprite("sky");
    MakeImage("frame", background->gameObject(), {540, 960}, {1000, 1800})->SetSprite("frame");
    Step();

    EXPECT_EQ(harness().renderBackend().DrawnNames(),
              (std::vector<std::string>{"field", "sky", "frame", "coins_bar", "dialog"}));
    const DrawCommand& bar = Drawn("coins_bar");
    EXPECT_EQ(bar.center, Vector2(540.0f, 1800.0f));
    EXPECT_EQ(bar.size, Vector2(1000.0f, 100.0f));
    EXPECT_EQ(bar.sortingLayer, SortingLayers::IndexOf("UI"));
    EXPECT_EQ(bar.sortingOrder, 500);
}

TEST_F(UiSystemTest, WhatIsHiddenOrFadedOutIsNotDrawn) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* shown = MakeImage("shown", canvas->gameObject(), {540, 960}, {100, 100});
    shown->SetSprite("shown");
    MakeImage("off", canvas->gameObject(), {540, 960}, {100, 100})->SetSprite("off");
    canvas->transform().Find("off")->gameObject().SetActive(false);
    Image* faded = MakeImage("faded", canvas->gameObject(), {540, 960}, {100, 100});
    faded->SetSprite("faded");
    // Faded by its group, not by its colour; the command is dropped altogether instead of being
    // drawn with alpha 0.
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    Image* halved = MakeImage("halved", canvas->gameObject(), {540, 960}, {100, 100});
    halved->SetSprite("halved");
    halved->SetColor({1, 0, 0, 0.5f});
    canvas->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Step();

    EXPECT_EQ(harness().renderBackend().DrawnNames(), (std::vector<std::string>{"field", "shown", "halved"}));
    // Alpha is the product of the image's own 0.5 and the canvas group's 0.5, so 0.25; the red is
    // untouched.
    EXPECT_EQ(Drawn("halved").color, Color(1, 0, 0, 0.25f));

    canvas->SetEnabled(false);
    Step();
    EXPECT_EQ(harness().renderBackend().DrawnNames(), (std::vector<std::string>{"field"}));
}

// Canvases of one layer and order draw in the order they were made, also once switched off and on
// again, by the component or by an object above it.
TEST_F(UiSystemTest, ACanvasSwitchedOnAgainKeepsItsPlaceAmongEquals) {
    auto* holder = GameObject::Create("Holder");
    std::vector<Canvas*> canvases;
    for (const char* name : {"first", "second", "third"}) {
        Canvas* canvas = MakeCanvas(name, 0, holder);
        // The sprite carries the canvas's name, so the drawn names give the order of the canvases.
        MakeImage(name, canvas->gameObject(), {540, 960}, {100, 100})->SetSprite(name);
        canvases.push_back(canvas);
    }
    Step();
    const std::vector<std::string> all{"field", "first", "second", "third"};
    ASSERT_EQ(harness().renderBackend().DrawnNames(), all);

    const struct {
        const char* what;
        std::function<void(bool)> switchFirst;
        std::vector<std::string> whileOff;
    } cases[] = {
        {"the component", [&](bool on) { canvases[0]->SetEnabled(on); }, {"field", "second", "third"}},
        {"its object",
         [&](bool on) { canvases[0]->gameObject().SetActive(on); },
         {"field", "second", "third"}},
        {"the object above", [&](bool on) { holder->SetActive(on); }, {"field"}},
    };
    // A case leaves its canvases switched on again, so the next one starts from the full list.
    for (const auto& c : cases) {
        c.switchFirst(false);
        Step();
        EXPECT_EQ(harness().renderBackend().DrawnNames(), c.whileOff) << c.what;
        c.switchFirst(true);
        Step();
        EXPECT_EQ(harness().renderBackend().DrawnNames(), all) << c.what;
    }
}

TEST_F(UiSystemTest, LabelsDrawTheirRunsAndImagesWithoutASpriteFillTheirRectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Panel", canvas->gameObject(), {540, 960}, {300, 80})->SetColor(Color::black());
    auto* label =
        MakeRect("Label", canvas->gameObject(), {540, 960}, {300, 80})->gameObject().AddComponent<Text>();
    label->SetFontSize(32);
    label->SetAlignment(Text::Anchor::MiddleRight);
    // The markup splits the text into three runs, drawn as separate commands: bold "120", plain "
    // / " and italic "485".
    label->SetText("<b>120</b> / <i>485</i>");
    Step();

    const auto& frame = harness().renderBackend().lastFrame();
    // Entry 0 is the field and entry 1 the panel. The size is asserted ahead of the indices that
    // need it, so a short frame ends the test instead of being read past its end.
    ASSERT_GE(frame.size(), 4u);
    EXPECT_EQ(frame[1].kind, DrawKind::RectFill);
    EXPECT_EQ(frame[1].color, Color::black());
    EXPECT_EQ(frame[2].kind, DrawKind::Text);
    EXPECT_EQ(frame[2].name, "120");
    EXPECT_TRUE(frame[2].bold);
    EXPECT_EQ(frame[2].fontSize, 32.0f);
    EXPECT_EQ(frame[2].textAnchor, TextAnchor::MiddleRight);
    ASSERT_EQ(frame.size(), 5u);
    EXPECT_EQ(frame[3].name, " / ");
    EXPECT_FALSE(frame[3].bold);
    EXPECT_EQ(frame[4].name, "485");
    EXPECT_TRUE(frame[4].italic);
    EXPECT_EQ(frame[4].textAnchor, TextAnchor::MiddleRight);
}

TEST_F(UiSystemTest, MasksAndFillsClipWhatIsDrawn) {
    Canvas* canvas = MakeCanvas("Canvas");
    // Centre (540, 500) and size 400 x 400 put the left edge at 340 and the lower edge at 300,
    // which is the clip expected of the item.
    RectTransform* viewport = MakeRect("Viewport", canvas->gameObject(), {540, 500}, {400, 400});
    viewport->gameObject().AddComponent<RectMask2D>();
    // At (200, 0) from the viewport's corner its centre is on the lower edge, so its lower half
    // falls outside the mask.
    MakeImage("item", viewport->gameObject(), {200, 0}, {200, 200})->SetSprite("item");
    Image* bar = MakeImage("bar", canvas->gameObject(), {540, 1500}, {400, 50});
    bar->SetSprite("bar");
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    Step();

    const DrawCommand& item = Drawn("item");
    EXPECT_TRUE(item.clipped);
    EXPECT_EQ(item.clip, Rect(340, 300, 400, 400));
    const DrawCommand& fill = Drawn("bar");
    EXPECT_TRUE(fill.clipped);
    // The bar starts at x = 540 - 200 = 340 and y = 1500 - 25 = 1475, and a quarter of its 400 is
    // 100 wide. The fill is done by clipping; the size stays the full 400 x 50.
    EXPECT_EQ(fill.clip, Rect(340, 1475, 100, 50));
    EXPECT_EQ(fill.size, Vector2(400, 50));

    bar->SetFillOrigin(1);  // from the right
    Step();
    // Filled from the other side: the right edge at 740 less 100 gives 640.
    EXPECT_EQ(Drawn("bar").clip, Rect(640, 1475, 100, 50));
    bar->SetFillAmount(0.0f);
    Step();
    EXPECT_EQ(harness().renderBackend().Find("bar"), nullptr);
}

TEST_F(UiSystemTest, ACameraCanvasDrawsAmongTheSpritesOfItsCamera) {
    Canvas* canvas = MakeCanvas("Labels");
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera_);
    canvas->SetSortingLayerName("Default");  // under the field's "Items"
    MakeImage("label", canvas->gameObject(), {540, 960}, {200, 100})->SetSprite("label");
    Step();

    EXPECT_EQ(harness().renderBackend().DrawnNames(), (std::vector<std::string>{"label", "field"}));
    // Place and size still come out in screen pixels, as on an overlay canvas; the tolerance
    // allows for rounding.
    EXPECT_NEAR(Drawn("label").center.x, 540.0f, 1e-2f);
    EXPECT_NEAR(Drawn("label").size.x, 200.0f, 1e-2f);
}

// A label's font size is in its own units: it grows and shrinks with its rectangle on the screen, by a
// canvas's scaler and, in the world, by the camera's zoom.
TEST_F(UiSystemTest, TextsScaleWithTheirCanvasAndInTheWorldWithTheZoom) {
    auto* plate = GameObject::Create("Plate");
    auto* world = plate->AddComponent<Canvas>();
    world->SetRenderMode(Canvas::RenderMode::WorldSpace);
    RectTransform::Require(*plate).SetSizeDelta({200.0f, 60.0f});
    plate->transform().SetLocalScale({0.01f, 0.01f, 1.0f});  // two world units wide
    auto* points = MakeRect("Points", *plate, {100, 30}, {200, 60})->gameObject().AddComponent<Text>();
    // 40 units at a scale of 0.01 are 0.4 world units, the factor in the check below.
    points->SetFontSize(40);
    points->SetText("0 / 12");
    Canvas* hud = MakeCanvas("Hud");
    auto* scaler = hud->gameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({2160.0f, 3840.0f});  // twice the screen: half a pixel a unit
    auto* coins =
        MakeRect("Coins", hud->gameObject(), {540, 960}, {300, 80})->gameObject().AddComponent<Text>();
    // At half a pixel a unit, 32 units are 16 pixels, whatever the camera's zoom.
    coins->SetFontSize(32);
    coins->SetText("120");

    for (const float zoom : {5.0f, 10.0f}) {
        SCOPED_TRACE(zoom);
        camera_->SetOrthographicSize(zoom);
        Step();
        // The orthographic size is half the view's height in world units: at 5 the 1920 pixels
        // cover 10 units, 192 pixels each, so the label is 384 wide with a font of 76.8; at 10
        // both are halved.
        const float pixelsPerUnit = 1920.0f / (2.0f * zoom);
        const DrawCommand& label = Drawn("0 / 12");
        EXPECT_NEAR(label.size.x, 2.0f * pixelsPerUnit, 1e-2f);
        EXPECT_NEAR(label.fontSize, 0.4f * pixelsPerUnit, 1e-2f);
        EXPECT_NEAR(Drawn("120").fontSize, 16.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
