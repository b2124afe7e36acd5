/*
 * Binds the names by which the engine looks up scenes and templates to the functions that build
 * them, and hands services across layers. RegisterAll is the entry point and runs the other
 * functions in a fixed order: data first, then services, currencies and sorting layers, then the
 * registrations. RegisterTemplates depends on that order, because part of its list comes from the
 * loaded catalogue.
 */
#include "scenes/scene_list.h"

#include "engine/resources/resources.h"
#include "engine/scenes/scene_manager.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/services/progress_reset_services.h"
#include "farm_map/services/tutorial_progress.h"
#include "foundation/ui/tutorial_gate.h"
#include "guidance/tutorial/tutorial_utility.h"
#include "scenes/loader_scene.h"
#include "scenes/merge_main_scene.h"
#include "scenes/sample_scene.h"
#include "scenes/templates/map_item_templates.h"
#include "scenes/templates/puzzle_templates.h"

namespace scenes {

// The one list of scenes; a static library drops self-registering objects, so none are used.
void RegisterScenes() {
    engine::SceneManager::RegisterScene("LoaderScene", &BuildLoaderScene);
    engine::SceneManager::RegisterScene("MergeMainScene", &BuildMergeMainScene);
    engine::SceneManager::RegisterScene("SampleScene", &BuildSampleScene);
    engine::SceneManager::RegisterScene("MainMenu", &BuildMainMenuScene);
}

void RegisterTemplates() {
    engine::Resources::RegisterTemplate("MergeVFXItem", &BuildMergeVfxItemTemplate);
    engine::Resources::RegisterTemplate("AreaLockVFX", &BuildAreaLockVfxTemplate);
    engine::Resources::RegisterTemplate("SeedEnergy", &BuildSeedEnergyTemplate);
    engine::Resources::RegisterTemplate("Monet", &BuildMonetTemplate);
    engine::Resources::RegisterTemplate("DoubleTapTip", &BuildDoubleTapTipTemplate);
    engine::Resources::RegisterTemplate("VisuallySelectStroke", &BuildVisuallySelectTemplate);
    RegisterPuzzleTemplates();
    // With no catalogue this step is skipped silently: the templates above stay registered, but
    // the catalogue's own are absent.
    if (const MetaWorld::MetaGameObjects* catalogue = MetaWorld::ScriptableAdapter::MetaGameObjects()) {
        RegisterCatalogueTemplates(*catalogue);
    }
}

void InstallServices() {
    // The first two hand over addresses of service objects, the third a function, so completion is
    // worked out at the time of asking and not fixed here.
    MetaWorld::Services::TutorialProgress::Install(&MetaWorld::TutorialUtility::ProgressService());
    MetaWorld::Services::ProgressResetServices::Install(&MetaWorld::TutorialUtility::ControlService());
    GUIManager::TutorialGate::Install(&MetaWorld::TutorialUtility::IsTutorialComplete);
}

void RegisterAll() {
    // The farm's data assets come first: the catalogue names the templates.
    MetaWorld::ScriptableAdapter::Init();
    CheckMergeMainSceneData();
    InstallServices();
    // The currencies' keys exist before any farm or puzzle scene runs.
    MetaWorld::CurrencySystemAdapter::Init();
    // Builders pick layers by name, such as "Items" and "UI", so the layers are set up ahead of
    // them.
    SetSortingLayers();
    RegisterScenes();
    RegisterTemplates();
}

}  // namespace scenes
