/*
 * Builds the object trees of farm actors: a whole dog, and the world-space bars and buttons that
 * hang above trees and dog houses. The bar builders share one path: WorldCanvas makes a detached
 * canvas, Panel, AddImage and AddLabel fill it, the view component receives its parts, and
 * PutUnder attaches the result to the item. Panels that show a passing state start inactive, while
 * the components that hold them sit on the canvas or on the item. Sizes given to WorldCanvas are
 * in world units, those given to Panel in hundredths of one.
 */
#include "scenes/templates/farm_actor_templates.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "farm_actors/dog_houses/ui_bar_cooldown.h"
#include "farm_actors/dog_houses/ui_bar_zzz.h"
#include "farm_actors/dog_houses/ui_dogs_wake_up.h"
#include "farm_actors/dog_houses/ui_panels.h"
#include "farm_actors/dog_houses/wake_up_button_controller.h"
#include "farm_actors/dogs/dog.h"
#include "farm_actors/dogs/dog_animation_controller.h"
#include "farm_actors/dogs/dog_controller.h"
#include "farm_actors/dogs/dog_movement_controller.h"
#include "farm_actors/dogs/dog_rotate_diractions.h"
#include "farm_actors/trees/base_tree.h"
#include "farm_actors/trees/ui_bar.h"
#include "farm_map/data/meta_game_objects.h"

