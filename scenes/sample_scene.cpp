/*
 * Builds two scenes in code, the puzzle level and the main menu, by creating game objects, adding
 * components and wiring their fields and button callbacks together. Small helpers place a
 * rectangle, a label, an image or a button; larger ones assemble one panel and hand the pieces to
 * the component that runs it. A panel's component sits on an object that stays active, above a
 * body that starts hidden, so it can still run and show that body. BuildSampleScene depends on its
 * order: the tutorial looks up booster buttons made with the interface, and the spawn point hangs
 * from the camera. Callbacks capture plain component pointers, so a component must live as long as
 * the button that calls it.
 */
#include "scenes/sample_scene.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"
#include "farm_map/puzzle_handoff/puzzle_verifier.h"
#include "foundation/kit/debug_utility_prefs.h"
#include "foundation/scenes/go_to_scene_button.h"
#include "puzzle/board/camera_controller.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/rules/booster_manager.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/spawn_controller.h"
#include "puzzle/tutorial/level1_tutorial_controller.h"
#include "puzzle/tutorial/level2_tutorial_controller.h"
#include "puzzle/tutorial/level_tutorial_file.h"
#include "puzzle/tutorial/loop_step_controller.h"
#include "puzzle/tutorial/new_step_controller.h"
#include "puzzle/tutorial/step_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "puzzle/tutorial/ui_step_controller.h"
#include "puzzle/ui/bttn_level.h"
#include "puzzle/ui/effects.h"
#include "puzzle/ui/in_game_sfx.h"
#include "puzzle/ui/level_select.h"
#include "puzzle/ui/number_of_moves.h"
#include "puzzle/ui/rewarded_coins_in_game.h"
#include "puzzle/ui/switcher_animator.h"
#include "puzzle/ui/ui_anti_clicker.h"
#include "puzzle/ui/ui_boosters_panel.h"
#include "puzzle/ui/ui_bttn_buster.h"
#include "puzzle/ui/ui_busters_panel.h"
#include "puzzle/ui/ui_button_buy_moves.h"
#include "puzzle/ui/ui_button_continue.h"
#include "puzzle/ui/ui_buy_booster_panel.h"
#include "puzzle/ui/ui_coins.h"
#include "puzzle/ui/ui_completed_state.h"
#include "puzzle/ui/ui_count_select_elements.h"
#include "puzzle/ui/ui_crystals.h"
#include "puzzle/ui/ui_info_next_car.h"
#include "puzzle/ui/ui_level_name.h"
#include "puzzle/ui/ui_lose_panel.h"
#include "puzzle/ui/ui_main_panel.h"
#include "puzzle/ui/ui_preview_task_panel.h"
#include "puzzle/ui/ui_reward_bttn.h"
#include "puzzle/ui/ui_reward_controller.h"
#include "puzzle/ui/ui_step_tutorial.h"
#include "puzzle/ui/ui_superb_state.h"
#include "puzzle/ui/ui_task_info.h"
#include "puzzle/ui/ui_tasks_panel.h"
#include "puzzle/ui/ui_win_level1_tutorial.h"
#include "puzzle/ui/ui_win_level2_tutorial.h"
#include "puzzle/ui/ui_win_panel.h"
#include "puzzle/ui/unfinished_goals_view.h"
#include "scenes/button_call.h"
#include "scenes/merge_main_scene.h"

