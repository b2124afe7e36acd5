#include "scenes/loader_scene.h"

#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/analytics/analytic_providers.h"
#include "foundation/analytics/in_game_timer.h"
#include "foundation/analytics/service_initializers.h"
#include "foundation/analytics/statistics.h"
#include "foundation/audio/audio_core_init.h"
#include "foundation/scenes/dynamic_loading_screen_view.h"
#include "foundation/scenes/main_logo_view.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/ui_fader.h"

namespace scenes {
namespace {

using Prototype::SceneLoaderCore::Helpers::SceneLoader;
using Prototype::SceneLoaderCore::Helpers::UIFader;

constexpr int kLoadingCanvasOrder = 1000;  // above every window of every scene

// Covers its parent.
engine::RectTransform& Stretched(engine::GameObject& object) {
    auto& rect = engine::RectTransform::Require(object);
    rect.SetAnchors(engine::Vector2::zero(), engine::Vector2::one());
    rect.SetSizeDelta(engine::Vector2::zero());
    rect.SetAnchoredPosition(engine::Vector2::zero());
    return rect;
}

// `size` canvas units, its centre `offset` from the anchor, a share of its parent.
engine::RectTransform& Placed(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 offset,
                              engine::Vector2 size) {
    auto& rect = engine::RectTransform::Require(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

engine::Image* AddImage(engine::GameObject& object, std::string sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    return image;
}

// A skeleton of data/animations/skeletons/, running on unscaled time like everything on a loading
// screen.
engine::SkeletonAnimation* AddSkeleton(engine::GameObject& object, const char* skeleton) {
    auto* animation = object.AddComponent<engine::SkeletonAnimation>();
    std::string error;
    if (!animation->SetSkeletonData(skeleton, &error)) {
        engine::Log::Error("The loading screen's skeleton is unusable: " + error);
    }
    animation->SetUnscaledTime(true);
    return animation;
}

engine::GameObject* BuildLogoScreen(engine::GameObject& canvas, UIFader& fader) {
    auto* screen = engine::GameObject::Create("MainLogoScreen", &canvas);
    Stretched(*screen);
    AddImage(Stretched(*engine::GameObject::Create("Background", screen)).gameObject(), "loading_background");

    auto* logo = engine::GameObject::Create("Logo", screen);
    Placed(*logo, {0.5f, 0.5f}, {0.0f, 200.0f}, {640.0f, 640.0f});
    AddImage(*logo, "loading_logo");
    screen->AddComponent<MainLogoView>()->_views = {AddSkeleton(*logo, "LoadingLogo")};

    auto* bar = engine::GameObject::Create("ProgressBar", screen);
    Placed(*bar, {0.5f, 0.0f}, {0.0f, 320.0f}, {720.0f, 48.0f});
    AddImage(*bar, "loading_bar_back");
    auto* fill = engine::GameObject::Create("Fill", bar);
    auto& fillRect = Stretched(*fill);
    fillRect.SetOffsetMin({8.0f, 8.0f});
    fillRect.SetOffsetMax({-8.0f, -8.0f});
    auto* slider = AddImage(*fill, "loading_bar_fill");
    slider->SetType(engine::Image::Type::Filled);
    slider->SetFillMethod(engine::Image::FillMethod::Horizontal);
    slider->SetFillAmount(0.0f);
    fader._slider = slider;
    return screen;
}

engine::GameObject* BuildDynamicScreen(engine::GameObject& canvas, UIFader& fader) {
    auto* screen = engine::GameObject::Create("DynamicScreen", &canvas);
    Stretched(*screen);
    screen->SetActive(false);  // until the first switch after the logo
    auto* view = screen->AddComponent<DynamicLoadingScreenView>();
    view->_bgView = AddImage(Stretched(*engine::GameObject::Create("Background", screen)).gameObject(),
                             "loading_dynamic_background");
    auto* figure = engine::GameObject::Create("Figure", screen);
    Placed(*figure, {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 520.0f});
    AddImage(*figure, "loading_dynamic_figure");
    view->_mainView = AddSkeleton(*figure, "LoadingScreen");
    view->_isNeedIdleAnimation = true;
    view->_startAnimationTime = 1.0f;  // the length of its ShowUp
    fader._dynamicLoadingView = view;
    return screen;
}

// The outside services, their event providers and the play-time counters, kept with the loader for
// the whole run. The services' keys come from their settings.
void BuildServices(engine::GameObject& root) {
    auto* services = engine::GameObject::Create("Services", &root);
    services->AddComponent<Analytics::AdjustIntializer>();
    services->AddComponent<Analytics::MaxSDKIntializer>();
    services->AddComponent<Analytics::ByteBrewAnalyticsInit>();
    services->AddComponent<Analytics::GameAnalyticsInit>();
    services->AddComponent<Analytics::AppsFlyerObject>();
    engine::GameObject::Create("AppsFlyerAnalytic", services)->AddComponent<Analytics::AppsFlyerAnalytic>();
    engine::GameObject::Create("ByteBrewAnalytic", services)->AddComponent<Analytics::ByteBrewAnalytic>();
    engine::GameObject::Create("GAAnalytic", services)->AddComponent<Analytics::GAAnalytic>();
    services->AddComponent<Analytics::InGameTimer>();
    services->AddComponent<Analytics::Statistics>();
}

}  // namespace

void BuildLoaderScene() {
    auto* root = engine::GameObject::Create("SceneLoader");
    auto* loader = root->AddComponent<SceneLoader>();
    loader->firstScene = "MergeMainScene";
    loader->logoScene = "";                      // the logo screen is the loader's own
    root->AddComponent<Audio::AudioCoreInit>();  // on the kept loader: the sources live for the whole run
    BuildServices(*root);

    // A child of the loader, so that it is kept with it.
    auto* canvasObject = engine::GameObject::Create("LoadingCanvas", root);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(kLoadingCanvasOrder);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<engine::GraphicRaycaster>();  // the screen takes the touches it covers
    canvasObject->AddComponent<engine::CanvasGroup>();       // shown at once: the game opens on the logo
    auto* fader = canvasObject->AddComponent<UIFader>();
    fader->_screenViews = {BuildLogoScreen(*canvasObject, *fader), BuildDynamicScreen(*canvasObject, *fader)};
}

}  // namespace scenes
