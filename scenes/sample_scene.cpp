#include "scenes/sample_scene.h"

#include <algorithm>
#include <functional>
#include <string>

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
#include "puzzle/rules/spawn_controller.h"
#include "puzzle/rules/start_without_preview.h"
#include "puzzle/ui/rewarded_coins_in_game.h"
#include "puzzle/ui/ui_button_buy_moves.h"
#include "puzzle/ui/ui_button_continue.h"
#include "puzzle/ui/ui_completed_state.h"
#include "puzzle/ui/ui_count_select_elements.h"
#include "puzzle/ui/ui_info_next_car.h"
#include "puzzle/ui/ui_lose_panel.h"
#include "puzzle/ui/ui_reward_bttn.h"
#include "puzzle/ui/ui_reward_controller.h"
#include "puzzle/ui/ui_step_tutorial.h"
#include "puzzle/ui/ui_superb_state.h"
#include "puzzle/ui/ui_task_info.h"
#include "puzzle/ui/ui_win_level1_tutorial.h"
#include "puzzle/ui/ui_win_level2_tutorial.h"
#include "puzzle/ui/ui_win_panel.h"
#include "scenes/button_call.h"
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

engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 position) {
    auto& rect = engine::RectTransform::Require(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Text& AddLabel(engine::GameObject& parent, const char* name, const std::string& text,
                       engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                       int fontSize = 56) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    Place(*object, anchor, size, position);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return *label;
}

engine::GameObject& AddButton(engine::GameObject& parent, const char* name, const std::string& text,
                              engine::Vector2 anchor, engine::Vector2 position, std::function<void()> call) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    Place(*object, anchor, {420.0f, 140.0f}, position);
    object->AddComponent<engine::Image>()->SetSprite("menu_button");
    object->AddComponent<engine::Button>();
    object->AddComponent<ButtonCall>()->Bind(std::move(call));
    (void)AddLabel(*object, "Label", text, {0.5f, 0.5f}, {400.0f, 120.0f}, {0.0f, 0.0f}, 48);
    return *object;
}

// A full-screen panel, hidden until its component shows it.
engine::GameObject& AddPanelBody(engine::GameObject& parent, const char* name) {
    engine::GameObject* body = engine::GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Require(*body);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto* shade = body->AddComponent<engine::Image>();
    shade->SetSprite("darkness");
    shade->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    body->SetActive(false);
    return *body;
}

