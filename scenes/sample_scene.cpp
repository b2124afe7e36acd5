#include "scenes/sample_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "farm_map/puzzle_handoff/puzzle_verifier.h"
#include "foundation/scenes/go_to_scene_button.h"
#include "puzzle/board/camera_controller.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/start_without_preview.h"
#include "scenes/merge_main_scene.h"

namespace scenes {
namespace {

constexpr int kWidestGrid = 11;       // cells: the largest board (9 x 9) and its ring
constexpr float kBoardMargin = 0.5f;  // world units beside the widest grid

// The main camera over the piece parent's origin, which the puzzle camera moves to the board's
// middle; it shows the widest grid across the screen.
void AddPuzzleCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackgroundColor({0.36f, 0.55f, 0.27f, 1.0f});
    const float aspect = static_cast<float>(std::max(engine::Screen::width(), 1)) /
                         static_cast<float>(std::max(engine::Screen::height(), 1));
    const float halfWidth = static_cast<float>(kWidestGrid) / 2.0f + kBoardMargin;
    camera->SetOrthographicSize(std::max(halfWidth / aspect, halfWidth));
    object->AddComponent<InGame::CameraController>()->camera = camera;
}

}  // namespace

void BuildSampleScene() {
    SetSortingLayers();
    AddPuzzleCamera();
    engine::GameObject* root = engine::GameObject::Create("GameController");
    root->AddComponent<InGame::GameController>()->levels = InGame::LevelFile::List();
    root->AddComponent<MetaGame::PuzzleToMeta::PuzzleVerifier>();
    root->AddComponent<InGame::StartWithoutPreview>();
}

void BuildMainMenuScene() {
    SetSortingLayers();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<engine::Camera>()->SetOrthographic(true);

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvasObject = engine::GameObject::Create("MenuCanvas");
    canvasObject->AddComponent<engine::Canvas>()->SetSortingLayerName("UI");
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});

    engine::GameObject* title = engine::GameObject::Create("Title", canvasObject);
    auto& titleRect = engine::RectTransform::Require(*title);
    titleRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    titleRect.SetSizeDelta({900.0f, 160.0f});
    titleRect.SetAnchoredPosition({0.0f, 300.0f});
    title->AddComponent<engine::Text>()->SetText("Puzzle levels");

    engine::GameObject* farm = engine::GameObject::Create("FarmButton", canvasObject);
    auto& farmRect = engine::RectTransform::Require(*farm);
    farmRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    farmRect.SetSizeDelta({480.0f, 160.0f});
    farm->AddComponent<engine::Image>()->SetSprite("menu_button");
    farm->AddComponent<engine::Button>();
    farm->AddComponent<GoToSceneButton>()->target = "MergeMainScene";
    engine::GameObject* label = engine::GameObject::Create("Label", farm);
    auto& labelRect = engine::RectTransform::Require(*label);
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    label->AddComponent<engine::Text>()->SetText("To the farm");
}

}  // namespace scenes
