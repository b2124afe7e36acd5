#include "scenes/merge_main_scene.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/camera_confiner.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "farm_actors/dog_houses/dogshouses_database.h"
#include "farm_actors/overgrowth/overgrowth_global_manager.h"
#include "farm_actors/overgrowth/overgrowth_local_manager.h"
#include "farm_map/cells/camera_view_sync.h"
#include "farm_map/cells/map_layout.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/currency/currency_bar_controller.h"
#include "farm_map/currency/currency_manager.h"
#include "farm_map/currency/currency_ui_visual_effects.h"
#include "farm_map/currency/slider_controller.h"
#include "farm_map/currency/warehouses_database.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/facade/map_player_helper.h"
#include "farm_map/facade/start_values_initializer.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/merge_vfx.h"
#include "farm_map/items/meta_sfx.h"
#include "farm_map/items/resources_events.h"
#include "farm_map/merge/merge_adapter.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/merge/seed_manager.h"
#include "farm_map/puzzle_handoff/merge_to_in_game_adapter.h"
#include "farm_map/puzzle_handoff/puzzle_to_meta_verifier.h"
#include "farm_map/puzzle_handoff/ui_name_level.h"
#include "farm_map/regions/area_locks_vfx.h"
#include "farm_map/regions/region_builder.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/services/lives_store.h"
#include "features/tasks/meta_tasks_system_adapter.h"
#include "features/tasks/task_context.h"
#include "features/tasks/task_kinds.h"
#include "features/tasks/tasks_database.h"
#include "features/tasks/tasks_list.h"
#include "features/tasks/tasks_view.h"
#include "features/windows/player_helper_window.h"
#include "foundation/audio/background_music.h"
#include "foundation/audio/button_click_sfx.h"
#include "foundation/camera/meta_camera.h"
#include "foundation/kit/canvas_scale_with_screen.h"
#include "foundation/kit/persistable_so.h"
#include "foundation/kit/pool_manager.h"
#include "foundation/kit/scale_by_aspect_ratio.h"
#include "foundation/notifications/local_notification_system.h"
#include "foundation/notifications/notification_content.h"
#include "foundation/notifications/notifications_manager.h"
#include "foundation/ui/game_ui_manager.h"
#include "foundation/ui/gameplay_window.h"
#include "foundation/ui/settings_window.h"
#include "foundation/ui/top_bars_window.h"
#include "foundation/ui/ui_manager_adapter.h"
#include "puzzle/lives/lives_bar_controller.h"
#include "puzzle/lives/lives_database.h"
#include "puzzle/lives/timer_controller.h"
#include "scenes/bindings/button_action.h"
#include "scenes/bindings/key_toggle.h"
#include "scenes/button_call.h"
#include "scenes/farm_actors_scene.h"
#include "scenes/templates/farm_panels.h"