// The moves, the next two cars and the way out at the top and bottom of the screen.
void AddHud(engine::GameObject& canvas) {
    engine::GameObject* hud = engine::GameObject::Create("UIInfoNextCar", &canvas);
    Place(*hud, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    auto* next = hud->AddComponent<InGame::UIInfoNextCar>();
    (void)AddLabel(*hud, "MovesTitle", "Moves", {0.5f, 1.0f}, {300.0f, 60.0f}, {0.0f, -170.0f}, 44);
    next->counter = &AddLabel(*hud, "Moves", "", {0.5f, 1.0f}, {300.0f, 110.0f}, {0.0f, -240.0f}, 96);
    engine::GameObject* infinity = engine::GameObject::Create("Infinity", hud);
    Place(*infinity, {0.5f, 1.0f}, {300.0f, 110.0f}, {0.0f, -240.0f});
    infinity->AddComponent<engine::Text>()->SetText("∞");
    infinity->SetActive(false);
    next->infinity = infinity;
    const auto icon = [hud](const char* name, engine::Vector2 position, float size) {
        engine::GameObject* object = engine::GameObject::Create(name, hud);
        Place(*object, {0.5f, 0.0f}, {size, size}, position);
        auto* image = object->AddComponent<engine::Image>();
        image->SetEnabled(false);
        return image;
    };
    next->icoCurrentCar = icon("CurrentCar", {0.0f, 260.0f}, 200.0f);
    next->icoNextCar = icon("NextCar", {220.0f, 240.0f}, 130.0f);
    (void)AddLabel(*hud, "NextTitle", "Next", {0.5f, 0.0f}, {200.0f, 60.0f}, {220.0f, 150.0f}, 40);
    engine::GameObject& swap = AddButton(*hud, "SwitchButton", "Swap", {0.5f, 0.0f}, {-300.0f, 260.0f},
                                         [next] { next->SwitchCars(); });
    engine::RectTransform::Require(swap).SetSizeDelta({220.0f, 120.0f});
    // The special goal, top right.
    engine::GameObject* goal = engine::GameObject::Create("UITaskInfo", hud);
    Place(*goal, {1.0f, 1.0f}, {300.0f, 260.0f}, {-180.0f, -170.0f});
    auto* task = goal->AddComponent<InGame::UITaskInfo>();
    engine::GameObject* goalPanel = engine::GameObject::Create("Panel", goal);
    Place(*goalPanel, {0.5f, 0.5f}, {300.0f, 260.0f}, {0.0f, 0.0f});
    goalPanel->SetActive(false);
    task->panel = goalPanel;
    (void)AddLabel(*goalPanel, "Title", "Goal", {0.5f, 1.0f}, {300.0f, 60.0f}, {0.0f, -30.0f}, 44);
    engine::GameObject* goalIcon = engine::GameObject::Create("Icon", goalPanel);
    Place(*goalIcon, {0.5f, 0.5f}, {120.0f, 120.0f}, {-60.0f, -20.0f});
    task->icon = goalIcon->AddComponent<engine::Image>();
    task->counter = &AddLabel(*goalPanel, "Count", "", {0.5f, 0.5f}, {140.0f, 110.0f}, {70.0f, -20.0f}, 80);
    AddButton(*hud, "ExitButton", "Farm", {0.0f, 1.0f}, {230.0f, -100.0f}, [] {
        if (InGame::GameController* game = InGame::GameController::Instance()) {
            game->MergeMainScene();
        }
    });
}

void AddLosePanel(engine::GameObject& canvas) {
    engine::GameObject* object = engine::GameObject::Create("UILosePanel", &canvas);
    Place(*object, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    engine::GameObject& body = AddPanelBody(*object, "Panel");
    auto* lose = object->AddComponent<InGame::UILosePanel>();
    lose->panel = &body;
    (void)AddLabel(body, "Title", "Out of moves", {0.5f, 0.5f}, {900.0f, 140.0f}, {0.0f, 400.0f}, 80);
    lose->bttnTryAgain = &AddButton(body, "TryAgainButton", "Try again", {0.5f, 0.5f}, {0.0f, 100.0f},
                                    [lose] { lose->TryAgain(); });
    lose->bttnGiveUp = &AddButton(body, "GiveUpButton", "Give up", {0.5f, 0.5f}, {0.0f, 100.0f},
                                  [lose] { lose->Continue(); });
    engine::GameObject* buy = engine::GameObject::Create("BuyMovesOffer", &body);
    Place(*buy, {0.5f, 0.5f}, {900.0f, 300.0f}, {0.0f, -150.0f});
    auto* moves = buy->AddComponent<InGame::UIButtonBuyMoves>();
    moves->losePanel = lose;
    (void)AddLabel(*buy, "Offer", "+5 moves for crystals:", {0.5f, 0.5f}, {900.0f, 80.0f}, {0.0f, 90.0f}, 44);
    moves->_textPrice = &AddLabel(*buy, "Price", "", {0.5f, 0.5f}, {300.0f, 80.0f}, {0.0f, 20.0f}, 52);
    AddButton(*buy, "BuyMovesButton", "Buy moves", {0.5f, 0.5f}, {0.0f, -90.0f},
              [moves] { moves->ByMoves(); });
}

// One reward card: its picture, hidden until dealt, is the button that picks it.
InGame::UIRewardBttn& AddRewardCard(engine::GameObject& parent, int number, engine::Vector2 position) {
    engine::GameObject* object = engine::GameObject::Create("Card" + std::to_string(number), &parent);
    Place(*object, {0.5f, 0.5f}, {300.0f, 420.0f}, position);
    auto* card = object->AddComponent<InGame::UIRewardBttn>();
    engine::GameObject* body = engine::GameObject::Create("Reward" + std::to_string(number), object);
    Place(*body, {0.5f, 0.5f}, {300.0f, 420.0f}, {0.0f, 0.0f});
    card->_image = body->AddComponent<engine::Image>();
    card->_button = body->AddComponent<engine::Button>();
    body->AddComponent<ButtonCall>()->Bind([card] { card->Select(); });
    card->_body = body;
    card->_textName = &AddLabel(*body, "Name", "", {0.5f, 1.0f}, {280.0f, 70.0f}, {0.0f, -50.0f}, 40);
    engine::GameObject* icon = engine::GameObject::Create("Icon", body);
    Place(*icon, {0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, 30.0f});
    card->ico = icon->AddComponent<engine::Image>();
    card->_textStage = &AddLabel(*body, "Stage", "", {0.5f, 0.5f}, {280.0f, 50.0f}, {0.0f, -80.0f}, 34);
    card->_textPrice = &AddLabel(*body, "Price", "", {0.5f, 0.0f}, {140.0f, 70.0f}, {-30.0f, 60.0f}, 48);
    engine::GameObject* crystal = engine::GameObject::Create("CrystalSign", body);
    Place(*crystal, {0.5f, 0.0f}, {60.0f, 60.0f}, {70.0f, 60.0f});
    card->iconCrystal = crystal->AddComponent<engine::Image>();
    card->iconCrystal->SetSprite("reward_crystal_sign");
    card->textFree = &AddLabel(*body, "Free", "Free!", {0.5f, 0.0f}, {280.0f, 70.0f}, {0.0f, 60.0f}, 44);
    card->textCollected =
        &AddLabel(*body, "Collected", "Collected", {0.5f, 0.0f}, {280.0f, 70.0f}, {0.0f, 60.0f}, 44);
    engine::GameObject* lock = engine::GameObject::Create("Lock", body);
    Place(*lock, {0.5f, 0.5f}, {120.0f, 120.0f}, {0.0f, 30.0f});
    lock->AddComponent<engine::Image>()->SetSprite("reward_card_lock");
    card->_lockImage = lock;
    // Dark ink on the light card faces.
    for (const engine::Ref<engine::Text>* text :
         {&card->_textName, &card->_textStage, &card->_textPrice, &card->textFree, &card->textCollected}) {
        (*text)->SetColor({0.23f, 0.16f, 0.1f, 1.0f});
    }
    return *card;
}

// The choose page: the level's chest as six cards in two rows, the count of picked cards, the
// wallet's crystals and Continue, which pays and goes back to the farm.
void AddRewardCards(engine::GameObject& page) {
    if (engine::Transform* title = page.transform().Find("Title")) {
        engine::RectTransform::Require(title->gameObject()).SetAnchoredPosition({0.0f, 780.0f});
    }
    auto* rewards = page.AddComponent<InGame::UIRewardController>();
    engine::Ref<InGame::UIRewardBttn>* cards[] = {&rewards->reward_1, &rewards->reward_2, &rewards->reward_3,
                                                  &rewards->reward_4, &rewards->reward_5, &rewards->reward_6};
    for (int i = 0; i < 6; ++i) {
        const engine::Vector2 at{-340.0f + 340.0f * static_cast<float>(i % 3), i < 3 ? 460.0f : 0.0f};
        *cards[i] = &AddRewardCard(page, i + 1, at);
    }
    engine::GameObject* counter = engine::GameObject::Create("UICountSelectElements", &page);
    Place(*counter, {0.5f, 0.5f}, {900.0f, 80.0f}, {0.0f, -300.0f});
    auto* count = counter->AddComponent<InGame::UICountSelectElements>();
    count->_text = &AddLabel(*counter, "Text", "", {0.5f, 0.5f}, {900.0f, 80.0f}, {0.0f, 0.0f}, 48);
    engine::GameObject& button = AddButton(page, "ToFarmButton", "Continue", {0.5f, 0.5f}, {0.0f, -480.0f},
                                           [rewards] { (void)rewards->Continue(); });
    auto* proceed = page.AddComponent<InGame::UIButtonContinue>();
    proceed->_button = &button;
    proceed->rewards = rewards;
    if (engine::Transform* label = button.transform().Find("Label")) {
        proceed->title = label->gameObject().GetComponent<engine::Text>();
    }
}

// One hint of the win tutorial at the foot of the choose page, hidden until its turn; with `button`,
// a tap on it completes the step.
engine::Ref<InGame::UIStepTutorial> AddTutorialStep(engine::GameObject& parent, const std::string& name,
                                                    const std::string& hint, const char* button) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    Place(*object, {0.5f, 0.5f}, {1000.0f, 260.0f}, {0.0f, -700.0f});
    auto* step = object->AddComponent<InGame::UIStepTutorial>();
    engine::GameObject* body = engine::GameObject::Create("Step", object);
    Place(*body, {0.5f, 0.5f}, {1000.0f, 260.0f}, {0.0f, 0.0f});
    (void)AddLabel(*body, "Hint", hint, {0.5f, 0.5f}, {1000.0f, 80.0f}, {0.0f, 70.0f}, 48);
    if (button != nullptr) {
        AddButton(*body, "OkButton", button, {0.5f, 0.5f}, {0.0f, -60.0f}, [step] { step->Complete(); });
    }
    body->SetActive(false);
    step->GOStep = body;
    return step;
}

// The hints after levels 1 and 2, once the cards are face up.
void AddWinTutorials(engine::GameObject& page) {
    engine::GameObject* first = engine::GameObject::Create("UIWinLevel1Tutorial", &page);
    auto* level1 = first->AddComponent<InGame::UIWinLevel1Tutorial>();
    level1->steps = {AddTutorialStep(*first, "Step1", "Your first chest! Every card holds a reward", "OK"),
                     AddTutorialStep(*first, "Step2", "Tap each card to take it, then Continue", nullptr)};
    engine::GameObject* second = engine::GameObject::Create("UIWinLevel2Tutorial", &page);
    auto* level2 = second->AddComponent<InGame::UIWinLevel2Tutorial>();
    level2->level = 2;
    level2->steps = {AddTutorialStep(*second, "Step1", "Some cards cost crystals: take them all", nullptr)};
}

template <class Page>
Page& AddPage(engine::GameObject& parent, const char* name, const std::string& title) {
    engine::GameObject& body = AddPanelBody(parent, name);
    auto* page = parent.AddComponent<Page>();
    page->panel = &body;
    (void)AddLabel(body, "Title", title, {0.5f, 0.5f}, {900.0f, 140.0f}, {0.0f, 400.0f}, 80);
    return *page;
}

void AddWinPanel(engine::GameObject& canvas) {
    engine::GameObject* object = engine::GameObject::Create("UIWinPanel", &canvas);
    Place(*object, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    auto* win = object->AddComponent<InGame::UIWinPanel>();

    engine::GameObject* completedObject = engine::GameObject::Create("Completed", object);
    Place(*completedObject, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    auto& completed = AddPage<InGame::UICompletedState>(*completedObject, "Panel", "Level complete!");
    AddButton(*completed.panel, "ContinueButton", "Continue", {0.5f, 0.5f}, {0.0f, -200.0f},
              [win] { win->TapToContinue(); });
    win->completed = &completed;

    engine::GameObject* superbObject = engine::GameObject::Create("Superb", object);
    Place(*superbObject, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    auto& superb = AddPage<InGame::UISuperbState>(*superbObject, "Panel", "Superb!");
    engine::GameObject* coinsObject = engine::GameObject::Create("RewardedCoins", superb.panel.Get());
    Place(*coinsObject, {0.5f, 0.5f}, {900.0f, 400.0f}, {0.0f, 100.0f});
    auto* coins = coinsObject->AddComponent<InGame::RewardedCoinsInGame>();
    engine::GameObject* toAdd = engine::GameObject::Create("CoinsToAdd", coinsObject);
    Place(*toAdd, {0.5f, 0.5f}, {900.0f, 120.0f}, {0.0f, 80.0f});
    coins->_coinsToAddViewContainer = toAdd;
    coins->_coinsToAddView = &AddLabel(*toAdd, "Value", "", {0.5f, 0.5f}, {600.0f, 120.0f}, {0.0f, 0.0f}, 80);
    (void)AddLabel(*coinsObject, "WalletTitle", "Coins", {0.5f, 0.5f}, {400.0f, 70.0f}, {0.0f, -40.0f}, 44);
    coins->_coinsView =
        &AddLabel(*coinsObject, "Wallet", "", {0.5f, 0.5f}, {600.0f, 100.0f}, {0.0f, -120.0f}, 64);
    superb._rewardedCoins = coins;
    superb._hintTextView =
        &AddLabel(*superb.panel, "Hint", "Tap to collect", {0.5f, 0.5f}, {900.0f, 80.0f}, {0.0f, -360.0f}, 44)
             .gameObject();
    auto* superbPage = &superb;
    AddButton(*superb.panel, "CollectButton", "Collect", {0.5f, 0.5f}, {0.0f, -200.0f},
              [superbPage] { superbPage->TapToContinue(); });
    win->superb = &superb;

    engine::GameObject* chooseObject = engine::GameObject::Create("Choose", object);
    Place(*chooseObject, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    auto& choose = AddPage<InGame::UIWinPanelState>(*chooseObject, "Panel", "Pick your rewards");
    AddRewardCards(*choose.panel);
    AddWinTutorials(*choose.panel);
    win->choose = &choose;
}

// The level's interface: the input of its buttons, the display and the end panels over the board.
void AddLevelUi() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("LevelCanvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingLayerName("UI");
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    AddHud(*canvas);
    AddLosePanel(*canvas);
    AddWinPanel(*canvas);
}

}  // namespace

void BuildSampleScene() {
    SetSortingLayers();
    AddPuzzleCamera();
    AddLevelUi();
    engine::GameObject* root = engine::GameObject::Create("GameController");
    root->AddComponent<InGame::GameController>()->levels = InGame::LevelFile::List();
    root->AddComponent<MetaGame::PuzzleToMeta::PuzzleVerifier>();
    root->AddComponent<InGame::StartWithoutPreview>();
    // Shots start below the board, where the display shows the current car.
    engine::GameObject* spawnPoint = engine::GameObject::Create(
        "SpawnPositionProjectile",
        engine::Camera::main() != nullptr ? &engine::Camera::main()->gameObject() : nullptr);
    spawnPoint->transform().SetLocalPosition({0.0f, -8.0f, 10.0f});
    auto* spawner = root->AddComponent<InGame::SpawnController>();
    spawner->spawnPositionProjectile = spawnPoint;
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