namespace scenes {
namespace {

constexpr int kWidestGrid = 11;       // cells: the largest board (9 x 9) and its ring
constexpr float kBoardMargin = 0.5f;  // world units beside the widest grid

// The main camera over the piece parent's origin, which the puzzle camera moves to the board's
// middle; it shows the widest grid across the screen.
void AddPuzzleCamera() {
    // The camera stands 10 units in front of the board plane at z = 0. SpawnPositionProjectile
    // later becomes its child with a local z of 10 to land back on that plane, so the two numbers
    // must change together.
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackgroundColor({0.36f, 0.55f, 0.27f, 1.0f});
    // Both sides are raised to at least 1, so a screen that reports no size yet gives an aspect of
    // 1 and not a division by zero.
    const float aspect = static_cast<float>(std::max(engine::Screen::width(), 1)) /
                         static_cast<float>(std::max(engine::Screen::height(), 1));
    // Half of what must fit across: 11 / 2 + 0.5 = 6 world units.
    const float halfWidth = static_cast<float>(kWidestGrid) / 2.0f + kBoardMargin;
    // The orthographic size is half the visible height, so the half width is divided by the
    // aspect. At 1080 x 1920 the aspect is 0.5625 and the size becomes 6 / 0.5625 = 10.67. On a
    // screen wider than tall the quotient drops below 6, and the maximum keeps 6 so that the
    // square grid still fits from top to bottom.
    camera->SetOrthographicSize(std::max(halfWidth / aspect, halfWidth));
    object->AddComponent<InGame::CameraController>()->camera = camera;
}

// Both anchors are the same point, so the size delta is the rectangle's real size and the position
// is an offset from that point of the parent. Anchor {0.5, 1.0} with position {0, -170} means 170
// units below the middle of the parent's top edge; anchors on the bottom edge take positive y to
// move into the parent. Stretched rectangles set two different anchors and do not go through here.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 position) {
    auto& rect = engine::RectTransform::Require(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The label is centred in its box. The reference is returned so that a caller can store the
// address in a component's field when the text changes during play, as with the moves counter;
// fixed captions drop it.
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

// The button has a fixed size of 420 x 140. Callers that need another size change the size delta
// afterwards, which leaves the label centred with its own 400 x 120 box. The child's name "Label"
// is relied on: AddRewardCards finds the text of its Continue button by it.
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
    // Anchors at opposite corners with a zero size delta make the body as large as its parent,
    // whatever size that has. The caller must therefore size the parent first; the panels here
    // give it 1080 x 1920. Children may be added while the body is inactive, and they appear with
    // it.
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
    // The display is a fixed box in the middle of the canvas with the size of the reference
    // resolution. The top, bottom and side anchors of its children refer to the edges of this box,
    // not directly to those of the screen.
    engine::GameObject* hud = engine::GameObject::Create("UIInfoNextCar", &canvas);
    Place(*hud, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    auto* next = hud->AddComponent<InGame::UIInfoNextCar>();
    (void)AddLabel(*hud, "MovesTitle", "Moves", {0.5f, 1.0f}, {300.0f, 60.0f}, {0.0f, -170.0f}, 44);
    next->counter = &AddLabel(*hud, "Moves", "", {0.5f, 1.0f}, {300.0f, 110.0f}, {0.0f, -240.0f}, 96);
    // The infinity sign takes exactly the place of the moves counter and starts hidden, so only
    // one of the two should be visible at a time.
    engine::GameObject* infinity = engine::GameObject::Create("Infinity", hud);
    Place(*infinity, {0.5f, 1.0f}, {300.0f, 110.0f}, {0.0f, -240.0f});
    infinity->AddComponent<engine::Text>()->SetText("∞");
    infinity->SetActive(false);
    next->infinity = infinity;
    // The icon has no sprite yet, so its Image is disabled while the object stays active. Whoever
    // sets the sprite also has to enable the Image.
    const auto icon = [hud](const char* name, engine::Vector2 position, float size) {
        engine::GameObject* object = engine::GameObject::Create(name, hud);
        Place(*object, {0.5f, 0.0f}, {size, size}, position);
        auto* image = object->AddComponent<engine::Image>();
        image->SetEnabled(false);
        return image;
    };
    // The glow behind a loaded booster, one tint per booster, drawn under the car icons.
    auto* effects = hud->AddComponent<InGame::Effects>();
    // The glow has the same centre as the current car's icon, {0, 370}, and is 280 units wide
    // against 200, so 40 units show on each side. It lies underneath because it is created before
    // the icons and later siblings draw on top. The object is inactive and its particles do not
    // play on awake, so showing a glow takes both activating the object and starting the
    // particles.
    const auto glow = [hud](const char* name, engine::Color tint) {
        engine::GameObject* object = engine::GameObject::Create(name, hud);
        Place(*object, {0.5f, 0.0f}, {280.0f, 280.0f}, {0.0f, 370.0f});
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite("booster_glow");
        image->SetColor(tint);
        auto* particles = object->AddComponent<engine::ParticleSystem>();
        particles->SetLoop(true);
        particles->SetPlayOnAwake(false);
        object->SetActive(false);
        return particles;
    };
    effects->TrowTruckPreview = glow("TrowTruckPreview", {1.0f, 0.62f, 0.16f, 0.85f});
    effects->MonsterTruckPreview = glow("MonsterTruckPreview", {0.86f, 0.24f, 0.9f, 0.85f});
    effects->CombinePreview = glow("CombinePreview", {0.35f, 0.9f, 0.3f, 0.85f});
    next->icoCurrentCar = icon("CurrentCar", {0.0f, 370.0f}, 200.0f);
    next->icoNextCar = icon("NextCar", {220.0f, 350.0f}, 130.0f);
    (void)AddLabel(*hud, "NextTitle", "Next", {0.5f, 0.0f}, {200.0f, 60.0f}, {220.0f, 260.0f}, 40);
    // The callback captures the UIInfoNextCar component, which lives on the button's own parent.
    // The button is kept by reference because the switcher below needs its Button component.
    engine::GameObject& swap = AddButton(*hud, "SwitchButton", "Swap", {0.5f, 0.0f}, {-300.0f, 370.0f},
                                         [next] { next->SwitchCars(); });
    engine::RectTransform::Require(swap).SetSizeDelta({220.0f, 120.0f});
    // The swap turns the icons; the new pair shows half-way and the button comes back at the end.
    auto* animator = hud->AddComponent<engine::Animator>();
    (void)animator->SetController("Switcher");
    // The switcher and UIInfoNextCar point at each other: the display starts the animation through
    // _switcherAnimator, and the switcher reaches the cars through _switcher. Both links have to
    // be set, as must the button it gives back at the end.
    auto* switcher = hud->AddComponent<InGame::SwitcherAnimator>();
    switcher->_animator = animator;
    switcher->_switcher = next;
    switcher->bttnSwitchBig = swap.GetComponent<engine::Button>();
    next->_switcherAnimator = switcher;
    hud->AddComponent<InGame::NumberOfMoves>();
    // The special goal, top right, in the side panel that goes when the level ends.
    engine::GameObject* tasks = engine::GameObject::Create("UITasksPanel", hud);
    Place(*tasks, {1.0f, 1.0f}, {300.0f, 260.0f}, {-180.0f, -170.0f});
    engine::GameObject* tasksFrame = engine::GameObject::Create("Panel", tasks);
    Place(*tasksFrame, {0.5f, 0.5f}, {300.0f, 260.0f}, {0.0f, 0.0f});
    tasks->AddComponent<InGame::UITasksPanel>()->panel = tasksFrame;
    engine::GameObject* goal = engine::GameObject::Create("UITaskInfo", tasksFrame);
    Place(*goal, {0.5f, 0.5f}, {300.0f, 260.0f}, {0.0f, 0.0f});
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
    engine::GameObject& settings =
        AddButton(*hud, "SettingsButton", "Menu", {0.0f, 1.0f}, {150.0f, -100.0f}, [] {
            // The controller is looked up at the tap and not captured, because BuildSampleScene
            // creates it after the interface. With no controller the tap does nothing.
            if (InGame::GameController* game = InGame::GameController::Instance()) {
                game->Settings();
            }
        });
    engine::RectTransform::Require(settings).SetSizeDelta({240.0f, 120.0f});
    // The level's name and what a win pays, under the menu button.
    auto* name = hud->AddComponent<InGame::UILevelName>();
    name->field = &AddLabel(*hud, "LevelName", "", {0.5f, 1.0f}, {500.0f, 70.0f}, {0.0f, -80.0f}, 52);
    (void)AddLabel(*hud, "RewardTitle", "Win pays", {0.0f, 1.0f}, {300.0f, 50.0f}, {170.0f, -200.0f}, 36);
    // The coin picture carries the UICoins component, while its number is a sibling under the
    // display and not a child. Hiding the picture alone would leave the number on screen; the
    // crystals below are built the same way.
    engine::GameObject* coins = engine::GameObject::Create("UICoins", hud);
    Place(*coins, {0.0f, 1.0f}, {70.0f, 70.0f}, {80.0f, -260.0f});
    coins->AddComponent<engine::Image>()->SetSprite("hud_coin");
    coins->AddComponent<InGame::UICoins>()->_text =
        &AddLabel(*hud, "CoinsValue", "", {0.0f, 1.0f}, {160.0f, 70.0f}, {200.0f, -260.0f}, 48);
    engine::GameObject* crystals = engine::GameObject::Create("UICrystals", hud);
    Place(*crystals, {0.0f, 1.0f}, {70.0f, 70.0f}, {80.0f, -340.0f});
    crystals->AddComponent<engine::Image>()->SetSprite("hud_crystal");
    crystals->AddComponent<InGame::UICrystals>()->_text =
        &AddLabel(*hud, "CrystalsValue", "", {0.0f, 1.0f}, {160.0f, 70.0f}, {200.0f, -340.0f}, 48);
}

// The component is added after its body but before the buttons, because their callbacks capture
// it. The body holds the title, the goal that was left, the two ways on and the offer of more
// moves, so hiding the body hides them together.
void AddLosePanel(engine::GameObject& canvas) {
    engine::GameObject* object = engine::GameObject::Create("UILosePanel", &canvas);
    Place(*object, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    engine::GameObject& body = AddPanelBody(*object, "Panel");
    auto* lose = object->AddComponent<InGame::UILosePanel>();
    lose->panel = &body;
    (void)AddLabel(body, "Title", "Out of moves", {0.5f, 0.5f}, {900.0f, 140.0f}, {0.0f, 400.0f}, 80);
    // What the level still asked for: the goal's picture and its count left.
    engine::GameObject* unfinished = engine::GameObject::Create("UnfinishedGoalsView", &body);
    Place(*unfinished, {0.5f, 0.5f}, {400.0f, 140.0f}, {0.0f, 270.0f});
    auto* goals = unfinished->AddComponent<InGame::UnfinishedGoalsView>();
    engine::GameObject* goalImage = engine::GameObject::Create("Image", unfinished);
    Place(*goalImage, {0.5f, 0.5f}, {120.0f, 120.0f}, {-70.0f, 0.0f});
    goals->_viewImage = goalImage->AddComponent<engine::Image>();
    goals->_countLeftText =
        &AddLabel(*unfinished, "CountLeft", "", {0.5f, 0.5f}, {160.0f, 110.0f}, {80.0f, 0.0f}, 80);
    // Try again and Give up share the same position, {0, 100}, and neither is hidden here. The
    // panel gets both objects so that it can show the one that applies; with both active, the
    // later one would cover the other.
    lose->bttnTryAgain = &AddButton(body, "TryAgainButton", "Try again", {0.5f, 0.5f}, {0.0f, 100.0f},
                                    [lose] { lose->TryAgain(); });
    lose->bttnGiveUp = &AddButton(body, "GiveUpButton", "Give up", {0.5f, 0.5f}, {0.0f, 100.0f},
                                  [lose] { lose->Continue(); });
    engine::GameObject* buy = engine::GameObject::Create("BuyMovesOffer", &body);
    Place(*buy, {0.5f, 0.5f}, {900.0f, 300.0f}, {0.0f, -150.0f});
    // The price has a field and is filled in during play, but the "+5 moves" caption is fixed
    // text. A change to the number of moves sold needs a change to that caption as well.
    auto* moves = buy->AddComponent<InGame::UIButtonBuyMoves>();
    moves->losePanel = lose;
    (void)AddLabel(*buy, "Offer", "+5 moves for crystals:", {0.5f, 0.5f}, {900.0f, 80.0f}, {0.0f, 90.0f}, 44);
    moves->_textPrice = &AddLabel(*buy, "Price", "", {0.5f, 0.5f}, {300.0f, 80.0f}, {0.0f, 20.0f}, 52);
    AddButton(*buy, "BuyMovesButton", "Buy moves", {0.5f, 0.5f}, {0.0f, -90.0f},
              [moves] { moves->ByMoves(); });
}

// One reward card: its picture, hidden until dealt, is the button that picks it.
InGame::UIRewardBttn& AddRewardCard(engine::GameObject& parent, int number, engine::Vector2 position) {
    // The outer object carries the card's component and keeps its place on the page, while the
    // inner one holds the picture, the button and the texts. The component can thus hide and show
    // the inner body without switching itself off. The number only makes the names distinct.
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
    // The foot of the card has three alternatives at the same height: the price with its crystal,
    // "Free!" and "Collected". None is hidden here, so the card's component has to choose. The
    // price box spans -100 to 40 and the crystal 40 to 100, so the pair meets without overlapping.
    card->_textPrice = &AddLabel(*body, "Price", "", {0.5f, 0.0f}, {140.0f, 70.0f}, {-30.0f, 60.0f}, 48);
    engine::GameObject* crystal = engine::GameObject::Create("CrystalSign", body);
    Place(*crystal, {0.5f, 0.0f}, {60.0f, 60.0f}, {70.0f, 60.0f});
    card->iconCrystal = crystal->AddComponent<engine::Image>();
    card->iconCrystal->SetSprite("reward_crystal_sign");
    card->textFree = &AddLabel(*body, "Free", "Free!", {0.5f, 0.0f}, {280.0f, 70.0f}, {0.0f, 60.0f}, 44);
    card->textCollected =
        &AddLabel(*body, "Collected", "Collected", {0.5f, 0.0f}, {280.0f, 70.0f}, {0.0f, 60.0f}, 44);
    // The padlock has the same centre as the reward icon and is created after it, so it draws over
    // the icon. It starts visible; the card's component decides through _lockImage whether it
    // stays.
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
    // AddPage puts the title at y = 400, but the upper row of cards covers 460 ± 210, that is 250
    // to 670. At 780 the 140-unit title covers 710 to 850 and clears the cards. This relies on the
    // page already having a child named "Title"; without one the move is skipped.
    if (engine::Transform* title = page.transform().Find("Title")) {
        engine::RectTransform::Require(title->gameObject()).SetAnchoredPosition({0.0f, 780.0f});
    }
    auto* rewards = page.AddComponent<InGame::UIRewardController>();
    // The controller has six separate fields and no array, so their addresses are gathered here to
    // let one loop fill them. The order of this list decides which card stands where.
    engine::Ref<InGame::UIRewardBttn>* cards[] = {&rewards->reward_1, &rewards->reward_2, &rewards->reward_3,
                                                  &rewards->reward_4, &rewards->reward_5, &rewards->reward_6};
    for (int i = 0; i < 6; ++i) {
        // Cards 0 to 2 form the upper row and 3 to 5 the lower. For i = 5 the column is 2, so x =
        // -340 + 680 = 340 and y = 0. Columns are 340 apart for cards 300 wide, and rows 460 apart
        // for cards 420 high, which leaves a gap of 40 both ways.
        const engine::Vector2 at{-340.0f + 340.0f * static_cast<float>(i % 3), i < 3 ? 460.0f : 0.0f};
        *cards[i] = &AddRewardCard(page, i + 1, at);
    }
    engine::GameObject* counter = engine::GameObject::Create("UICountSelectElements", &page);
    Place(*counter, {0.5f, 0.5f}, {900.0f, 80.0f}, {0.0f, -300.0f});
    auto* count = counter->AddComponent<InGame::UICountSelectElements>();
    count->_text = &AddLabel(*counter, "Text", "", {0.5f, 0.5f}, {900.0f, 80.0f}, {0.0f, 0.0f}, 48);
    engine::GameObject& button = AddButton(page, "ToFarmButton", "Continue", {0.5f, 0.5f}, {0.0f, -480.0f},
                                           [rewards] { (void)rewards->Continue(); });
    // This component sits on the page and not on the button it controls, so it keeps working while
    // the button is hidden. It gets the button's object, the rewards and, below, the button's text
    // so that the caption can change.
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
    // As with the cards, the step's component stays on an active object and only the "Step" child
    // is switched, through GOStep. The hint's 260 units around y = -700 reach up to -570, just
    // under the Continue button, whose lower edge is at -550.
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    Place(*object, {0.5f, 0.5f}, {1000.0f, 260.0f}, {0.0f, -700.0f});
    auto* step = object->AddComponent<InGame::UIStepTutorial>();
    engine::GameObject* body = engine::GameObject::Create("Step", object);
    Place(*body, {0.5f, 0.5f}, {1000.0f, 260.0f}, {0.0f, 0.0f});
    (void)AddLabel(*body, "Hint", hint, {0.5f, 0.5f}, {1000.0f, 80.0f}, {0.0f, 70.0f}, 48);
    // With a null caption the step gets no button, so no tap on the hint itself completes it; the
    // call to its component has to come from elsewhere. This suits the hints that ask the player
    // to tap the cards instead.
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
    // The list holds the steps in the order written: the greeting with its OK button, then the
    // hint about the cards. The names "Step1" and "Step2" are unique only under their own tutorial
    // object, since the second tutorial uses "Step1" again.
    level1->steps = {AddTutorialStep(*first, "Step1", "Your first chest! Every card holds a reward", "OK"),
                     AddTutorialStep(*first, "Step2", "Tap each card to take it, then Continue", nullptr)};
    engine::GameObject* second = engine::GameObject::Create("UIWinLevel2Tutorial", &page);
    auto* level2 = second->AddComponent<InGame::UIWinLevel2Tutorial>();
    level2->level = 2;
    level2->steps = {AddTutorialStep(*second, "Step1", "Some cards cost crystals: take them all", nullptr)};
}

// Puts a hidden body with a title under the parent and the page's component on the parent itself.
// Page can be any component with a panel field that takes a game object. Callers then fill the
// body through page.panel, and AddRewardCards depends on the title's name and moves it.
template <class Page>
Page& AddPage(engine::GameObject& parent, const char* name, const std::string& title) {
    engine::GameObject& body = AddPanelBody(parent, name);
    auto* page = parent.AddComponent<Page>();
    page->panel = &body;
    (void)AddLabel(body, "Title", title, {0.5f, 0.5f}, {900.0f, 140.0f}, {0.0f, 400.0f}, 80);
    return *page;
}

// The win component is created first, since the first page's button calls back into it, and it
// then receives the three pages. Continue on the completed page goes to the win panel, Collect
// goes to the superb page itself, and the choose page has its own Continue wired to the reward
// controller. All three bodies start hidden, so nothing appears until a page is shown.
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
    // The amount to add lies inside a container of its own, so hiding the container removes it
    // while the wallet's caption and total stay visible.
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
    // The callback copies this pointer to the component. It has to outlive the function, so it
    // must not refer to anything on the function's stack.
    auto* superbPage = &superb;
    AddButton(*superb.panel, "CollectButton", "Collect", {0.5f, 0.5f}, {0.0f, -200.0f},
              [superbPage] { superbPage->TapToContinue(); });
    win->superb = &superb;

    // The choose page is filled after AddPage has made its body: first the cards, then the win
    // tutorials, whose hints are later siblings and so draw above the cards if they ever overlap.
    engine::GameObject* chooseObject = engine::GameObject::Create("Choose", object);
    Place(*chooseObject, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    auto& choose = AddPage<InGame::UIWinPanelState>(*chooseObject, "Panel", "Pick your rewards");
    AddRewardCards(*choose.panel);
    AddWinTutorials(*choose.panel);
    win->choose = &choose;
}

// Returns the object and not the Image, because callers use it in different ways: as a parent for
// labels, as a target for a Button, or as the source of its Image for a component's field.
engine::GameObject& AddImage(engine::GameObject& parent, const char* name, const char* sprite,
                             engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    Place(*object, anchor, size, position);
    object->AddComponent<engine::Image>()->SetSprite(sprite);
    return *object;
}

// The dark counterpart of AddLabel for text on light frames and speech bubbles. It always anchors
// to the parent's centre, so a text anchored elsewhere needs AddLabel and a colour set by hand.
engine::Text& AddDarkLabel(engine::GameObject& parent, const char* name, const std::string& text,
                           engine::Vector2 size, engine::Vector2 position, int fontSize) {
    engine::Text& label = AddLabel(parent, name, text, {0.5f, 0.5f}, size, position, fontSize);
    label.SetColor({0.23f, 0.17f, 0.11f, 1.0f});
    return label;
}

// One booster button: its picture with the stock, the padlock, the buy offer and the cancel.
InGame::UIBttnBuster& AddBoosterButton(engine::GameObject& bar, InGame::Boosters booster, float x) {
    const InGame::BoosterEntry& entry = InGame::BoosterData::Of(booster);
    const std::string name(MetaWorld::Services::ToString(booster));
    engine::GameObject* object = engine::GameObject::Create(("Booster" + name).c_str(), &bar);
    Place(*object, {0.5f, 0.5f}, {200.0f, 170.0f}, {x, 0.0f});
    object->AddComponent<engine::Image>()->SetSprite("booster_slot");
    // The slot's own button runs Active(), and the children below are drawn over it in the order
    // they are created: picture, stock, padlock, buy, cancel. Buy and Cancel have buttons of their
    // own, because a tap there means something else.
    auto* bttn = object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<InGame::UIBttnBuster>();
    object->AddComponent<ButtonCall>()->Bind([button] { button->Active(); });
    // BoosterButtonOf compares this field to find the button for a tutorial step, so it must be
    // set before AddLevelTutorial runs.
    button->booster = booster;
    button->settingsBooster = entry.settings;
    button->bttn = bttn;
    engine::GameObject& body =
        AddImage(*object, "Body", entry.settings.ico.c_str(), {0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, 0.0f});
    button->body = &body;
    button->icon = body.GetComponent<engine::Image>();
    // The badge is anchored to the slot's upper right corner with its centre 20 units inside. At
    // 64 units wide, half of it is 32, so it hangs 12 units over the edge.
    engine::GameObject& counter =
        AddImage(*object, "Counter", "booster_count", {1.0f, 1.0f}, {64.0f, 64.0f}, {-20.0f, -20.0f});
    button->counter = &counter;
    button->countTxt = &AddLabel(counter, "Count", "0", {0.5f, 0.5f}, {64.0f, 64.0f}, {0.0f, 0.0f}, 40);
    button->locker =
        &AddImage(*object, "Locker", "booster_lock", {0.5f, 0.5f}, {110.0f, 110.0f}, {0.0f, 0.0f});
    // Buy and Cancel start hidden and are handed to the component, which shows them when they
    // apply. The booster's name is part of their object names, so that they differ from slot to
    // slot.
    engine::GameObject& buy = AddImage(*object, ("Buy" + name).c_str(), "booster_buy", {1.0f, 0.0f},
                                       {80.0f, 80.0f}, {-24.0f, 24.0f});
    buy.AddComponent<engine::Button>();
    buy.AddComponent<ButtonCall>()->Bind([button] { button->Buy(); });
    buy.SetActive(false);
    button->bttnBuy = &buy;
    engine::GameObject& cancel = AddImage(*object, ("Cancel" + name).c_str(), "booster_cancel", {0.5f, 0.5f},
                                          {170.0f, 100.0f}, {0.0f, -20.0f});
    cancel.AddComponent<engine::Button>();
    cancel.AddComponent<ButtonCall>()->Bind([button] { button->Cancel(); });
    (void)AddLabel(cancel, "Label", "Cancel", {0.5f, 0.5f}, {170.0f, 60.0f}, {0.0f, 0.0f}, 40);
    cancel.SetActive(false);
    button->cancel = &cancel;
    return *button;
}

// The booster bar at the bottom, in its side panel: shown on the levels that show boosters.
void AddBoosterBar(engine::GameObject& canvas) {
    // Two switches are nested here, as with the goal: UIBoostersPanel owns the outer frame, and
    // UIBustersPanel owns the row of buttons, which starts hidden. The buttons show only while
    // both are active.
    engine::GameObject* side = engine::GameObject::Create("UIBoostersPanel", &canvas);
    Place(*side, {0.5f, 0.0f}, {1000.0f, 190.0f}, {0.0f, 100.0f});
    engine::GameObject* frame = engine::GameObject::Create("Panel", side);
    Place(*frame, {0.5f, 0.5f}, {1000.0f, 190.0f}, {0.0f, 0.0f});
    side->AddComponent<InGame::UIBoostersPanel>()->panel = frame;
    engine::GameObject* bar = engine::GameObject::Create("UIBustersPanel", frame);
    Place(*bar, {0.5f, 0.5f}, {1000.0f, 190.0f}, {0.0f, 0.0f});
    engine::GameObject* buttons = engine::GameObject::Create("Panel", bar);
    Place(*buttons, {0.5f, 0.5f}, {1000.0f, 190.0f}, {0.0f, 0.0f});
    buttons->SetActive(false);
    bar->AddComponent<InGame::UIBustersPanel>()->panel = buttons;
    // Slots are 200 wide and 230 apart, leaving gaps of 30. Starting at -345, four boosters stand
    // at -345, -115, 115 and 345, which is centred. The start is fixed, so another number of
    // boosters shifts the row off centre, and a fifth at 575 would pass the bar's edge at 500.
    float x = -345.0f;
    for (const InGame::BoosterEntry& entry : InGame::BoosterData::All()) {
        (void)AddBoosterButton(*buttons, entry.booster, x);
        x += 230.0f;
    }
}

// The sale of a booster for crystals, over the board.
void AddBuyBoosterPanel(engine::GameObject& canvas) {
    engine::GameObject* object = engine::GameObject::Create("UIBuyBoosterPanel", &canvas);
    Place(*object, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    engine::GameObject& body = AddPanelBody(*object, "Panel");
    engine::GameObject& frame =
        AddImage(body, "Frame", "panel_frame", {0.5f, 0.5f}, {880.0f, 1000.0f}, {0.0f, 0.0f});
    // The texts are created empty, and the icon starts with the plain slot picture, because one
    // panel serves every booster on sale. The component gets each changing part as a field and has
    // to fill them before it shows the body.
    auto* sale = object->AddComponent<InGame::UIBuyBoosterPanel>();
    sale->panel = &body;
    sale->title = &AddDarkLabel(frame, "Title", "", {800.0f, 110.0f}, {0.0f, 400.0f}, 72);
    engine::GameObject& ico =
        AddImage(frame, "Icon", "booster_slot", {0.5f, 0.5f}, {260.0f, 260.0f}, {0.0f, 190.0f});
    sale->ico = ico.GetComponent<engine::Image>();
    sale->count = &AddDarkLabel(frame, "Count", "", {300.0f, 80.0f}, {190.0f, 90.0f}, 56);
    sale->description = &AddDarkLabel(frame, "Description", "", {800.0f, 140.0f}, {0.0f, -20.0f}, 32);
    (void)AddImage(frame, "CrystalIcon", "hud_crystal", {0.5f, 0.5f}, {80.0f, 80.0f}, {-70.0f, -140.0f});
    sale->price = &AddLabel(frame, "Price", "", {0.5f, 0.5f}, {200.0f, 90.0f}, {40.0f, -140.0f}, 60);
    sale->price->SetColor({0.23f, 0.17f, 0.11f, 1.0f});
    AddButton(frame, "BuyBoosterButton", "Buy", {0.5f, 0.5f}, {0.0f, -250.0f}, [sale] { sale->Buy(); });
    AddButton(frame, "CloseBoosterButton", "Close", {0.5f, 0.5f}, {0.0f, -405.0f}, [sale] { sale->Hide(); });
}

// The level's menu: back to the game, the paid exits (a life each) and the free way to the levels.
void AddSettingsPanel(engine::GameObject& canvas) {
    engine::GameObject* object = engine::GameObject::Create("UIMainPanel", &canvas);
    Place(*object, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    engine::GameObject& body = AddPanelBody(*object, "Panel");
    auto* settings = object->AddComponent<InGame::UIMainPanel>();
    settings->panel = &body;
    (void)AddLabel(body, "Title", "Paused", {0.5f, 0.5f}, {900.0f, 140.0f}, {0.0f, 560.0f}, 80);
    AddButton(body, "ResumeButton", "Resume", {0.5f, 0.5f}, {0.0f, 340.0f}, [settings] { settings->Hide(); });
    // Turns a method of GameController into a button callback. The inner lambda keeps only the
    // pointer to the method and looks the controller up at the tap, since it does not exist yet
    // while this panel is built. game(&GameController::Restart) gives a call that runs Restart()
    // on the current instance, or does nothing when there is none.
    const auto game = [](void (InGame::GameController::*exit)()) {
        return [exit] {
            if (InGame::GameController* controller = InGame::GameController::Instance()) {
                (controller->*exit)();
            }
        };
    };
    AddButton(body, "RestartButton", "Restart (-1 life)", {0.5f, 0.5f}, {0.0f, 160.0f},
              game(&InGame::GameController::Restart));
    AddButton(body, "QuitToFarmButton", "Give up (-1 life)", {0.5f, 0.5f}, {0.0f, -20.0f},
              game(&InGame::GameController::MergeMainScene));
    AddButton(body, "LevelsButton", "Levels", {0.5f, 0.5f}, {0.0f, -200.0f},
              [settings] { settings->Levels(); });
    // The flag is read once, while the scene is built. Changing it later neither adds nor removes
    // the button until the scene is built again.
    if (DebugUtility::DebugUtilityPrefs::DebugGameObject()) {
        AddButton(body, "AutoWinButton", "Win (debug)", {0.5f, 0.5f}, {0.0f, -380.0f},
                  [] { InGame::UIMainPanel::AutoWin(); });
    }
}

// The goal preview that opens the level; a tap closes it early.
void AddPreviewPanel(engine::GameObject& canvas) {
    engine::GameObject* object = engine::GameObject::Create("UIPreviewTaskPanel", &canvas);
    Place(*object, {0.5f, 0.5f}, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    engine::GameObject& body = AddPanelBody(*object, "Panel");
    auto* preview = object->AddComponent<InGame::UIPreviewTaskPanel>();
    preview->panel = &body;
    // The button goes on the full-screen body and not on the frame, so a tap beside the frame
    // closes the preview too. The body already has the Image a tap needs to hit.
    body.AddComponent<engine::Button>();
    body.SetName("PreviewTaskPanel");
    body.AddComponent<ButtonCall>()->Bind([preview] { preview->Hide(); });
    engine::GameObject& frame =
        AddImage(body, "Frame", "panel_frame", {0.5f, 0.5f}, {860.0f, 620.0f}, {0.0f, 0.0f});
    (void)AddDarkLabel(frame, "Title", "Goal", {800.0f, 100.0f}, {0.0f, 220.0f}, 64);
    preview->icon = AddImage(frame, "Icon", "booster_slot", {0.5f, 0.5f}, {220.0f, 220.0f}, {0.0f, 40.0f})
                        .GetComponent<engine::Image>();
    preview->description = &AddDarkLabel(frame, "Description", "", {800.0f, 100.0f}, {0.0f, -150.0f}, 52);
}

// Until the game starts no tap reaches the board or the buttons (the preview's own tap stands above).
void AddAntiClicker(engine::GameObject& canvas) {
    engine::GameObject* object = engine::GameObject::Create("UIAntiClicker", &canvas);
    auto& rect = engine::RectTransform::Require(*object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    // An alpha of zero makes the cover invisible, yet it still catches taps, because the image
    // remains a raycast target. Turning that off, or removing the image, would let taps through to
    // the board.
    object->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    object->AddComponent<InGame::UIAntiClicker>();
}

// The level's interface: the input of its buttons, the display and the end panels over the board.
engine::GameObject* AddLevelUi() {
    // The event system delivers taps to the buttons, and the raycaster on the canvas finds what
    // they hit; without either, no button in the level responds.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("LevelCanvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingLayerName("UI");
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    // Sizes and positions in the interface are in units of a 1080 x 1920 screen and are scaled to
    // the real one. On a 540 x 960 screen the factor is 0.5, so a 420-unit button covers 210
    // pixels.
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    // The order of these calls is the drawing order, and what is drawn later also gets a tap
    // first. The anti-clicker must follow the display and the booster bar to cover them, and must
    // come before the preview and the other panels to leave them usable. A new panel belongs on
    // the side of it that matches whether it may be tapped before the game starts.
    AddHud(*canvas);
    AddBoosterBar(*canvas);
    AddAntiClicker(*canvas);
    AddPreviewPanel(*canvas);
    AddSettingsPanel(*canvas);
    AddBuyBoosterPanel(*canvas);
    AddLosePanel(*canvas);
    AddWinPanel(*canvas);
    return canvas;
}

// The search includes inactive objects, because the row of booster buttons starts hidden and would
// otherwise not be found. It returns null when no button has this booster, and also when called
// before AddBoosterBar.
InGame::UIBttnBuster* BoosterButtonOf(InGame::Boosters booster) {
    for (InGame::UIBttnBuster* button : engine::FindObjectsOfType<InGame::UIBttnBuster>(true)) {
        if (button->booster == booster) {
            return button;
        }
    }
    return nullptr;
}

// What a step shows while it is active: its words at the top and the hand, neither catching a tap.
engine::GameObject& AddStepPicture(engine::GameObject& canvas, std::size_t index, const std::string& text,
                                   engine::GameObject*& hand) {
    // The picture hangs from the canvas, since the tutorial's own root is outside it and could not
    // draw interface elements. It is added after the level's panels and therefore lies above them,
    // which is why bubble, text and hand all stop being raycast targets: otherwise they would
    // block the very spot they point at.
    engine::GameObject* picture =
        engine::GameObject::Create(("TutorialStep" + std::to_string(index)).c_str(), &canvas);
    auto& rect = engine::RectTransform::Require(*picture);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    engine::GameObject& bubble =
        AddImage(*picture, "Bubble", "tutorial_bubble", {0.5f, 1.0f}, {960.0f, 130.0f}, {0.0f, -470.0f});
    bubble.GetComponent<engine::Image>()->SetRaycastTarget(false);
    AddDarkLabel(bubble, "Text", text, {920.0f, 120.0f}, {0.0f, 0.0f}, 38).SetRaycastTarget(false);
    engine::GameObject& finger =
        AddImage(*picture, "Hand", "tutorial_hand", {0.5f, 0.5f}, {130.0f, 130.0f}, {0.0f, 0.0f});
    finger.GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The hand goes back through the reference parameter, so that the step can move it to its
    // target; until then it stands in the middle of the screen.
    hand = &finger;
    picture->SetActive(false);
    return *picture;
}

// The level's tutorial from "Puzzle/Tutorials", when it has one whose arrows and boosters it has.
void AddLevelTutorial(engine::GameObject& canvas, int level) {
    // A level without tutorial data gets no tutorial objects at all.
    const std::optional<Puzzle::LevelTutorialData> data = Puzzle::LevelTutorialFile::Of(level);
    if (!data) {
        return;
    }
    // The steps are checked before anything is created, so a tutorial that points at a missing
    // booster leaves no half-built objects behind. One such step drops the whole tutorial with a
    // warning. Steps with an arrow are passed over here, since their arrow is looked up later.
    for (const Puzzle::TutorialStepData& step : data->steps) {
        if (!step.arrow && BoosterButtonOf(step.booster) == nullptr) {
            engine::Log::Warning("The tutorial of level " + std::to_string(level) +
                                 " points at a booster the level does not have; it is left out");
            return;
        }
    }
    // Its arrows are found when the game starts: the level is built when the scene wakes.
    engine::GameObject* root = engine::GameObject::Create(("LevelTutorial" + std::to_string(level)).c_str());
    // The data names the controller, and a name other than the two special ones falls back to the
    // plain TutorialController. A new controller class needs a branch here, or its levels quietly
    // run with the plain one.
    Puzzle::TutorialController* controller = nullptr;
    if (data->controller == "Level1TutorialController") {
        controller = root->AddComponent<Puzzle::Level1TutorialController>();
    } else if (data->controller == "Level2TutorialController") {
        controller = root->AddComponent<Puzzle::Level2TutorialController>();
    } else {
        controller = root->AddComponent<Puzzle::TutorialController>();
    }
    // Each step becomes two objects with the same index: "Step0" under the tutorial's root carries
    // the logic, and "TutorialStep0" under the canvas is what the player sees. They are joined
    // through GOStep and cursor.
    for (std::size_t i = 0; i < data->steps.size(); ++i) {
        const Puzzle::TutorialStepData& step = data->steps[i];
        engine::GameObject* object = engine::GameObject::Create(("Step" + std::to_string(i)).c_str(), root);
        engine::GameObject* hand = nullptr;
        engine::GameObject& picture = AddStepPicture(canvas, i, step.text, hand);
        Puzzle::BaseStepController* added = nullptr;
        // The four kinds fall into two families. Step and LoopStep point at an arrow on the board
        // and take its cell; the rest point at a booster button and take its object. The fields
        // shared by both families are set once after the branch, through the base pointer.
        if (step.kind == Puzzle::StepKind::Step || step.kind == Puzzle::StepKind::LoopStep) {
            Puzzle::StepController* arrowStep = step.kind == Puzzle::StepKind::LoopStep
                                                    ? object->AddComponent<Puzzle::LoopStepController>()
                                                    : object->AddComponent<Puzzle::StepController>();
            arrowStep->arrowCell = step.arrow;
            arrowStep->cursor = hand;
            arrowStep->_isNeedShowAnimation = step.isNeedShowAnimation;
            added = arrowStep;
        } else {
            Puzzle::UIStepController* boosterStep = step.kind == Puzzle::StepKind::NewStep
                                                        ? object->AddComponent<Puzzle::NewStepController>()
                                                        : object->AddComponent<Puzzle::UIStepController>();
            boosterStep->booster = &BoosterButtonOf(step.booster)->gameObject();
            boosterStep->cursor = hand;
            added = boosterStep;
        }
        added->GOStep = &picture;
        added->isWaitingTickComplete = step.isWaitingTickComplete;
        added->isStartGame = step.isStartGame;
        // Steps are appended in the order of the data, which is the order the controller holds
        // them in.
        controller->steps.emplace_back(added);
    }
}

}  // namespace

// Layers come first because the canvas names the "UI" layer. The interface comes before the
// tutorial, which needs its canvas and its booster buttons. The camera comes before the spawn
// point, which becomes its child.
void BuildSampleScene() {
    SetSortingLayers();
    AddPuzzleCamera();
    engine::GameObject* canvas = AddLevelUi();
    engine::GameObject* root = engine::GameObject::Create("GameController");
    // Before the booster buttons read their stock.
    root->AddComponent<InGame::BoosterManager>();
    root->AddComponent<InGame::GameController>()->levels = InGame::LevelFile::List();
    root->AddComponent<MetaGame::PuzzleToMeta::PuzzleVerifier>();
    root->AddComponent<InGame::InGameSfx>();
    AddLevelTutorial(*canvas, MetaWorld::MergePuzzleUtility::GetPuzzleCurrentLevel());
    // Shots start below the board, where the display shows the current car.
    engine::GameObject* spawnPoint = engine::GameObject::Create(
        "SpawnPositionProjectile",
        engine::Camera::main() != nullptr ? &engine::Camera::main()->gameObject() : nullptr);
    // The camera is at z = -10, so a local z of 10 puts the point on the board plane at z = 0, and
    // as a child it follows when the camera moves to the board's middle. At 1080 x 1920 the view
    // reaches 10.67 units below its centre, so at -8 shots start 2.67 units above the lower edge.
    spawnPoint->transform().SetLocalPosition({0.0f, -8.0f, 10.0f});
    auto* spawner = root->AddComponent<InGame::SpawnController>();
    spawner->spawnPositionProjectile = spawnPoint;
}

// Builds the level menu with the same helpers, but with a plain camera and a canvas of its own.
// The title, level buttons and farm button are always made; the picker at the end depends on the
// debug flag.
void BuildMainMenuScene() {
    SetSortingLayers();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<engine::Camera>()->SetOrthographic(true);

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("MenuCanvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingLayerName("UI");
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});

    (void)AddLabel(*canvas, "Title", "Puzzle levels", {0.5f, 0.5f}, {900.0f, 160.0f}, {0.0f, 820.0f}, 80);
    // A button per level file, five to a row; each button's name is its level.
    constexpr int kColumns = 5;
    // Only the number of level files matters here. The buttons count from 1 to that number and do
    // not read the names in the list.
    const std::size_t count = InGame::LevelFile::List().size();
    for (std::size_t i = 0; i < count; ++i) {
        // For i = 7 the column is 2 and the row is 1, so the button stands at x = 0 and y = 660 -
        // 130 = 530. Subtracting 2 centres the five columns between -380 and 380. Nine rows, or 45
        // levels, stay clear of the farm button, whose upper edge is at -550; a tenth row would
        // reach down to -565.
        const auto column = static_cast<float>(i % kColumns);
        const auto row = static_cast<float>(i / kColumns);
        engine::GameObject& button = AddButton(*canvas, std::to_string(i + 1).c_str(), "", {0.5f, 0.5f},
                                               {(column - 2.0f) * 190.0f, 660.0f - row * 130.0f}, [] {});
        engine::RectTransform::Require(button).SetSizeDelta({170.0f, 110.0f});
        auto* level = button.AddComponent<InGame::BttnLevel>();
        // The real call needs the BttnLevel component, which can be added only once AddButton has
        // made the object. The empty callback given above just fills the place until this line
        // binds the right one.
        button.GetComponent<ButtonCall>()->Bind([level] { level->StartLevel(); });
    }

    // This button is put together by hand because it changes the scene through GoToSceneButton and
    // its target, where AddButton would add a ButtonCall. The target must match the farm scene's
    // name exactly.
    engine::GameObject* farm = engine::GameObject::Create("FarmButton", canvas);
    Place(*farm, {0.5f, 0.5f}, {480.0f, 140.0f}, {0.0f, -620.0f});
    farm->AddComponent<engine::Image>()->SetSprite("menu_button");
    farm->AddComponent<engine::Button>();
    farm->AddComponent<GoToSceneButton>()->target = "MergeMainScene";
    (void)AddLabel(*farm, "Label", "To the farm", {0.5f, 0.5f}, {460.0f, 120.0f}, {0.0f, 0.0f}, 48);

    // Everything after this return exists only in debug mode, so parts of the menu meant for all
    // players must be added above it.
    if (!DebugUtility::DebugUtilityPrefs::DebugGameObject()) {
        return;
    }
    // The debug picker: any level by number, and every booster.
    engine::GameObject* picker = engine::GameObject::Create("LevelSelect", canvas);
    Place(*picker, {0.5f, 0.5f}, {1000.0f, 160.0f}, {0.0f, -800.0f});
    auto* select = picker->AddComponent<InGame::LevelSelect>();
    engine::GameObject& fieldObject =
        AddImage(*picker, "LevelField", "panel_frame", {0.5f, 0.5f}, {240.0f, 120.0f}, {-350.0f, 0.0f});
    auto* field = fieldObject.AddComponent<engine::InputField>();
    // The field gets its text component before its first value, so the "1" has a label to appear
    // in. The label is created with the same "1", and the integer type keeps letters out of the
    // level number.
    field->SetTextComponent(&AddDarkLabel(fieldObject, "Text", "1", {220.0f, 100.0f}, {0.0f, 0.0f}, 52));
    field->SetContentType(engine::InputField::ContentType::IntegerNumber);
    field->SetText("1");
    select->txt = field;
    // The row is 1000 units wide and filled by hand: the field spans -470 to -230, Play -180 to
    // 140 and All boosters 160 to 500. Play reads the number through select->txt, so that field
    // must be assigned for it to work.
    engine::GameObject& play = AddButton(*picker, "PlaySelectedLevelButton", "Play", {0.5f, 0.5f},
                                         {-20.0f, 0.0f}, [select] { select->StartLevel(); });
    engine::RectTransform::Require(play).SetSizeDelta({320.0f, 120.0f});
    engine::GameObject& open = AddButton(*picker, "OpenAllBoostersButton", "All boosters", {0.5f, 0.5f},
                                         {330.0f, 0.0f}, [] { InGame::LevelSelect::OpenAllBoosters(); });
    engine::RectTransform::Require(open).SetSizeDelta({340.0f, 120.0f});
}

}  // namespace scenes