namespace scenes {
namespace {

constexpr const char* kMapAsset = "Maps/MergeMainScene";
constexpr float kCameraMargin = 1.0f;  // world units around the map
constexpr float kClosestOrtho = 4.0f;  // world units, half the view's height zoomed in fully

constexpr engine::Vector2Int kSpawnArea{18, 23};  // where a placement by grid position falls back to
constexpr engine::KeyCode kDebugKey = engine::KeyCode::F2;  // shows and hides the testers' panel
constexpr const char* kFarmMusic = "farm_theme_01";
constexpr engine::Vector2 kReference{1080.0f, 1920.0f};  // the interface's reference screen
constexpr int kSettingsOrder = 10;                       // above the other windows

// The map camera: the main camera with its brain, following an aim through a virtual camera confined
// to the map, with the MetaCamera reading the touches. It starts over the middle, showing the whole map.
engine::GameObject* AddCamera(const MetaWorld::MapLayout& layout) {
    const engine::Vector3 first = layout.CellToWorld({0, 0});
    const engine::Vector3 last = layout.CellToWorld({layout.matrixSize.x - 1, layout.matrixSize.y - 1});
    const engine::Vector3 middle{(first.x + last.x) / 2.0f, (first.y + last.y) / 2.0f, 0.0f};
    const float width = std::abs(last.x - first.x) + layout.cellSize.x + 2.0f * kCameraMargin;
    const float height = std::abs(last.y - first.y) + layout.cellSize.y + 2.0f * kCameraMargin;
    // At start the whole map is in view; the player zooms in from there.
    const float aspect = static_cast<float>(std::max(engine::Screen::width(), 1)) /
                         static_cast<float>(std::max(engine::Screen::height(), 1));
    const float wholeMap = std::max(height, width / aspect) / 2.0f;

    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->transform().SetPosition({middle.x, middle.y, -10.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(wholeMap);
    object->AddComponent<engine::CameraBrain>();

    engine::GameObject* aim = engine::GameObject::Create("Camera Aim");
    aim->transform().SetPosition(middle);
    engine::GameObject* virtualObject = engine::GameObject::Create("Virtual Camera");
    virtualObject->transform().SetPosition({middle.x, middle.y, -10.0f});
    auto* virtualCamera = virtualObject->AddComponent<engine::VirtualCamera>();
    virtualCamera->SetFollow(aim);
    auto* confiner = virtualObject->AddComponent<engine::CameraConfiner>();
    engine::GameObject* boundsObject = engine::GameObject::Create("Map Bounds");
    boundsObject->transform().SetPosition(middle);
    auto* bounds = boundsObject->AddComponent<engine::BoxCollider2D>();
    bounds->SetSize({width, height});
    bounds->SetEnabled(false);  // read by the confiner only, never hit
    confiner->SetBoundingShape(bounds);
    engine::GameObject* centre = engine::GameObject::Create("Map Centre");
    centre->transform().SetPosition(middle);

    auto* metaCamera = object->AddComponent<Zeth::MetaCamera>();
    metaCamera->mainCamera = camera;
    metaCamera->virtualCamera = virtualCamera;
    metaCamera->confiner = confiner;
    metaCamera->cameraAim = aim;
    metaCamera->centerMapPoint = centre;
    metaCamera->maxIntercectionDistance = std::max(width, height) / 2.0f;
    metaCamera->defaultOrtho = wholeMap;
    metaCamera->minOrtho = std::min(kClosestOrtho, wholeMap);
    metaCamera->maxOrtho = wholeMap;
    metaCamera->minExtendOrtho = metaCamera->minOrtho - 0.2f;
    metaCamera->maxExtendOrtho = wholeMap + 0.2f;
    return object;
}

// The first launch's items, each on its own cell: crops and thistles to merge, trash to clear and a
// chest to open, around the middle of the map; three baskets whose merge lets the first dog out, the
// dog house it sleeps in, two trash that wait for a dog and two trees for it to harvest.
std::vector<std::shared_ptr<SaveSystem::ContainerItemData>> StarterItems() {
    struct Starter {
        MetaWorld::ObjectType type;
        int level;
        engine::Vector2Int cell;
        MetaWorld::ObjectSort sort = MetaWorld::ObjectSort::None;
    };
    using MetaWorld::ObjectType;
    constexpr MetaWorld::ObjectSort kCollie = MetaWorld::ObjectSort::BorderCollie;
    const Starter starters[] = {
        {ObjectType::AgriculturalCrops, 1, {12, 13}},
        {ObjectType::AgriculturalCrops, 1, {13, 13}},
        {ObjectType::AgriculturalCrops, 1, {12, 14}},
        {ObjectType::Thistle, 1, {16, 13}},
        {ObjectType::Thistle, 1, {17, 13}},
        {ObjectType::Thistle, 1, {17, 14}},
        {ObjectType::Trash, 1, {14, 16}},
        {ObjectType::Chest, 1, {15, 16}},
        {ObjectType::Basket, 1, {11, 11}, kCollie},
        {ObjectType::Basket, 1, {12, 11}, kCollie},
        {ObjectType::Basket, 1, {11, 12}, kCollie},
        {ObjectType::DogsHouse, 1, {17, 18}},
        {ObjectType::Trash, 2, {11, 17}},
        {ObjectType::Trash, 2, {18, 11}},
        {ObjectType::OakTree, 1, {14, 18}},
        {ObjectType::FruitTree, 1, {12, 18}},
    };
    std::vector<std::shared_ptr<SaveSystem::ContainerItemData>> records;
    for (const Starter& starter : starters) {
        auto record = starter.type == ObjectType::DogsHouse
                          ? std::make_shared<SaveSystem::DogHouseData>()
                          : std::make_shared<SaveSystem::ContainerItemData>();
        record->itemType = starter.type;
        record->itemSort = starter.sort;
        record->level = starter.level;
        record->SetGridPosition(starter.cell);
        records.push_back(std::move(record));
    }
    return records;
}

// The placement engine over the map's cells and the map facade with its room checks. New items
// appear in the middle of the view before they are put on a cell.
MetaWorld::MapPlayerHelper& AddGridAndFacade(MetaWorld::WorldTilemapMeta& map, engine::GameObject& camera) {
    auto* grid =
        engine::GameObject::Create("Map2dGridManager")->AddComponent<Map2DragNDrop::Map2dGridManager>();
    grid->SetMatrix(&map);
    grid->SetAreas(map.Tiles());
    grid->SetDragNDropsHolder(&engine::GameObject::Create("DragNDrops")->transform());
    grid->SetSpawnArea(map.FindArea(kSpawnArea, false));

    engine::GameObject* facade = engine::GameObject::Create("MapAdapter");
    auto* helper = facade->AddComponent<MetaWorld::MapPlayerHelper>();
    auto* adapter = facade->AddComponent<MetaWorld::MapAdapter>();
    adapter->SetGridManager(grid);
    adapter->SetPlayerHelper(helper);
    engine::GameObject* spawnPoint = engine::GameObject::Create("SpawnAreaItemPoint", &camera);
    spawnPoint->transform().SetLocalPosition({0.0f, 0.0f, -camera.transform().position().z});
    adapter->SetSpawnAreaItemPoint(&spawnPoint->transform());
    adapter->SetDoubleTapTipPrefab("DoubleTapTip");
    adapter->SetVisuallySelectPrefab("VisuallySelectStroke");
    // The effects where an opened lock group releases its item.
    auto* lockEffects = engine::GameObject::Create("AreaLocksVFX")->AddComponent<MetaWorld::AreaLocksVFX>();
    lockEffects->SetPrefab("AreaLockVFX");
    adapter->SetAreaLocksVFX(lockEffects);
    facade->AddComponent<MetaWorld::MergeSystem::MergeAdapter>();
    facade->AddComponent<MetaWorld::StartValuesInitializer>()->SetStarterItems(StarterItems());
    facade->AddComponent<Merge::MetaGame::Code::ResourcesSystem::ResourcesEvents>();
    // Merges and used seeds send seed energy to the locked cells.
    engine::GameObject::Create("SeedManager")->AddComponent<MetaWorld::SeedSystem::SeedManager>();
    return *helper;
}

// The map's sound effects and their clips.
void AddSounds() {
    auto* sounds =
        engine::GameObject::Create("MetaSfx")->AddComponent<Merge::MetaGame::Code::Audio::MetaSfx>();
    sounds->onReleaseClips = {"meta_release_item_01"};
    sounds->onMergeGeneralClips = {"meta_merge_01"};
    sounds->onMergeAnimalContainerClips = {"meta_merge_animal_01"};
    sounds->onUnlockWorldAreaClips = {"meta_unlock_area_01"};
    sounds->onSpawnFromResourceClips = {"meta_spawn_from_resource_01"};
    sounds->onSpawnFromContainerClips = {"meta_spawn_from_container_01"};
}

// The data-asset store with the databases the farm uses, unless an earlier scene made it: the first
// store outlives scene loads. The assets start from their editor data, then the store reads their files.
void AddDataAssetStore() {
    static engine::PerWorld<std::unique_ptr<Warehouses::WarehousesDatabase>> warehouses;
    static engine::PerWorld<std::unique_ptr<Dogshouses::DogshousesDatabase>> dogshouses;
    static engine::PerWorld<std::unique_ptr<Lives::LivesDatabase>> lives;
    if (Kestrin::PersistableSO::Instance() != nullptr) {
        return;
    }
    *warehouses = Warehouses::WarehousesDatabase::LoadAsset();
    *dogshouses = Dogshouses::DogshousesDatabase::LoadAsset();
    std::string error;
    *lives = Lives::LivesDatabase::LoadAsset(error);
    if (!*lives) {
        // Checked at start-up; a game without it would never refill a life.
        engine::Log::Error("The lives \"" + std::string(Lives::LivesDatabase::ResourcePath) +
                           "\" are unusable (" + error + ")");
        *lives = std::make_unique<Lives::LivesDatabase>();
    }
    auto* store = engine::GameObject::Create("PersistableSO")->AddComponent<Kestrin::PersistableSO>();
    store->objectsToPersist = {warehouses->get(), dogshouses->get(), lives->get()};
    store->warehousesDatabase = warehouses->get();
    store->dogshousesDatabase = dogshouses->get();
    store->livesDatabase = lives->get();
    MetaWorld::Services::LivesStore::Install(lives->get());
}

// The flying icons of one item kind, aimed at a counter of the top bar.
void AddCoinsView(MetaWorld::CurrencyUIVisualEffects& effects, MetaWorld::ObjectType type,
                  engine::GameObject& counter) {
    engine::GameObject* object = engine::GameObject::Create("CoinsView", &effects.gameObject());
    auto* view = object->AddComponent<MetaWorld::RewardedCoinsView>();
    view->selfType = type;
    // The top bar counts in screen pixels: a second over 1000 px, spread over 40 px.
    view->_moveTime = 0.01f;
    view->_spawnAreaRadius = 40.0f;
    view->_targetPoint = counter.GetComponent<engine::RectTransform>();
    view->_targetText = counter.GetComponent<engine::Text>();
    effects._coinsViews.emplace_back(view);
}

// The pick-up effects over the top bar: the icons' pool "Monets" under the bar, the views, and the
// listener of the resource picks and residues.
MetaWorld::CurrencyUIVisualEffects& AddPickUpEffects(engine::GameObject& topBar, engine::GameObject& camera) {
    auto* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    Pool& icons = pools->pools().emplace_back();
    icons.name = "Monets";
    icons.objectToPool = "Monet";
    icons.poolSize = 5;
    icons.parent = &topBar;
    engine::GameObject* object = engine::GameObject::Create("CurrencyUIVisualEffects");
    auto* effects = object->AddComponent<MetaWorld::CurrencyUIVisualEffects>();
    effects->mainCamera = camera.GetComponent<engine::Camera>();
    object->AddComponent<MetaWorld::CurrencyManager>()->SetVisualEffects(effects);
    return *effects;
}

// A window of the farm's screen on its own canvas under the registry's adapter.
template <class W>
W* AddWindow(engine::GameObject& root, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, &root);
    object->AddComponent<engine::Canvas>()->SetSortingLayerName("UI");
    object->AddComponent<engine::GraphicRaycaster>();
    return object->AddComponent<W>();
}

// The settings button at the top right of the bar: it opens the settings window.
engine::Button* AddSettingsButton(engine::GameObject& bar) {
    engine::GameObject* object = engine::GameObject::Create("SettingsButton", &bar);
    auto& rect = engine::RectTransform::Require(*object);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({110.0f, 110.0f});
    rect.SetAnchoredPosition({-80.0f, -70.0f});
    object->AddComponent<engine::Image>()->SetColor({0.36f, 0.62f, 0.30f, 1.0f});
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<Audio::ButtonClickSfx>();
    object->AddComponent<ButtonAction>()->SetAction(
        [] { GUIManager::GameUIManager::Show(GUIManager::WindowType::Settings, nullptr, {}); });
    engine::GameObject* labelObject = engine::GameObject::Create("Label", object);
    auto& labelRect = engine::RectTransform::Require(*labelObject);
    labelRect.SetAnchors(engine::Vector2::zero(), engine::Vector2::one());
    labelRect.SetSizeDelta(engine::Vector2::zero());
    auto* label = labelObject->AddComponent<engine::Text>();
    label->SetText("settings");
    label->SetFontSize(26);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return button;
}

// A screen canvas laid out on the reference screen, made smaller on tablets.
void FitToScreen(engine::GameObject& canvas) {
    auto* scaler = canvas.GetComponent<engine::CanvasScaler>();
    if (scaler == nullptr) {
        scaler = canvas.AddComponent<engine::CanvasScaler>();
    }
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    canvas.AddComponent<Zeth::CanvasScaleWithScreen>();
}

// The top bar's content: the amounts of coins, wood and crystals, each on a bar of its own that the
// window shows and hides, with the fill of their warehouses, and the next puzzle level.
// Each counter is the target of its kind's flying icons.
void AddTopBarContent(GUIManager::TopBarsWindow& window, MetaWorld::CurrencyUIVisualEffects& effects) {
    engine::GameObject& bar = window.gameObject();
    FitToScreen(bar);
    const auto label = [&bar](const char* name, float x) {
        auto* object = engine::GameObject::Create(name, &bar);
        auto& rect = engine::RectTransform::Require(*object);
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetSizeDelta({200.0f, 80.0f});
        rect.SetAnchoredPosition({x, -60.0f});
        return object;
    };
    window.settingsButton = AddSettingsButton(bar);
    float x = 140.0f;
    for (const auto& [currency, name, slot] :
         {std::tuple{MetaWorld::Currency::Coins, "CoinsBar", &window.coinsBar},
          std::tuple{MetaWorld::Currency::Woods, "WoodsBar", &window.woodsBar},
          std::tuple{MetaWorld::Currency::Crystals, "CrystalsBar", &window.crystalsBar}}) {
        engine::GameObject* object = label(name, x);
        *slot = object->AddComponent<engine::Canvas>();
        auto* counter = object->AddComponent<MetaWorld::CurrencyBarController>();
        counter->currency = currency;
        counter->counter = object->AddComponent<engine::Text>();
        AddCoinsView(effects, MetaWorld::MergeEnumUtility::ConvertCurrencyToType(currency), *object);
        if (currency != MetaWorld::Currency::Crystals) {
            engine::GameObject* fill = engine::GameObject::Create("WarehouseFill", object);
            fill->AddComponent<engine::Slider>();
            fill->AddComponent<MetaWorld::SliderController>()->currency = currency;
        }
        x += 240.0f;
    }
    engine::GameObject* level = label("LevelLabel", x);
    level->AddComponent<engine::Text>();
    level->AddComponent<MetaWorld::UINameLevel>();
    AddCoinsView(effects, MetaWorld::ObjectType::Heart, *level);  // hearts fly to the play's level
}

// The play screen's content: the play button that enters the next puzzle level, the lives with the
// time to the next one, and the player's tips.
void AddPlayContent(GUIManager::GameplayWindow& window, MetaWorld::MergeToInGameAdapter& play,
                    MetaWorld::MapPlayerHelper& helper) {
    engine::GameObject& screen = window.gameObject();
    auto* scaler = screen.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    const auto place = [&screen](const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                 engine::Vector2 size, engine::Vector2 position) {
        engine::GameObject* object = engine::GameObject::Create(name, parent != nullptr ? parent : &screen);
        auto& rect = engine::RectTransform::Require(*object);
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    };
    const auto label = [&place](const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 position, const std::string& text) {
        auto* value = place(name, parent, anchor, size, position)->AddComponent<engine::Text>();
        value->SetText(text);
        value->SetAlignment(engine::TextAnchor::MiddleCenter);
        return value;
    };
    engine::GameObject* button =
        place("InGameButton", nullptr, {0.5f, 0.0f}, {420.0f, 160.0f}, {0.0f, 180.0f});
    button->AddComponent<engine::Image>()->SetSprite("menu_button");
    window.inGameButton = button->AddComponent<engine::Button>();
    button->AddComponent<ButtonCall>()->Bind([&play] { play.PlayInGame(); });
    (void)label("Label", button, {0.5f, 0.5f}, {400.0f, 140.0f}, {0.0f, 0.0f}, "Play");

    engine::GameObject* lives = place("Lives", nullptr, {0.5f, 0.0f}, {300.0f, 150.0f}, {330.0f, 180.0f});
    (void)label("Title", lives, {0.5f, 0.5f}, {300.0f, 50.0f}, {0.0f, 45.0f}, "Lives");
    lives->AddComponent<Lives::LivesBarController>()->counter =
        label("Count", lives, {0.5f, 0.5f}, {300.0f, 60.0f}, {0.0f, -5.0f}, "");
    lives->AddComponent<Lives::TimerController>()->text =
        label("Timer", lives, {0.5f, 0.5f}, {300.0f, 50.0f}, {0.0f, -55.0f}, "");

    auto* tips = engine::GameObject::Create("PlayerHelperWindow", &screen)
                     ->AddComponent<GUIManager::PlayerHelperWindow>();
    helper.SetHelperWindow(tips);
    const auto tip = [&](const char* name, const std::string& text) {
        engine::GameObject* object =
            place(name, &tips->gameObject(), {0.5f, 0.0f}, {900.0f, 90.0f}, {0.0f, 330.0f});
        auto* shade = object->AddComponent<engine::Image>();
        shade->SetSprite("darkness");
        shade->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
        (void)label("Text", object, {0.5f, 0.5f}, {880.0f, 80.0f}, {0.0f, 0.0f}, text);
        object->SetActive(false);
        return object;
    };
    tips->livesIsMissingTip = tip("LivesIsMissingTip", "No lives left: wait for the next one");
    tips->mapIsOccupiedTip = tip("MapIsOccupiedTip", "No room on the map");
    tips->saveFailedTip =
        tip("SaveFailedTip", "The game could not be saved: it is saved again at the next chance");
    engine::GameObject* warehouse = tip("WarehouseIsFullTip", "");
    tips->warehouseIsFullTip = warehouse;
    tips->warehouseTipText = warehouse->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
}

// The farm's windows, with the play screen and the top bar shown at start. The other windows' contents
// come with the features that fill them.
// The task slots' widgets down the left of the play screen, one per slot, each hidden while its
// slot runs no task.
void AddTaskViews(GUIManager::GameplayWindow& window,
                  const std::optional<MetaWorld::TasksSystem::TasksDatabase>& database) {
    const int slots = database ? database->slots : 0;
    engine::GameObject* viewObject = engine::GameObject::Create("TasksView", &window.gameObject());
    auto& whole = engine::RectTransform::Require(*viewObject);
    whole.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    whole.SetSizeDelta({0.0f, 0.0f});
    auto* view = viewObject->AddComponent<MetaWorld::TasksSystem::TasksView>();
    for (int index = 0; index < slots; ++index) {
        engine::GameObject* object =
            engine::GameObject::Create("TaskView " + std::to_string(index), &view->gameObject());
        auto& area = engine::RectTransform::Require(*object);
        area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        area.SetSizeDelta({0.0f, 0.0f});
        auto* widget = object->AddComponent<MetaWorld::TasksSystem::TaskView>();
        engine::GameObject* root = engine::GameObject::Create("Root", object);
        auto& rect = engine::RectTransform::Require(*root);
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetSizeDelta({460.0f, 130.0f});
        rect.SetAnchoredPosition({250.0f, -340.0f - 145.0f * static_cast<float>(index)});
        root->AddComponent<engine::Image>()->SetSprite("task_panel");
        widget->root = root;
        const auto part = [root](const char* name, engine::Vector2 size, engine::Vector2 position) {
            engine::GameObject* child = engine::GameObject::Create(name, root);
            auto& place = engine::RectTransform::Require(*child);
            place.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            place.SetSizeDelta(size);
            place.SetAnchoredPosition(position);
            return child;
        };
        widget->iconImage = part("Icon", {100.0f, 100.0f}, {-170.0f, 0.0f})->AddComponent<engine::Image>();
        auto* description =
            part("Description", {320.0f, 60.0f}, {50.0f, 25.0f})->AddComponent<engine::Text>();
        description->SetFontSize(34);
        description->SetColor({0.23f, 0.16f, 0.1f, 1.0f});
        description->SetAlignment(engine::TextAnchor::MiddleLeft);
        widget->textDescriptionComponent = description;
        auto* progress = part("Progress", {320.0f, 50.0f}, {50.0f, -30.0f})->AddComponent<engine::Text>();
        progress->SetFontSize(36);
        progress->SetColor({0.23f, 0.16f, 0.1f, 1.0f});
        progress->SetAlignment(engine::TextAnchor::MiddleLeft);
        widget->textComponent = progress;
        view->taskViews.emplace_back(widget);
    }
}

void AddWindows(engine::GameObject& camera, MetaWorld::MergeToInGameAdapter& play,
                MetaWorld::MapPlayerHelper& helper,
                const std::optional<MetaWorld::TasksSystem::TasksDatabase>& tasks) {
    // The interface takes touches only through an event system of the scene.
    if (engine::EventSystem::current() == nullptr) {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    engine::GameObject* root = engine::GameObject::Create("GameUi");
    auto* gameplay = AddWindow<GUIManager::GameplayWindow>(*root, "GameplayWindow");
    auto* settings = AddWindow<GUIManager::SettingsWindow>(*root, "SettingsWindow");
    settings->gameObject().GetComponent<engine::Canvas>()->SetSortingOrder(kSettingsOrder);
    FitToScreen(settings->gameObject());
    BuildSettingsContent(*settings);
    // On a wide screen the panel widens with it, up to 1.3 times; never narrower than laid out.
    if (engine::Transform* panel = settings->transform().Find("Panel")) {
        auto* widen = settings->gameObject().AddComponent<ScaleByAspectRatio>();
        widen->transformsToResizeXY = {&panel->gameObject()};
        widen->minXYScale = {1.0f, 1.0f};
        widen->maxXYScale = {1.3f, 1.3f};
    }
    auto* topBar = AddWindow<GUIManager::TopBarsWindow>(*root, "TopBarsWindow");
    AddTopBarContent(*topBar, AddPickUpEffects(topBar->gameObject(), camera));
    AddPlayContent(*gameplay, play, helper);
    AddTaskViews(*gameplay, tasks);
    root->AddComponent<GUIManager::UiManagerAdapter>()->_defaultShow = {gameplay, topBar};
}

// The music of the farm, looping while it runs.
void AddMusic() {
    engine::GameObject::Create("BackgroundMusic")->AddComponent<Audio::BackgroundMusic>()->audioClipsNames = {
        kFarmMusic};
}

// The phone's notifications while the game is away: the providers of the data asset, planned at
// every focus loss, and the fixed return notifications. The planner is kept across scene loads, so
// only the first farm of a run makes it.
void AddNotifications() {
    std::string error;
    std::optional<Notifications::NotificationContent> content =
        Notifications::NotificationContent::Load(engine::Time::Now(), &error);
    if (!content) {
        engine::Log::Error("The farm plans no notifications: " + error);
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("Notifications");
    object->AddComponent<Notifications::NotificationsManager>()->notifications =
        std::move(content->returnNotifications);
    if (Notifications::LocalNotificationSystem::Kept() != nullptr) {  // from an earlier farm
        return;
    }
    auto* system = engine::GameObject::Create("LocalNotificationSystem")
                       ->AddComponent<Notifications::LocalNotificationSystem>();
    system->SetMandatoryProviders(std::move(content->mandatory));
    system->SetSchedule(std::move(content->schedule));
}

// The testers' panel above everything, shown and hidden by its key.
void AddDebugTools(const MetaWorld::WorldAreas* regions) {
    engine::GameObject* canvasObject = engine::GameObject::Create("DebugCanvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("PopUp");
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    FitToScreen(*canvasObject);
    engine::GameObject& panel = BuildDebugPanel(
        *canvasObject, regions != nullptr ? regions->Regions() : std::vector<MetaWorld::WorldArea*>{});
    auto* key = canvasObject->AddComponent<KeyToggle>();
    key->SetKey(kDebugKey);
    key->SetTarget(&panel, "The debug menu is");
}

}  // namespace

void SetSortingLayers() {
    // "UI2" lifts a window above the tutorial's overlays; popups draw above every window.
    engine::SortingLayers::SetLayers({"Ground", "Default", "Items", "UI", "UI2", "PopUp"});
}

void CheckMergeMainSceneData() {
    for (const char* path : {kMapAsset, Warehouses::WarehousesDatabase::ResourcePath}) {
        std::string error;
        const auto asset = engine::Resources::LoadJson(path, &error);
        if (asset && asset->is_object()) {
            continue;
        }
        if (asset) {
            error = (engine::Resources::DataRoot() / (std::string(path) + ".json")).string() +
                    " holds no JSON object";
        }
        throw std::runtime_error("the data asset \"" + std::string(path) + "\" cannot be loaded (" + error +
                                 "); the game cannot start without it");
    }
    std::string error;
    if (!Lives::LivesDatabase::LoadAsset(error)) {
        throw std::runtime_error(
            (engine::Resources::DataRoot() / (std::string(Lives::LivesDatabase::ResourcePath) + ".json"))
                .string() +
            ": " + error + "; the game cannot start without it");
    }
}

// The tasks: one object per task under the list, one slot per screen slot, and the adapter that
// starts them once the tutorial is complete.
void AddTasks(const std::optional<MetaWorld::TasksSystem::TasksDatabase>& database) {
    using namespace MetaWorld::TasksSystem;
    if (!database) {
        return;
    }
    engine::GameObject* root = engine::GameObject::Create("Tasks");
    auto* list = root->AddComponent<TasksList>();
    list->cycledTasksCount = database->cycledTasksCount;
    for (const TaskDefinition& task : database->tasks) {
        engine::GameObject* object = engine::GameObject::Create(
            "Task " + std::to_string(task.data.id) + ": " + task.data.description, root);
        TaskStrategy* strategy = AddTaskStrategy(*object, task.kind);
        strategy->strategyData = task.data;
        list->strategies.emplace_back(strategy);
    }
    std::vector<engine::Ref<TaskContext>> slots;
    for (int index = 0; index < database->slots; ++index) {
        auto* slot = engine::GameObject::Create("TaskContext " + std::to_string(index), root)
                         ->AddComponent<TaskContext>();
        slot->contextIndex = index;
        slots.emplace_back(slot);
    }
    list->contexts = slots;
    // Objects wake at the next frame, after this scene data is set.
    auto* adapter =
        engine::GameObject::Create("TasksSystemAdapter", root)->AddComponent<MetaTasksSystemAdapter>();
    adapter->contexts = std::move(slots);
    adapter->tasksList = list;
}

// The weeds that grow back: thistles, four at most for the time away, three after puzzle play.
void AddOvergrowth() {
    engine::GameObject* object = engine::GameObject::Create("Overgrowth");
    const SaveSystem::ObjectData thistle(MetaWorld::ObjectType::Thistle, MetaWorld::ObjectSort::None, 1);
    auto* global = object->AddComponent<MetaWorld::OvergrowthGlobalManager>();
    global->maxSpawnWeeds = 4;
    global->weed = thistle;
    auto* local = object->AddComponent<MetaWorld::OvergrowthLocalManager>();
    local->maxSpawnWeeds = 3;
    local->weed = thistle;
}

void BuildMergeMainScene() {
    SetSortingLayers();
    const auto asset = engine::Resources::LoadJson(kMapAsset);
    const auto layout = asset ? MetaWorld::MapLayout::FromJson(*asset, kMapAsset) : std::nullopt;
    if (!layout) {
        engine::Log::Error("The farm's map \"Maps/MergeMainScene\" is missing; the farm has no cells");
        return;
    }
    // The rollback of an interrupted puzzle reward runs first of all; the play button enters the puzzle.
    engine::GameObject* handoff = engine::GameObject::Create("PuzzleHandoff");
    handoff->AddComponent<MetaWorld::PuzzleToMeta::PuzzleToMetaVerifier>();
    auto* play = handoff->AddComponent<MetaWorld::MergeToInGameAdapter>();
    AddDataAssetStore();
    engine::GameObject* mapObject = MetaWorld::BuildMapCells(*layout);

    // The tutorial's darkness over the whole map, hidden until a step spotlights items.
    engine::GameObject* darkness = engine::GameObject::Create("DarknessMap", mapObject);
    const engine::Vector3 first = layout->CellToWorld({0, 0});
    const engine::Vector3 last = layout->CellToWorld({layout->matrixSize.x - 1, layout->matrixSize.y - 1});
    darkness->transform().SetPosition({(first.x + last.x) / 2.0f, (first.y + last.y) / 2.0f, 0.0f});
    auto* overlay = darkness->AddComponent<engine::SpriteRenderer>();
    overlay->SetSprite(engine::Sprite("darkness", {std::abs(last.x - first.x) + layout->cellSize.x,
                                                   std::abs(last.y - first.y) + layout->cellSize.y}));
    overlay->SetSortingLayerName("Items");
    overlay->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    overlay->SetEnabled(false);
    mapObject->GetComponent<MetaWorld::WorldTilemapMeta>()->SetDarknessMapSpriteRenderer(overlay);

    engine::GameObject::Create("MergeVFX")
        ->AddComponent<MetaWorld::MergeSystem::MergeVFX>()
        ->SetPrefab("MergeVFXItem");
    // The regions under their clouds and the locks on their cells.
    const MetaWorld::WorldAreas* regions =
        MetaWorld::BuildRegions(*layout, *mapObject->GetComponent<MetaWorld::WorldTilemapMeta>());
    engine::GameObject* camera = AddCamera(*layout);
    camera->AddComponent<MetaWorld::CameraViewSync>();  // both outline updates off until models need them
    MetaWorld::MapPlayerHelper& helper =
        AddGridAndFacade(*mapObject->GetComponent<MetaWorld::WorldTilemapMeta>(), *camera);
    AddFarmActors(*mapObject->GetComponent<MetaWorld::WorldTilemapMeta>());
    AddSounds();
    AddMusic();
    // The tasks' file, read once for their slots' views and for the tasks themselves.
    const std::optional<MetaWorld::TasksSystem::TasksDatabase> tasks =
        MetaWorld::TasksSystem::TasksDatabase::Load();
    AddWindows(*camera, *play, helper, tasks);
    AddTasks(tasks);
    AddOvergrowth();
    AddNotifications();
    AddDebugTools(regions);
}

}  // namespace scenes