namespace scenes {
namespace {

constexpr float kUnitsPerWorldUnit = 100.0f;  // world-space canvases are laid out in hundredths of a cell
constexpr float kDogSize = 0.8f;              // world units
constexpr const char* kDogController = "Dog";
constexpr const char* kDogAppearance = "DogAppearance";

// The model's turn for each way: its picture faces left, so the right-hand ways show it mirrored
// (yaw 180), and it tilts its nose up or down.
std::vector<MetaWorld::RotateSettings> DogDirections() {
    using MetaWorld::DogDirections;
    // Up and Down have no mirrored form: they keep the left-facing picture and tilt it by 35
    // degrees, against 20 for the diagonals. For the unmirrored picture a negative angle lifts the
    // nose and a positive one lowers it.
    return {
        {DogDirections::Left, {0.0f, 0.0f, 0.0f}},       {DogDirections::Right, {0.0f, 180.0f, 0.0f}},
        {DogDirections::UpLeft, {0.0f, 0.0f, -20.0f}},   {DogDirections::DownLeft, {0.0f, 0.0f, 20.0f}},
        {DogDirections::UpRight, {0.0f, 180.0f, 20.0f}}, {DogDirections::DownRight, {0.0f, 180.0f, -20.0f}},
        {DogDirections::Up, {0.0f, 0.0f, -35.0f}},       {DogDirections::Down, {0.0f, 0.0f, 35.0f}},
    };
}

// A world-space canvas for the item at `root`, not yet under it: its panels are laid out while it
// stands alone, against no parent's rectangle, as they would be under the item (which has none), but
// without each change asking the item for a rectangle it has not; PutUnder then puts it in place.
engine::GameObject* WorldCanvas(const char* name, engine::Vector2 at, engine::Vector2 size, bool touches) {
    // The scale and the rectangle cancel out: a bar of 0.8 by 0.16 world units gets a rectangle of
    // 80 by 16 and a scale of 0.01, so it still covers 0.8 by 0.16 in the world while its panels
    // and fonts use comfortable whole numbers. The position is meant in the item's own space,
    // though the item is not its parent yet.
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetLocalPosition({at.x, at.y, 0.0f});
    object->transform().SetLocalScale(
        {1.0f / kUnitsPerWorldUnit, 1.0f / kUnitsPerWorldUnit, 1.0f / kUnitsPerWorldUnit});
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas->SetSortingLayerName("UI");
    // Only a canvas with something to press gets a raycaster; the work bar goes without, so it
    // takes no part in UI touches.
    if (touches) {
        object->AddComponent<engine::GraphicRaycaster>();
    }
    engine::RectTransform::Require(*object).SetSizeDelta(size * kUnitsPerWorldUnit);
    return object;
}

// The last step of both bar builders, after all panels exist and the view has its parts.
void PutUnder(engine::GameObject& canvas, engine::GameObject& root) {
    (void)canvas.transform().SetParent(&root.transform(), false);
}

// Position and size are in canvas units, so a caller holding world units multiplies by
// kUnitsPerWorldUnit first.
engine::GameObject* Panel(engine::GameObject& parent, const char* name, engine::Vector2 position,
                          engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Require(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// Pictures ignore touches unless the caller asks otherwise, so that decoration does not cover a
// button beneath it.
engine::Image* AddImage(engine::GameObject& object, const char* sprite, bool raycast = false) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(raycast);
    return image;
}

// The label starts at its parent's centre; a caller that wants it elsewhere moves its rectangle
// afterwards, as the wake-up price does.
engine::Text* AddLabel(engine::GameObject& parent, const char* name, engine::Vector2 size, int fontSize) {
    engine::GameObject* object = Panel(parent, name, {0.0f, 0.0f}, size);
    auto* text = object->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

// Splits the dog between the root, which carries the collider, the control components and the
// appearance animator, and the Model child, which carries the state animator and the turning. The
// shadow is a sibling of Model, so it does not tilt or mirror with the dog. A controller that
// fails to load is only logged with the entry's prefab name, and the rest of the dog is still
// built.
void BuildAnimalTemplate(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry) {
    root.SetTag("Clickable");
    // Half of kDogSize, so the touch circle spans the picture's full width of 0.8.
    root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    auto* appearance = root.AddComponent<engine::Animator>();
    if (std::string error; !appearance->SetController(kDogAppearance, &error)) {
        engine::Log::Warning("Dog template '" + entry.prefab + "': " + error);
    }
    auto* controller = root.AddComponent<MetaWorld::DogController>();
    controller->SetInfo(entry.itemName, entry.itemDescription);
    controller->SetSpawnAnimator(appearance);
    root.AddComponent<MetaWorld::DogMovementController>();

    // The first picture below the dog: its shadow, gone while it is in a house.
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", &root);
    shadow->transform().SetLocalPosition({0.0f, -0.25f, 0.0f});
    auto* shadowSprite = shadow->AddComponent<engine::SpriteRenderer>();
    shadowSprite->SetSprite(engine::Sprite("dog_shadow", {0.6f, 0.25f}));
    shadowSprite->SetSortingLayerName("Items");

    // Made after the shadow, so that the shadow's renderer stays the first one below the root.
    engine::GameObject* model = engine::GameObject::Create("Model", &root);
    model->AddComponent<MetaWorld::DogRotateDiractions>()->SetDirections(DogDirections());
    auto* states = model->AddComponent<engine::Animator>();
    if (std::string error; !states->SetController(kDogController, &error)) {
        engine::Log::Warning("Dog template '" + entry.prefab + "': " + error);
    }
    model->AddComponent<MetaWorld::DogAnimationController>();
    // The picture hangs below Model and so takes on each turn that is applied to Model.
    engine::GameObject* picture = engine::GameObject::Create("Root", model);
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite(entry.sprite, {kDogSize, kDogSize}));
    sprite->SetSortingLayerName("Items");

    // Last: its creation hook finds the parts above.
    root.AddComponent<MetaWorld::Dog>();
}

void AddWorkBar(engine::GameObject& root, engine::Vector2 centre, engine::Vector2 size) {
    const engine::Vector2 barSize{0.8f, 0.16f};
    engine::GameObject* canvas =
        WorldCanvas("WorkBar", {centre.x, centre.y + size.y * 0.5f + 0.05f}, barSize, false);
    engine::GameObject* panel = Panel(*canvas, "Panel", {0.0f, 0.0f}, barSize * kUnitsPerWorldUnit);
    AddImage(*panel, "work_bar_back");
    engine::GameObject* sliderObject =
        Panel(*panel, "Slider", {0.0f, 0.0f}, barSize * kUnitsPerWorldUnit * 0.9f);
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    engine::GameObject* fill = Panel(*sliderObject, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& fillRect = engine::RectTransform::Require(*fill);
    // Anchored to both corners with a zero size delta, the fill stretches over the slider's whole
    // rectangle; the slider then shows its value through this rectangle.
    fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    engine::Image* filler = AddImage(*fill, "work_bar_fill");
    slider->SetFillRect(&fillRect);
    // The slider only displays progress and must not be dragged by the player.
    slider->SetInteractable(false);
    panel->SetActive(false);
    // The view sits on the canvas and not on the panel, so hiding the panel does not switch off
    // the component that has to show it again.
    canvas->AddComponent<MetaWorld::UIBar>()->SetParts(panel, filler, slider);
    PutUnder(*canvas, root);
}

void AddTreeParts(engine::GameObject& root, const MetaWorld::MetaObjectItem& entry, engine::Vector2 centre,
                  engine::Vector2 size) {
    AddWorkBar(root, centre, size);
    auto* tree = root.AddComponent<MetaWorld::TreeController>();
    // An entry without tree settings still gets the controller, which then keeps its own defaults.
    if (entry.tree) {
        tree->SetSettings(*entry.tree);
    }
}

// Builds three views on one canvas, the sleep bar, the sleep sign and the paid wake-up, then gives
// UIPanels the bar, the wake-up controller and the caller's focus component. That hand-over comes
// after the first two have received their own parts.
void AddDogHouseViews(engine::GameObject& root, MetaWorld::AreaItemFocus* focus, engine::Vector2 centre,
                      engine::Vector2 size) {
    // Narrow houses still get room for the button: a width of 1 is raised to 1.6, or 160 canvas
    // units, while a width of 2 gives 200.
    const engine::Vector2 area{std::max(size.x, 1.6f), 1.0f};
    engine::GameObject* canvas =
        WorldCanvas("HouseUI", {centre.x, centre.y + size.y * 0.5f + 0.45f}, area, true);
    const float width = area.x * kUnitsPerWorldUnit;

    // The sleep bar and its counter, at the canvas's foot.
    engine::GameObject* barPanel = Panel(*canvas, "CooldownBar", {0.0f, -30.0f}, {width, 34.0f});
    AddImage(*barPanel, "cooldown_bar_back");
    // Six units smaller than the panel each way, which leaves a three-unit border of the back
    // picture around the fill.
    engine::GameObject* fillObject = Panel(*barPanel, "Fill", {0.0f, 0.0f}, {width - 6.0f, 28.0f});
    engine::Image* filler = AddImage(*fillObject, "cooldown_bar_fill");
    // Unlike the work bar, no slider is used: the picture itself is cut off horizontally according
    // to its fill amount.
    filler->SetType(engine::Image::Type::Filled);
    filler->SetFillMethod(engine::Image::FillMethod::Horizontal);
    engine::Text* counter = AddLabel(*barPanel, "Counter", {width, 34.0f}, 24);
    barPanel->SetActive(false);
    auto* bar = canvas->AddComponent<MetaWorld::UIBarCooldown>();
    bar->SetParts(barPanel, filler, counter);

    // The sleep panel beside the house's roof.
    engine::GameObject* zzz = Panel(*canvas, "Zzz", {-width * 0.5f + 24.0f, 16.0f}, {44.0f, 44.0f});
    AddImage(*zzz, "sleep_zzz");
    zzz->SetActive(false);
    canvas->AddComponent<Tovrel::UIBarZzz>()->SetPanel(zzz);

    // The paid wake-up: a button with its price.
    engine::GameObject* wakeUpPanel = Panel(*canvas, "WakeUp", {24.0f, 18.0f}, {120.0f, 52.0f});
    // The one picture here that accepts touches; the crystal and the price over it ignore them, so
    // a press anywhere on the panel reaches the button.
    AddImage(*wakeUpPanel, "wake_up_button", true);
    auto* button = wakeUpPanel->AddComponent<engine::Button>();
    engine::GameObject* icon = Panel(*wakeUpPanel, "Crystal", {-36.0f, 0.0f}, {36.0f, 36.0f});
    AddImage(*icon, "icon_Crystal_1");
    engine::Text* price = AddLabel(*wakeUpPanel, "Price", {60.0f, 44.0f}, 28);
    // Moves the price right of the crystal: the icon spans -54 to -18 and the label -12 to 48,
    // both inside the panel's half width of 60.
    engine::RectTransform::Require(price->gameObject()).SetAnchoredPosition({18.0f, 0.0f});
    // The text comes from the same constant that UIDogsWakeUp declares, so a changed price needs
    // no edit here.
    price->SetText(std::to_string(MetaWorld::UIDogsWakeUp::Price));
    price->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    auto* wakeUp = wakeUpPanel->AddComponent<MetaWorld::UIDogsWakeUp>();
    wakeUp->SetButton(button);
    // This layout has a single price label, so the first slot is left null.
    wakeUp->SetPriceLabels(nullptr, price);
    wakeUpPanel->SetActive(false);
    // Kept on the canvas, which stays active while the wake-up panel it controls is hidden.
    auto* wakeUpButton = canvas->AddComponent<MetaWorld::WakeUpButtonController>();
    wakeUpButton->SetPanel(wakeUpPanel);

    canvas->AddComponent<MetaWorld::UIPanels>()->SetParts(bar, wakeUpButton, focus);
    PutUnder(*canvas, root);
}

}  // namespace scenes
